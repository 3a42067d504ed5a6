// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "soak.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "actions.h"
#include "common/monotonic_ms.h"
#include "ui/board_geometry.h"
#include "window_rules.h"
#include "x_window.h"

namespace vexa::window_soak {

namespace {

double NowMs() { return MonotonicMs(); }

constexpr double kStartMs = 30000;  // the sanitizer build starts slowly on a loaded machine
constexpr double kAnswerMs = 10000;
// How long the window must stay unchanged before a picture that breaks a rule is trusted.
constexpr double kSecondLookQuietMs = 300;
constexpr int kPressesPerGame = 400;  // a game has 24 edges; the rest are the odd extra presses
constexpr long kFirstRssGame = 10, kLastRssGame = 1000;
constexpr long kRssSlackKib = 1024;
// The monkey's: the longest a ping may wait, and how long a picture that breaks a rule is
// looked at again while the window may still owe beeps (each beep waits 2 s at most for a
// server that does not answer) and events that wait behind them.
constexpr double kMonkeyPingMs = 1000;
constexpr double kIdleMs = 12000;
constexpr double kRestoreMs = 3000;
constexpr double kKeyQuietMs = 3000;
constexpr std::uint32_t kMonkeyKeys[] = {0xff09, 0x20, 0x61, 0xff0d, 0xff51};  // Tab, Space, a, Return, Left

long ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// The program as a child that the kernel ends if the soak goes first.
pid_t Start(const std::string& path) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  std::string program = path;
  char* const args[] = {program.data(), nullptr};
  execv(path.c_str(), args);
  std::perror("vexa-window-soak: cannot start the program");
  _exit(127);
}

class Soak {
 public:
  explicit Soak(const SoakOptions& options) : options_(options), random_(options.seed) {}

  int Run() {
    const double start = NowMs();
    if (!options_.log.empty()) {
      log_.open(options_.log);
      if (!log_) return Fail("cannot write " + options_.log);
    }
    child_ = Start(options_.vexa);
    if (child_ < 0) return Fail("cannot fork");
    std::string error;
    window_ = vexa::window_soak::XWindow::Find(child_, kStartMs, error);
    if (!window_) return Fail(error);
    if (Monkey()) window_->LimitPings(kMonkeyPingMs);
    if (!Look(shown_)) return 1;
    if (const auto broken = vexa::window_soak::CheckPress(shown_, Press{PressKind::NewGame}, shown_)) {
      return Fail("the window does not open on the empty board: " + broken->detail);
    }

    if (!options_.replay.empty()) return Replay() && End() ? 0 : 1;
    while (finished_ < options_.games &&
           !(Monkey() && NowMs() - start > 1e3 * static_cast<double>(options_.monkeySeconds))) {
      if (gamePresses_.size() >= kPressesPerGame)
        return Fail("a game goes on after " + std::to_string(kPressesPerGame) + " presses");
      if (!CatchLatePaint()) return 1;
      const Action action = Monkey() ? ChooseAction() : Action{ActionKind::Press, Choose()};
      if (!Do(action)) return 1;
      ++presses_;
      gamePresses_.push_back(action);
      if (OnTheServer(action)) continue;  // nothing the window shows changes
      Picture after;
      // What a key does shows only once the events before it are handled, and it may do
      // nothing: its picture is taken once the window has stayed unchanged for longer than
      // the beeps owed before it can hold it.
      if (!Look(after, action.kind == ActionKind::Key ? kKeyQuietMs : static_cast<double>(options_.quietMs))) return 1;
      auto broken = Check(action, shown_, after);
      // On a loaded machine the press, or the paint it asks for, can reach the server after
      // the pings have gone round: a picture that breaks a rule is looked at again once the
      // window has stayed unchanged for longer, and the picture then shown is the one checked.
      // The monkey's window may still owe beeps, with events waiting behind them: it is looked
      // at until it keeps the rule or kIdleMs have passed.
      if (broken && !LookAgain(
                        after, [&](const Picture& now) { return Check(action, shown_, now); }, broken))
        return 1;
      if (broken) {
        Broken(broken->rule, broken->detail, shown_, after);
        return 1;
      }
      before_ = shown_;
      shown_ = after;
      const bool newGame = action.kind == ActionKind::Press ? action.press.kind == PressKind::NewGame
                                                            : before_.DrawnCount() > 0 && shown_.DrawnCount() == 0;
      if (newGame) {
        if (!over_) ++abandoned_;
        over_ = false;
        gamePresses_.assign(1, action);
      } else if (!over_ && shown_.MarkCount() == 9) {
        over_ = true;
        ++finished_;
        if (finished_ == kFirstRssGame) rssFirst_ = ResidentKib(child_);
        if (finished_ == kLastRssGame) rssLast_ = ResidentKib(child_);
      }
    }
    const long rssEnd = ResidentKib(child_);
    if (Monkey() && finished_ > kFirstRssGame) rssLast_ = rssEnd;
    if (!End()) return 1;

    std::printf("vexa-window-soak: %ld games played to the end and %ld left by \"New game\", %ld %s (seed %llu)\n",
                finished_, abandoned_, presses_, Monkey() ? "actions" : "presses",
                static_cast<unsigned long long>(options_.seed));
    if (Monkey()) {
      std::printf(
          "  of them %ld keys, %ld minimised and restored, %ld covered, %ld beside; the sound server stopped %ld "
          "times, killed %ld\n",
          counts_[ActionKind::Key], counts_[ActionKind::Minimise], counts_[ActionKind::Cover],
          counts_[ActionKind::Beside], counts_[ActionKind::ServerStop], counts_[ActionKind::ServerKill]);
    }
    std::printf("  resident memory: %s after game %ld, %s after game %ld, %ld KiB after the last\n",
                Kib(rssFirst_).c_str(), kFirstRssGame, Kib(rssLast_).c_str(), Monkey() ? finished_ : kLastRssGame,
                rssEnd);
    std::printf(
        "  %.1f s, %.1f ms a press; %ld paints came after the window had settled, %ld of them after a %.0f ms wait\n",
        (NowMs() - start) / 1e3, (NowMs() - start) / static_cast<double>(presses_), latePaints_, secondLooks_,
        kSecondLookQuietMs);
    if (options_.memoryCheck && rssFirst_ > 0 && rssLast_ > 0 && rssLast_ - rssFirst_ > kRssSlackKib) {
      std::printf("FAIL: resident memory grew by %ld KiB from game %ld to game %ld\n", rssLast_ - rssFirst_,
                  kFirstRssGame, Monkey() ? finished_ : kLastRssGame);
      return 1;
    }
    return 0;
  }

  ~Soak() {
    if (serverStopped_) Signal(SIGCONT);
    if (child_ <= 0 || exited_) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

 private:
  static std::string Kib(long kib) { return kib > 0 ? std::to_string(kib) + " KiB" : "not measured"; }

  // Prints what went wrong and the presses that led there; false, for the checks that stop.
  bool Stop(const std::string& what) {
    std::fprintf(stderr, "vexa-window-soak: %s\n", what.c_str());
    PrintPresses();
    return false;
  }
  int Fail(const std::string& what) {
    Stop(what);
    return 1;
  }

  bool Broken(const std::string& rule, const std::string& detail, const Picture& before, const Picture& after) {
    return Stop("broken rule " + rule + ": " + detail + "\nbefore:\n" + vexa::window_soak::Describe(before) +
                "after:\n" + vexa::window_soak::Describe(after));
  }

  void PrintPresses() const {
    if (presses_ == 0) return;
    std::fprintf(stderr, "game %ld of seed %llu, after %ld actions in all; its actions:\n",
                 finished_ + abandoned_ + (over_ ? 0 : 1), static_cast<unsigned long long>(options_.seed), presses_);
    for (std::size_t i = 0; i < gamePresses_.size(); ++i) {
      std::fprintf(stderr, "  %zu. %s\n", i + 1, vexa::window_soak::Describe(gamePresses_[i]).c_str());
    }
    if (log_.is_open()) std::fprintf(stderr, "every action so far is in %s, for --replay\n", options_.log.c_str());
  }

  // Waits for the window to answer, checks that the program still runs, and reads the picture.
  bool Look(Picture& picture) { return Look(picture, static_cast<double>(options_.quietMs)); }
  bool Look(Picture& picture, double quietMs) {
    std::string error;
    const bool settled = window_->Settle(quietMs, kAnswerMs, error);
    // A program that has gone is reported as such: its window goes with it.
    if (!settled && window_->Gone()) Exited(2000);
    if (exited_ || Exited(0)) return Stop(Ended());
    if (!settled) return Stop(error);
    std::optional<vexa::window_soak::Pixels> pixels = window_->Grab(error);
    // Just restored, the window may still lie partly off the screen while the manager's
    // animation brings its frame back, and the server gives no image of it then.
    for (const double until = NowMs() + kRestoreMs; !pixels && NowMs() < until; pixels = window_->Grab(error)) {
      usleep(20000);
    }
    if (!pixels) return Stop(error);
    const vexa::window_soak::Reading reading = vexa::window_soak::ReadPicture(*pixels);
    if (!reading.unclear.empty()) {
      std::string what = "the picture cannot be read:";
      for (const std::string& item : reading.unclear) what += "\n  " + item;
      return Stop(what);
    }
    picture = reading.picture;
    return true;
  }

  // Looks again after the longer quiet wait, once, or for the monkey until check passes or
  // kIdleMs have passed; where the window shows something else now, replaces picture, counts
  // the late paint and checks again into broken. False where a look failed.
  template <typename Check>
  bool LookAgain(Picture& picture, Check check, std::optional<vexa::window_soak::Broken>& broken) {
    const double deadline = NowMs() + (Monkey() ? kIdleMs : 0);
    do {
      Picture now;
      if (!Look(now, kSecondLookQuietMs)) return false;
      if (now != picture) {
        ++latePaints_;
        ++secondLooks_;
        picture = now;
        broken = check(picture);
      }
    } while (broken && NowMs() < deadline);
    return true;
  }

  // A paint that reaches the server after the window had settled is counted, and the last press
  // is checked again on the picture it leaves.
  bool CatchLatePaint() {
    if (!window_->DamagedSinceSettle()) return true;
    ++latePaints_;
    Picture now;
    if (!Look(now)) return false;
    if (now == shown_) return true;
    // Before the first press the window shows the board it opens on, the empty one.
    const Action last =
        gamePresses_.empty() ? Action{ActionKind::Press, Press{PressKind::NewGame}} : gamePresses_.back();
    auto broken = Check(last, before_, now);
    if (broken && !LookAgain(
                      now, [&](const Picture& later) { return Check(last, before_, later); }, broken))
      return false;
    if (broken) return Broken(broken->rule, broken->detail + " (seen late)", before_, now);
    shown_ = now;
    return true;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A point well inside an edge's bar, which is also its hit area.
  Press OnEdge(PressKind kind, int edge) {
    const vexa::Rect& bar = vexa::kEdgeAreas[static_cast<std::size_t>(edge)].bar;
    // Whole pixels strictly inside: the window takes a pixel's twips as 15 times its coordinate.
    const int x = Between(static_cast<int>(bar.x1) / 15 + 1, (static_cast<int>(bar.x2) - 1) / 15);
    const int y = Between(static_cast<int>(bar.y1) / 15 + 1, (static_cast<int>(bar.y2) - 1) / 15);
    return Press{kind, edge, x, y, 1 + Pick(3)};
  }

  Press OffEdges() {
    // Corner points, box middles, pixels exactly on the borders of hit areas, the banner, the margin.
    static constexpr int kPoints[][2] = {{21, 46},   {107, 126}, {280, 286}, {193, 46}, {64, 86},
                                         {236, 246}, {28, 46},   {100, 46},  {14, 80},  {28, 80},
                                         {114, 46},  {150, 15},  {292, 160}, {150, 300}};
    const auto& point = kPoints[Pick(static_cast<int>(std::size(kPoints)))];
    return Press{PressKind::Between, -1, point[0], point[1], 1 + Pick(3)};
  }

  Press Button(PressKind kind) {
    const vexa::Rect& button = kind == PressKind::Pass ? vexa::kPassButton : vexa::kNewGameButton;
    return Press{kind, -1, static_cast<int>(button.CentreX() / 15), static_cast<int>(button.CentreY() / 15), 1};
  }

  Press Choose() {
    std::vector<int> free, drawn;
    for (int edge = 0; edge < 24; ++edge) (shown_.drawn[edge] ? drawn : free).push_back(edge);
    if (over_) {
      if (Chance(0.15)) return OnEdge(PressKind::DrawnEdge, Pick(24));
      if (Chance(0.05)) return OffEdges();
      return Button(PressKind::NewGame);
    }
    if (shown_.passEnabled && Chance(0.25)) return Button(PressKind::Pass);
    if (!drawn.empty() && Chance(0.04))
      return OnEdge(PressKind::DrawnEdge, drawn[Pick(static_cast<int>(drawn.size()))]);
    if (Chance(0.04)) return OffEdges();
    if (Chance(0.01)) return Button(PressKind::NewGame);
    return OnEdge(PressKind::FreeEdge, free[Pick(static_cast<int>(free.size()))]);
  }

  // The monkey's checks hold for a replay of its log too.
  bool Monkey() const { return options_.monkeySeconds > 0 || !options_.replay.empty(); }

  Action ChooseAction() {
    if (!options_.soundServer.empty()) {
      if (serverStopped_ && Chance(0.1)) return Of(ActionKind::ServerResume);
      if (!serverStopped_ && Chance(0.02)) return Of(ActionKind::ServerStop);
      if (Chance(0.01)) return Of(ActionKind::ServerKill);
    }
    Action action;
    if (Chance(0.05)) {
      action.kind = ActionKind::Key;
      action.keysym = kMonkeyKeys[Pick(static_cast<int>(std::size(kMonkeyKeys)))];
    } else if (Chance(0.02)) {
      action.kind = ActionKind::Minimise;
      action.ms = Between(100, 2500);
    } else if (Chance(0.02)) {
      action.kind = ActionKind::Cover;
      action.ms = Between(50, 1500);
    } else if (Chance(0.02)) {
      action.kind = ActionKind::Beside;
      action.ms = Between(50, 1500);
    } else {
      action.press = Choose();
    }
    return action;
  }

  static Action Of(ActionKind kind) {
    Action action;
    action.kind = kind;
    return action;
  }

  static bool OnTheServer(const Action& action) {
    return action.kind == ActionKind::ServerStop || action.kind == ActionKind::ServerResume ||
           action.kind == ActionKind::ServerKill;
  }

  // The rules an action keeps: a press those of its kind; a key those of no press, or those of
  // "New game" or of "Pass", which Space presses when it has the focus; the others those of no
  // press: the window shows what it showed.
  static std::optional<vexa::window_soak::Broken> Check(const Action& action, const Picture& before,
                                                        const Picture& after) {
    using vexa::window_soak::CheckPress;
    if (action.kind == ActionKind::Press) return CheckPress(before, action.press, after);
    auto broken = CheckPress(before, Press{PressKind::Between}, after);
    if (broken && action.kind == ActionKind::Key && action.keysym == 0x20) {
      if (!CheckPress(before, Press{PressKind::NewGame}, after)) return std::nullopt;
      if (before.passEnabled && !CheckPress(before, Press{PressKind::Pass}, after)) return std::nullopt;
    }
    return broken;
  }

  // Does the action, writing it to the log first; false, with what went wrong, where it fails.
  bool Do(const Action& action) {
    if (log_.is_open()) log_ << vexa::window_soak::Describe(action) << std::endl;
    ++counts_[action.kind];
    std::string error;
    bool done = true;
    switch (action.kind) {
      case ActionKind::Press: window_->Click(action.press.x, action.press.y, action.press.button); break;
      case ActionKind::Key: done = window_->Focus(kAnswerMs, error) && window_->TypeKey(action.keysym, error); break;
      case ActionKind::Minimise:
        done = window_->Minimise(kAnswerMs, error) && Hold(action.ms, error) && window_->Restore(kAnswerMs, error);
        break;
      case ActionKind::Cover:
        done = window_->Cover(error) && Hold(action.ms, error);
        window_->Withdraw();
        break;
      case ActionKind::Beside:
        done = window_->TakeFocusBeside(kAnswerMs, error) && Hold(action.ms, error);
        window_->Withdraw();
        done = done && window_->Focus(kAnswerMs, error);
        break;
      case ActionKind::ServerStop: return Signal(SIGSTOP);
      case ActionKind::ServerResume: return Signal(SIGCONT);
      case ActionKind::ServerKill: return Signal(SIGKILL);
    }
    if (!done && (window_->Gone() || Exited(0))) return Stop(exited_ ? Ended() : "the window went away");
    return done || Stop(error);
  }

  // Waits ms, the window answering its pings all the while.
  bool Hold(int ms, std::string& error) {
    const double until = NowMs() + ms;
    while (NowMs() < until) {
      if (!window_->Answers(kMonkeyPingMs, error)) return false;
      usleep(50000);
    }
    return true;
  }

  // Signals the sound server whose pid the file of --sound-server holds; a server killed is
  // started again by whoever started it.
  bool Signal(int signal) {
    std::ifstream file(options_.soundServer);
    long pid = 0;
    if (!(file >> pid) || pid <= 1) return Stop("no sound server's pid in " + options_.soundServer);
    kill(static_cast<pid_t>(pid), signal);
    serverStopped_ = signal == SIGSTOP;
    return true;
  }

  // The actions of a log, each done again: the program must live, answer, and show a picture
  // that keeps the rules of any picture once idle.
  bool Replay() {
    std::ifstream in(options_.replay);
    if (!in) return Stop("cannot read " + options_.replay);
    std::string line;
    long number = 0;
    while (std::getline(in, line)) {
      ++number;
      const std::optional<Action> action = vexa::window_soak::ParseAction(line);
      if (!action) return Stop(options_.replay + ":" + std::to_string(number) + ": not an action: " + line);
      if (!Do(*action)) return false;
      ++presses_;
      gamePresses_.push_back(*action);
      if (OnTheServer(*action)) continue;
      Picture after;
      if (!Look(after)) return false;
      auto broken = vexa::window_soak::CheckPicture(after);
      if (broken && !LookAgain(after, vexa::window_soak::CheckPicture, broken)) return false;
      if (broken) return Broken(broken->rule, broken->detail, shown_, after);
      shown_ = after;
    }
    std::printf("vexa-window-soak: %ld actions of %s done again, every picture keeping the rules\n", presses_,
                options_.replay.c_str());
    return true;
  }

  // Esc typed into the focused window ends the program, which must exit cleanly.
  bool End() {
    if (serverStopped_ && !Signal(SIGCONT)) return false;
    std::string error;
    if (!window_->Focus(kAnswerMs, error) || !window_->TypeEscape(error)) return Stop(error);
    if (!Exited(kAnswerMs * 2)) return Stop("the program did not end on Esc");
    if (WIFSIGNALED(status_) || WEXITSTATUS(status_) != 0) return Stop(Ended());
    return true;
  }

  // Whether the program has ended, waiting up to waitMs for it.
  bool Exited(double waitMs) {
    const double deadline = NowMs() + waitMs;
    while (!exited_) {
      if (waitpid(child_, &status_, WNOHANG) == child_) {
        exited_ = true;
      } else if (NowMs() >= deadline) {
        return false;
      } else {
        usleep(5000);
      }
    }
    return true;
  }

  std::string Ended() const {
    return WIFSIGNALED(status_) ? "the program died of signal " + std::to_string(WTERMSIG(status_))
                                : "the program exited with status " + std::to_string(WEXITSTATUS(status_));
  }

  SoakOptions options_;
  std::mt19937_64 random_;
  pid_t child_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::unique_ptr<vexa::window_soak::XWindow> window_;
  Picture shown_, before_;
  std::vector<Action> gamePresses_;  // the actions of the game in play
  std::ofstream log_;
  std::map<ActionKind, long> counts_;
  bool serverStopped_ = false;
  bool over_ = false;
  long finished_ = 0, abandoned_ = 0, presses_ = 0, latePaints_ = 0, secondLooks_ = 0;
  long rssFirst_ = -1, rssLast_ = -1;
};

}  // namespace

int RunSoak(const SoakOptions& options) {
  Soak soak(options);
  return soak.Run();
}

}  // namespace vexa::window_soak
