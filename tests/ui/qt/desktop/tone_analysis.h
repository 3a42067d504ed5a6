// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The tones in a recording of mono 16-bit samples: where each starts, how long it lasts, and
// whether the recording cut it.
namespace vexa {

struct Tone {
  double startMs = 0;
  double lengthMs = 0;
  bool cutAtStart = false;  // sounding already when the recording began
  bool cutAtEnd = false;    // still sounding when it ended
};

struct ToneScan {
  int rate = 44100;
  int threshold = 1000;  // a sample louder than this is sound: about -30 dB of full scale
  // Quieter stretches shorter than this are part of the tone around them: a sine passes
  // through zero twice a period (every 0.57 ms at 880 Hz).
  double bridgeMs = 5;
};

std::vector<Tone> FindTones(std::span<const std::int16_t> samples, const ToneScan& scan = {});

// The silence between tone i and tone i + 1, in milliseconds.
double GapAfter(const std::vector<Tone>& tones, std::size_t i);

struct ToneRules {
  std::size_t count = 0;
  double minLengthMs = 80;
  double maxLengthMs = 120;
  double minGapMs = 50;
  // Where the recording holds an event at a known moment: no tone starts before it, and the
  // first one starts within firstWithinMs of it (negative: no bound).
  double notBeforeMs = 0;
  double firstWithinMs = -1;
};

// One line for each rule the tones break; empty when they keep them all.
std::vector<std::string> BrokenRules(const std::vector<Tone>& tones, const ToneRules& rules);

// "2 tones, lengths 99.1 99.0 ms, gaps 61.3 ms"
std::string Describe(const std::vector<Tone>& tones);

}  // namespace vexa
