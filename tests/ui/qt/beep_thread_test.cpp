// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window's beeps on a thread of their own: answered from the event loop, given up on after
// the bound when the sound server does not answer, answered at once while it still does not,
// sounding again once it does, and never sounded late.
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "beep_thread.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

// A sound server on a string: it answers at once, or is held, as a stopped server is, until
// the test lets it go. What the beep thread asked of it is counted.
struct Server {
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  bool there = true;
  std::atomic<int> reached{0}, sounded{0};
  std::atomic<std::thread::id> calledOn{};

  void Hold() {
    const std::lock_guard lock(mutex);
    held = true;
  }
  void Release() {
    const std::lock_guard lock(mutex);
    held = false;
    released.notify_all();
  }
};

class ServerBeeper final : public Beeper {
 public:
  explicit ServerBeeper(std::shared_ptr<Server> server) : server_(std::move(server)) {}
  bool Reach() override {
    server_->calledOn = std::this_thread::get_id();
    std::unique_lock lock(server_->mutex);
    server_->released.wait(lock, [this] { return !server_->held; });
    ++server_->reached;
    return server_->there;
  }
  bool Beep() override {
    ++server_->sounded;
    return true;
  }

 private:
  std::shared_ptr<Server> server_;  // shared: the thread may outlive the test's view of it
};

constexpr auto kBound = 200ms;

class BeepThreadTest : public QObject {
  Q_OBJECT

 private:
  std::shared_ptr<Server> server;
  std::unique_ptr<BeepThread> sound;
  std::optional<bool> answer;
  QElapsedTimer clock;
  qint64 answeredAfterMs = -1;

  // Starts a beep; the answer is kept with the time it took.
  void Start() {
    answer.reset();
    clock.start();
    sound->Start([this](bool heard) {
      answer = heard;
      answeredAfterMs = clock.elapsed();
    });
    QVERIFY(!answer);  // never from within Start
  }
  void WaitForAnswer() { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000); }

 private Q_SLOTS:
  void init() {
    server = std::make_shared<Server>();
    sound = std::make_unique<BeepThread>(std::make_unique<ServerBeeper>(server), kBound);
  }
  void cleanup() {
    sound.reset();
    server->Release();
  }

  void aBeepIsHeardAwayFromTheWindowsThread() {
    Start();
    WaitForAnswer();
    QCOMPARE(*answer, true);
    QCOMPARE(server->sounded.load(), 1);
    QVERIFY(server->calledOn.load() != std::this_thread::get_id());
  }

  void noServerIsAnsweredAsNotSounded() {
    server->there = false;
    Start();
    WaitForAnswer();
    QCOMPARE(*answer, false);
    QCOMPARE(server->sounded.load(), 0);
    server->there = true;  // a server started since: the next beep reaches it
    Start();
    WaitForAnswer();
    QCOMPARE(*answer, true);
  }

  void aServerThatDoesNotAnswerIsGivenUpOnThenBeepsSoundAgain() {
    server->Hold();
    Start();
    WaitForAnswer();
    QCOMPARE(*answer, false);
    QVERIFY2(answeredAfterMs >= 150 && answeredAfterMs < 2000, qPrintable(QString::number(answeredAfterMs)));
    // While the thread is still held, a beep is answered at once, the server not asked again.
    Start();
    WaitForAnswer();
    QCOMPARE(*answer, false);
    QVERIFY2(answeredAfterMs < 150, qPrintable(QString::number(answeredAfterMs)));
    // The server answers again: the beep given up on is not sounded late; the next one sounds.
    server->Release();
    QTRY_COMPARE(server->reached.load(), 1);
    QTest::qWait(50);
    QCOMPARE(server->sounded.load(), 0);
    Start();
    WaitForAnswer();
    QCOMPARE(*answer, true);
    QCOMPARE(server->sounded.load(), 1);
  }

  // Gone while its thread is held: it does not wait for the thread, which ends by itself once
  // the server answers, and nothing is answered to the owner that has gone.
  void goingWhileTheServerDoesNotAnswerWaitsForNothing() {
    server->Hold();
    Start();
    QTRY_VERIFY(server->calledOn.load() != std::thread::id{});  // the thread waits on the server
    QElapsedTimer going;
    going.start();
    sound.reset();
    QVERIFY(going.elapsed() < 100);
    server->Release();
    QTRY_COMPARE(server->reached.load(), 1);
    QTest::qWait(50);
    QVERIFY(!answer);
    QCOMPARE(server->sounded.load(), 0);
  }
};

}  // namespace
}  // namespace vexa

QTEST_GUILESS_MAIN(vexa::BeepThreadTest)
#include "beep_thread_test.moc"
