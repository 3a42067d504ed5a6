// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

namespace vexa {

// Stands around the construction of the QApplication, while Qt connects to the display. Qt's
// messages are held meanwhile. Should Qt fail to start its platform (a fatal message), the
// program exits with status 1 rather than aborting: where no X11 or Wayland display can be
// reached it says so in one line on stderr, in place of Qt's messages and their misleading
// hints; otherwise Qt's messages follow, as Qt wrote them. Once constructed, Connected() hands
// the held messages on to the handler that was in place, in order, and restores it.
class DisplayConnectGuard {
 public:
  DisplayConnectGuard();
  ~DisplayConnectGuard();
  DisplayConnectGuard(const DisplayConnectGuard&) = delete;
  DisplayConnectGuard& operator=(const DisplayConnectGuard&) = delete;

  void Connected();
};

}  // namespace vexa
