// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "tone_analysis.h"

#include <cmath>
#include <cstdio>

namespace vexa {

namespace {

// Turns raw samples into a list of tones and judges that list. FindTones makes one pass, joining
// loud samples until the quiet between them reaches the bridge; BrokenRules and Describe work on
// the resulting times and share GapAfter for the silences. Comparisons use the unrounded
// milliseconds, and Ms rounds to one decimal for the text alone.
std::string Ms(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return text;
}

}  // namespace

std::vector<Tone> FindTones(std::span<const std::int16_t> samples, const ToneScan& scan) {
  // 5 ms at 44100 Hz is 220.5 samples, rounded to 221.
  const auto bridge = static_cast<std::size_t>(std::lround(scan.bridgeMs * scan.rate / 1000));
  const double msPerSample = 1000.0 / scan.rate;
  std::vector<Tone> tones;
  bool sounding = false;
  std::size_t start = 0;
  std::size_t end = 0;  // one past the last loud sample of the tone being read
  // A tone with less than a bridge of quiet before or after it counts as cut, because so short a
  // stretch could be a dip inside a longer tone.
  auto close = [&] {
    tones.push_back({static_cast<double>(start) * msPerSample, static_cast<double>(end - start) * msPerSample,
                     start < bridge, samples.size() - end < bridge});
  };
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(static_cast<int>(samples[i])) <= scan.threshold) continue;
    // i - end counts the quiet samples since the last loud one: with end 100 and a bridge of 221,
    // a loud sample at 320 continues the tone and one at 321 starts another. The old tone must be
    // stored before start moves.
    if (sounding && i - end >= bridge) close();
    if (!sounding || i - end >= bridge) start = i;
    sounding = true;
    end = i + 1;
  }
  if (sounding) close();
  return tones;
}

// Needs i + 1 < tones.size(); the index is not checked here.
double GapAfter(const std::vector<Tone>& tones, std::size_t i) {
  return tones[i + 1].startMs - (tones[i].startMs + tones[i].lengthMs);
}

std::vector<std::string> BrokenRules(const std::vector<Tone>& tones, const ToneRules& rules) {
  std::vector<std::string> broken;
  if (tones.size() != rules.count) {
    broken.push_back(std::to_string(tones.size()) + " tones, not " + std::to_string(rules.count));
  }
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const std::string name = "tone " + std::to_string(i + 1);
    const Tone& tone = tones[i];
    if (tone.cutAtStart) broken.push_back(name + " began before the recording");
    if (tone.cutAtEnd) broken.push_back(name + " was still sounding when the recording ended");
    // A cut tone's true length is unknown, so it is not judged.
    if (!tone.cutAtStart && !tone.cutAtEnd &&
        (tone.lengthMs < rules.minLengthMs || tone.lengthMs > rules.maxLengthMs)) {
      broken.push_back(name + " lasts " + Ms(tone.lengthMs) + " ms, not " + Ms(rules.minLengthMs) + " to " +
                       Ms(rules.maxLengthMs));
    }
    if (tone.startMs < rules.notBeforeMs) {
      broken.push_back(name + " began at " + Ms(tone.startMs) + " ms, before " + Ms(rules.notBeforeMs));
    }
    if (i + 1 < tones.size() && GapAfter(tones, i) < rules.minGapMs) {
      broken.push_back("only " + Ms(GapAfter(tones, i)) + " ms of silence after " + name + ", not " +
                       Ms(rules.minGapMs));
    }
  }
  // A first tone that starts before notBeforeMs passes here; the loop has already named it.
  if (rules.firstWithinMs >= 0 && !tones.empty() && tones.front().startMs > rules.notBeforeMs + rules.firstWithinMs) {
    broken.push_back("tone 1 began " + Ms(tones.front().startMs - rules.notBeforeMs) + " ms after " +
                     Ms(rules.notBeforeMs) + ", not within " + Ms(rules.firstWithinMs));
  }
  return broken;
}

std::string Describe(const std::vector<Tone>& tones) {
  std::string text = std::to_string(tones.size()) + (tones.size() == 1 ? " tone" : " tones");
  if (tones.empty()) return text;
  text += ", lengths";
  for (const Tone& tone : tones) text += " " + Ms(tone.lengthMs);
  text += " ms";
  if (tones.size() > 1) {
    text += ", gaps";
    for (std::size_t i = 0; i + 1 < tones.size(); ++i) text += " " + Ms(GapAfter(tones, i));
    text += " ms";
  }
  return text;
}

}  // namespace vexa
