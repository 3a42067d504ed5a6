// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "window_picture.h"

// Another program's top-level window, seen and driven from outside through the X server: its
// pixels, real pointer and key events (XTest), and when it has finished answering them
// (DAMAGE and the window manager's ping).
namespace vexa::window_soak {

class XWindow {
 public:
  // Connects to $DISPLAY and waits up to timeoutMs for a viewable top-level window of process
  // pid (its _NET_WM_PID in the window manager's client list). Null, with error set, otherwise.
  static std::unique_ptr<XWindow> Find(pid_t pid, double timeoutMs, std::string& error);
  ~XWindow();
  XWindow(const XWindow&) = delete;
  XWindow& operator=(const XWindow&) = delete;

  // Returns once the program has handled every event sent to it so far and its picture has
  // stayed the same for quietMs: a round trip through the window manager, ping round trips
  // until one passes without damage, and a quiet wait after them. False, with error set, when
  // the manager leaves a request unanswered for timeoutMs, or the program a ping for
  // timeoutMs or the limit LimitPings set, whichever is shorter.
  bool Settle(double quietMs, double timeoutMs, std::string& error);
  void LimitPings(double ms) { pingLimitMs_ = ms; }
  // Whether the program answers a ping within timeoutMs.
  bool Answers(double timeoutMs, std::string& error) { return Ping(timeoutMs, error); }
  // Whether the window was drawn on since it last settled; does not wait.
  bool DamagedSinceSettle();
  bool Gone() const { return gone_; }

  std::optional<Pixels> Grab(std::string& error);
  // A press and release of a pointer button at (x, y) of the client area.
  void Click(int x, int y, int button);
  // Asks the window manager to give the window the keyboard focus and waits until it has it.
  bool Focus(double timeoutMs, std::string& error);
  bool TypeEscape(std::string& error);
  // A press and release of the key that types keysym, into the focused window.
  bool TypeKey(std::uint32_t keysym, std::string& error);

  // Minimised through the window manager (WM_CHANGE_STATE), until the manager has unmapped it.
  bool Minimise(double timeoutMs, std::string& error);
  // Restored and given the focus, as a task bar does, until it has the focus and is viewable.
  bool Restore(double timeoutMs, std::string& error);
  // A window of this client's own over the game's (override-redirect, so no manager places it)
  // or, managed, beside it, where it takes the focus; Withdraw takes it away again.
  bool Cover(std::string& error);
  bool TakeFocusBeside(double timeoutMs, std::string& error);
  void Withdraw();

 private:
  XWindow(xcb_connection_t* connection, xcb_window_t root);
  bool Open(std::string& error);
  xcb_atom_t Atom(const char* name);
  // Notes damage, a ping answered, the manager's answer, the window going away.
  void Handle(xcb_generic_event_t* event);
  // Waits for events until the deadline (CLOCK_MONOTONIC, ms) or until done() holds.
  template <typename Done>
  bool WaitUntil(double deadline, Done done);
  // A client message to the window manager about window, sent as EWMH asks.
  void AskManager(xcb_window_t window, xcb_atom_t type, const std::array<std::uint32_t, 5>& data);
  bool ManagerRoundTrip(double timeoutMs, std::string& error);
  // Opens other_ at (dx, dy) from the window's corner, growBy larger than the window each way.
  bool OpenOther(int dx, int dy, int growBy, bool overrideRedirect, std::string& error);
  bool Ping(double timeoutMs, std::string& error);

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_window_t window_ = 0;
  std::uint32_t damage_ = 0;
  std::uint8_t damageNotify_ = 0;
  xcb_atom_t protocols_ = 0, ping_ = 0, wmState_ = 0;
  std::uint32_t pingSent_ = 0, pingAnswered_ = 0;
  std::uint32_t managerAnswers_ = 0;
  bool damaged_ = false;
  bool gone_ = false;
  bool unmapExpected_ = false;  // minimised on purpose: its unmapping is not its end
  bool unmapped_ = false;
  double pingLimitMs_ = 1e9;
  xcb_window_t other_ = 0;  // the covering or focus-taking window, while there is one
};

}  // namespace vexa::window_soak
