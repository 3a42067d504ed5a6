// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// Starts a program in the X server of $DISPLAY and measures it from outside, as a user sees it:
// the time from the start to its first painted frame (the first damage of one of its windows),
// optionally the time from a real pointer press to the updated picture, and the process's peak
// resident memory. Prints one line of key=value pairs, times in milliseconds, memory in KiB.
//
//   vexa-startup-probe [--press X Y] -- PROGRAM [ARGUMENTS...]
//
// X and Y are logical pixels of the program's window.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Watched {
  xcb_window_t window;
  xcb_damage_damage_t damage;
};

class Probe {
 public:
  bool Open() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return Fail("cannot open the display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return Fail("the X server has no DAMAGE extension");
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return true;
  }

  // The first damage of any new top-level window before the deadline, or 0.
  xcb_window_t WaitForDamage(double deadline) {
    while (NowMs() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const uint8_t type = event->response_type & 0x7f;
        xcb_window_t damaged = 0;
        if (type == XCB_CREATE_NOTIFY) {
          const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
          if (created->parent == root_) Watch(created->window);
        } else if (type == damageNotify_) {
          damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
        }
        free(event);
        if (damaged != 0) return damaged;
      }
      if (xcb_connection_has_error(connection_)) return 0;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, 1);
    }
    return 0;
  }

  // Waits until no window has been damaged for quietMs and returns the time of the last damage.
  double WaitForQuiet(double since, double quietMs) {
    double last = since;
    Rearm();
    for (;;) {
      const double deadline = std::max(last, NowMs()) + quietMs;
      if (WaitForDamage(deadline) == 0) return last;
      last = NowMs();
      Rearm();
    }
  }

  // Makes every watched window report its next damage.
  void Rearm() {
    for (const Watched& w : watched_) xcb_damage_subtract(connection_, w.damage, XCB_NONE, XCB_NONE);
    xcb_flush(connection_);
  }

  void Press(xcb_window_t window, int x, int y, bool down) {
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    if (at == nullptr) return;
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at->dst_x + x),
                        int16_t(at->dst_y + y), 0);
    xcb_test_fake_input(connection_, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    free(at);
    xcb_flush(connection_);
  }

  static bool Fail(const char* what) {
    std::fprintf(stderr, "vexa-startup-probe: %s\n", what);
    return false;
  }

 private:
  void Watch(xcb_window_t window) {
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection_);
    watched_.push_back({window, damage});
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint8_t damageNotify_ = 0;
  std::vector<Watched> watched_;
};

}  // namespace

int main(int argc, char** argv) {
  int pressX = -1, pressY = -1;
  int first = 1;
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--press") == 0 && first + 2 < argc) {
      pressX = std::atoi(argv[++first]);
      pressY = std::atoi(argv[++first]);
    } else if (std::strcmp(argv[first], "--") == 0) {
      ++first;
      break;
    } else {
      std::fprintf(stderr, "usage: vexa-startup-probe [--press X Y] -- PROGRAM [ARGUMENTS...]\n");
      return 2;
    }
  }
  if (first >= argc) return Probe::Fail("no program given"), 2;

  Probe probe;
  if (!probe.Open()) return 1;

  pid_t child = 0;
  const double start = NowMs();
  if (posix_spawnp(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
    return Probe::Fail("cannot start the program"), 1;
  }
  const xcb_window_t window = probe.WaitForDamage(start + 20000);
  const double firstFrame = NowMs();
  int status = 0;
  if (window == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return Probe::Fail("no frame within 20 s"), 1;
  }
  std::printf("first_frame_ms=%.3f", firstFrame - start);

  const double settled = probe.WaitForQuiet(firstFrame, 300);
  (void)settled;
  if (pressX >= 0) {
    probe.Rearm();
    const double pressed = NowMs();
    probe.Press(window, pressX, pressY, true);
    const double firstChange = probe.WaitForDamage(pressed + 5000) != 0 ? NowMs() : pressed;
    const double lastChange = probe.WaitForQuiet(firstChange, 150);
    probe.Press(window, pressX, pressY, false);
    std::printf(" press_first_ms=%.3f press_last_ms=%.3f", firstChange - pressed, lastChange - pressed);
  }

  kill(child, SIGTERM);
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::printf(" peak_rss_kib=%ld\n", usage.ru_maxrss);
  return 0;
}
