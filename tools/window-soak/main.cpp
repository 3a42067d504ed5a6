// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-window-soak: plays random games in the built program's real window from outside, in the
// X server of $DISPLAY under a window manager. Every press is a real pointer event; after each
// one the window's pixels are read from the server and checked against the rules a player
// relies on. Ends the program with Esc and requires it to exit with status 0.
//
//   vexa-window-soak [--games N] [--seed S] [--quiet-ms MS] PATH-OF-VEXA
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/whole_number.h"
#include "ui/board_geometry.h"
#include "window_rules.h"
#include "x_window.h"

namespace {

using vexa::WholeNumber;

using vexa::window_soak::Picture;
using vexa::window_soak::Press;
using vexa::window_soak::PressKind;

struct Options {
  long games = 30;
  std::uint64_t seed = 1;
  long quietMs = 5;
  std::string vexa;
};

constexpr double kStartMs = 30000;  // the sanitizer build starts slowly on a loaded machine
constexpr double kAnswerMs = 10000;
// How long the window must stay unchanged before a picture that breaks a rule is trusted.
constexpr double kSecondLookQuietMs = 300;
constexpr int kPressesPerGame = 400;  // a game has 24 edges; the rest are the odd extra presses
constexpr long kFirstRssGame = 10, kLastRssGame = 1000;
constexpr long kRssSlackKib = 1024;

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, 2) != "--") {
      if (!options.vexa.empty()) return std::nullopt;
      options.vexa = arg;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::optional<long> value = WholeNumber(argv[++i]);
    if (!value) return std::nullopt;
    if (arg == "--games" && *value >= 1) {
      options.games = *value;
    } else if (arg == "--seed") {
      options.seed = static_cast<std::uint64_t>(*value);
    } else if (arg == "--quiet-ms" && *value >= 1 && *value <= 10000) {
      options.quietMs = *value;
    } else {
      return std::nullopt;
    }
  }
  if (options.vexa.empty()) return std::nullopt;
  return options;
}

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
  explicit Soak(const Options& options) : options_(options), random_(options.seed) {}

  int Run() {
    const double start = NowMs();
    child_ = Start(options_.vexa);
    if (child_ < 0) return Fail("cannot fork");
    std::string error;
    window_ = vexa::window_soak::XWindow::Find(child_, kStartMs, error);
    if (!window_) return Fail(error);
    if (!Look(shown_)) return 1;
    if (const auto broken = vexa::window_soak::CheckPress(shown_, Press{PressKind::NewGame}, shown_)) {
      return Fail("the window does not open on the empty board: " + broken->detail);
    }

    while (finished_ < options_.games) {
      if (gamePresses_.size() >= kPressesPerGame)
        return Fail("a game goes on after " + std::to_string(kPressesPerGame) + " presses");
      if (!CatchLatePaint()) return 1;
      const Press press = Choose();
      window_->Click(press.x, press.y, press.button);
      ++presses_;
      gamePresses_.push_back(press);
      Picture after;
      if (!Look(after)) return 1;
      auto broken = vexa::window_soak::CheckPress(shown_, press, after);
      // On a loaded machine the press, or the paint it asks for, can reach the server after
      // the pings have gone round: a picture that breaks a rule is looked at again once the
      // window has stayed unchanged for longer, and the picture then shown is the one checked.
      if (broken) {
        if (!LookAgain(after)) return 1;
        broken = vexa::window_soak::CheckPress(shown_, press, after);
      }
      if (broken) {
        Broken(broken->rule, broken->detail, shown_, after);
        return 1;
      }
      before_ = shown_;
      shown_ = after;
      if (press.kind == PressKind::NewGame) {
        if (!over_) ++abandoned_;
        over_ = false;
        gamePresses_.assign(1, press);
      } else if (!over_ && shown_.MarkCount() == 9) {
        over_ = true;
        ++finished_;
        if (finished_ == kFirstRssGame) rssFirst_ = ResidentKib(child_);
        if (finished_ == kLastRssGame) rssLast_ = ResidentKib(child_);
      }
    }
    const long rssEnd = ResidentKib(child_);
    if (!End()) return 1;

    std::printf("vexa-window-soak: %ld games played to the end and %ld left by \"New game\", %ld presses (seed %llu)\n",
                finished_, abandoned_, presses_, static_cast<unsigned long long>(options_.seed));
    std::printf("  resident memory: %s after game %ld, %s after game %ld, %ld KiB after the last\n",
                Kib(rssFirst_).c_str(), kFirstRssGame, Kib(rssLast_).c_str(), kLastRssGame, rssEnd);
    std::printf(
        "  %.1f s, %.1f ms a press; %ld paints came after the window had settled, %ld of them after a %.0f ms wait\n",
        (NowMs() - start) / 1e3, (NowMs() - start) / static_cast<double>(presses_), latePaints_, secondLooks_,
        kSecondLookQuietMs);
    if (rssFirst_ > 0 && rssLast_ > 0 && rssLast_ - rssFirst_ > kRssSlackKib) {
      std::printf("FAIL: resident memory grew by %ld KiB from game %ld to game %ld\n", rssLast_ - rssFirst_,
                  kFirstRssGame, kLastRssGame);
      return 1;
    }
    return 0;
  }

  ~Soak() {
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
    std::fprintf(stderr, "game %ld of seed %llu, after %ld presses in all; its presses:\n",
                 finished_ + abandoned_ + (over_ ? 0 : 1), static_cast<unsigned long long>(options_.seed), presses_);
    for (std::size_t i = 0; i < gamePresses_.size(); ++i) {
      std::fprintf(stderr, "  %zu. %s\n", i + 1, vexa::window_soak::Describe(gamePresses_[i]).c_str());
    }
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
    const std::optional<vexa::window_soak::Pixels> pixels = window_->Grab(error);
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

  // Looks again after the longer quiet wait; where the window shows something else now,
  // replaces picture and counts the late paint. False where the look failed.
  bool LookAgain(Picture& picture) {
    Picture now;
    if (!Look(now, kSecondLookQuietMs)) return false;
    if (now != picture) {
      ++latePaints_;
      ++secondLooks_;
      picture = now;
    }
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
    const Press last = gamePresses_.empty() ? Press{PressKind::NewGame} : gamePresses_.back();
    if (const auto broken = vexa::window_soak::CheckPress(before_, last, now)) {
      return Broken(broken->rule, broken->detail + " (seen late)", before_, now);
    }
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

  // Esc typed into the focused window ends the program, which must exit cleanly.
  bool End() {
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

  Options options_;
  std::mt19937_64 random_;
  pid_t child_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::unique_ptr<vexa::window_soak::XWindow> window_;
  Picture shown_, before_;
  std::vector<Press> gamePresses_;
  bool over_ = false;
  long finished_ = 0, abandoned_ = 0, presses_ = 0, latePaints_ = 0, secondLooks_ = 0;
  long rssFirst_ = -1, rssLast_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: vexa-window-soak [--games N] [--seed S] [--quiet-ms MS] PATH-OF-VEXA\n");
    return 2;
  }
  if (access(options->vexa.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "vexa-window-soak: %s is not a program that can be run\n", options->vexa.c_str());
    return 2;
  }
  Soak soak(*options);
  return soak.Run();
}
