// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "beep_thread.h"

#include <QMetaObject>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace vexa {

// What the window's thread and the beep thread share, kept alive by both: the thread may still
// be held by a server that does not answer when its owner has gone.
struct BeepThread::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::unique_ptr<Beeper> beeper;
  std::uint64_t asked = 0;   // a beep for the thread to take up; 0 when none
  std::uint64_t wanted = 0;  // the beep whose answer is still awaited; 0 when none
  bool busy = false;         // the thread is reaching the server or sounding
  bool threadless = false;   // no thread could be started: nothing sounds
  bool stop = false;
  BeepThread* owner = nullptr;  // null once the owner has gone
};

BeepThread::BeepThread(std::unique_ptr<Beeper> beeper, std::chrono::milliseconds bound)
    : shared_(std::make_shared<Shared>()) {
  shared_->beeper = std::move(beeper);
  shared_->owner = this;
  bound_.setSingleShot(true);
  bound_.setInterval(bound);
  connect(&bound_, &QTimer::timeout, this, &BeepThread::GiveUp);
  try {
    std::thread(Run, shared_).detach();
  } catch (const std::system_error&) {
    shared_->threadless = true;
  }
}

BeepThread::~BeepThread() {
  const std::lock_guard lock(shared_->mutex);
  shared_->owner = nullptr;
  shared_->stop = true;
  shared_->wake.notify_one();
}

void BeepThread::Run(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return shared->stop || shared->asked != 0; });
    if (shared->stop) return;
    const std::uint64_t serial = std::exchange(shared->asked, 0);
    shared->busy = true;
    lock.unlock();
    bool heard = shared->beeper->Reach();
    lock.lock();
    // Given up on while the server was being reached: too late to sound now.
    if (heard && shared->wanted == serial && !shared->stop) {
      lock.unlock();
      heard = shared->beeper->Beep();
      lock.lock();
    }
    shared->busy = false;
    if (shared->owner != nullptr && shared->wanted == serial) {
      QMetaObject::invokeMethod(
          shared->owner, [owner = shared->owner, serial, heard] { owner->Answer(serial, heard); },
          Qt::QueuedConnection);
    }
  }
}

void BeepThread::Start(std::function<void(bool heard)> heard) {
  bool free = false;
  {
    const std::lock_guard lock(shared_->mutex);
    free = !shared_->threadless && !shared_->busy && shared_->asked == 0 && !waiting_;
    if (free) {
      shared_->asked = shared_->wanted = ++serial_;
      shared_->wake.notify_one();
    }
  }
  if (!free) {
    // Still held by a beep given up on: nothing sounds until the server answers again.
    QMetaObject::invokeMethod(
        this, [heard = std::move(heard)] { heard(false); }, Qt::QueuedConnection);
    return;
  }
  waiting_ = std::move(heard);
  bound_.start();
}

void BeepThread::Answer(std::uint64_t serial, bool heard) {
  if (serial != serial_ || !waiting_) return;  // given up on already
  bound_.stop();
  std::exchange(waiting_, nullptr)(heard);
}

void BeepThread::GiveUp() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->wanted = 0;
  }
  if (waiting_) std::exchange(waiting_, nullptr)(false);
}

}  // namespace vexa
