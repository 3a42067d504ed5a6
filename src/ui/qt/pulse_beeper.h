// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "beeper.h"

struct pa_simple;

namespace vexa {

// A short tone through the desktop's sound server (PulseAudio, or PipeWire serving its
// protocol). libpulse-simple is loaded and the connection made at the first beep, so start-up
// pays nothing for sound; the connection is kept. When no server is there, the attempt fails at
// once and is made again at the next beep; a kept connection found dead is made afresh at once.
// A server that has stopped answering holds each call until it answers again: the window calls
// it from a thread of its own (BeepThread).
class PulseBeeper final : public Beeper {
 public:
  PulseBeeper();
  ~PulseBeeper() override;
  PulseBeeper(const PulseBeeper&) = delete;
  PulseBeeper& operator=(const PulseBeeper&) = delete;

  bool Reach() override;
  bool Beep() override;

 private:
  bool Connect();
  void Disconnect();
  bool Play();  // one tone on the kept connection, or a new one

  struct Library;
  std::unique_ptr<Library> library_;  // the functions of libpulse-simple, once loaded
  bool libraryMissing_ = false;
  pa_simple* stream_ = nullptr;
  std::vector<std::int16_t> samples_;  // the tone with the silence before and after it
};

}  // namespace vexa
