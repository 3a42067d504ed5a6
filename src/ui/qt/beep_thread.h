// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "beeper.h"

namespace vexa {

// Sounds the window's beeps through a Beeper on a thread of its own, so that connecting to the
// sound server, writing and draining never hold the window's thread. A beep not heard within
// the bound counts as not sounded, as when there is no server; while the thread is still held
// by it (a server that has stopped answering), every further beep is answered at once as not
// sounded, and once the server answers again beeps sound again. A beep given up on before the
// server was reached is not sounded late. The thread is not waited for: it ends by itself once
// free, so that a program ending mid-beep ends at once and cuts the beep short.
class BeepThread final : public QObject, public BeepSound {
 public:
  static constexpr std::chrono::milliseconds kBound{2000};

  explicit BeepThread(std::unique_ptr<Beeper> beeper, std::chrono::milliseconds bound = kBound);
  ~BeepThread() override;
  BeepThread(const BeepThread&) = delete;
  BeepThread& operator=(const BeepThread&) = delete;

  void Start(std::function<void(bool heard)> heard) override;

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared);
  // The thread's word on beep serial, taken up on the window's thread.
  void Answer(std::uint64_t serial, bool heard);
  void GiveUp();

  std::shared_ptr<Shared> shared_;
  std::uint64_t serial_ = 0;           // of the beep started last
  std::function<void(bool)> waiting_;  // its answer, while it is owed
  QTimer bound_;
};

}  // namespace vexa
