// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "tone_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace vexa {
namespace {

// Checks the tone analysis against recordings built from known stretches and against hand-made
// tone lists. The FindTones tests synthesise samples with Recording or Click and compare what is
// found with what was put in; the BrokenRules and Describe tests need no samples and give the
// times directly, mostly through At. The rate must equal ToneScan's default, since the scans here
// do not pass one.
constexpr int kRate = 44100;

// A recording put together from stretches of an 880 Hz tone at the beeper's level and of
// silence, each given in milliseconds: positive for a tone, negative for silence.
std::vector<std::int16_t> Recording(std::initializer_list<double> stretches, int noise = 0) {
  std::vector<std::int16_t> samples;
  for (const double ms : stretches) {
    const auto count = static_cast<std::size_t>(std::lround(std::abs(ms) * kRate / 1000));
    for (std::size_t i = 0; i < count; ++i) {
      // The phase starts from zero in each stretch, so without noise a tone's first sample is
      // quiet and the tone is found one sample, about 0.02 ms, late.
      const double wave = std::sin(2 * std::numbers::pi * 880 * static_cast<double>(i) / kRate);
      samples.push_back(static_cast<std::int16_t>(ms > 0 ? 11468 * wave : 0));
    }
  }
  std::mt19937 engine(3);
  // The bounds are inclusive and noise must not be negative; 0 leaves the samples as they are.
  std::uniform_int_distribution<int> floor(-noise, noise);
  for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(sample + floor(engine));
  return samples;
}

// 20 ms of silence with one loud sample in the middle.
std::vector<std::int16_t> Click() {
  std::vector<std::int16_t> samples = Recording({-20});
  // Sample 441 of 882: the quiet on either side is longer than the 221-sample bridge, so the click
  // does not count as cut.
  samples[samples.size() / 2] = 20000;
  return samples;
}

struct ScanCase {
  const char* name;
  std::vector<std::int16_t> samples;
  std::vector<double> lengths;
  // One entry fewer than lengths when there are tones; the test indexes it unchecked.
  std::vector<double> gaps;
  bool cutAtStart = false;  // of the first tone
  bool cutAtEnd = false;    // of the last
};

TEST(FindTones, LengthsGapsAndCutsMatchWhatWasRecorded) {
  // Dips are measured against the default bridge of 221 samples: 3 ms is 132 samples, so 50 + 3 +
  // 47 read as one tone of 100 ms, while 8 ms is 353 and parts the tones.
  const ScanCase cases[] = {
      {"silence", Recording({-500}), {}, {}},
      {"a noise floor just under the threshold", Recording({-500}, 950), {}, {}},
      {"one tone", Recording({-40, 100, -40}), {100}, {}},
      {"two beeps", Recording({-40, 100, -60, 100, -60}), {100, 100}, {60}},
      {"two beeps over a noise floor", Recording({-40, 100, -60, 100, -60}, 800), {100, 100}, {60}},
      {"ten beeps",
       Recording(
           {-20, 95, -75, 100, -75, 105, -100, 100, -60, 100, -60, 100, -60, 100, -60, 100, -60, 100, -60, 100, -30}),
       {95, 100, 105, 100, 100, 100, 100, 100, 100, 100},
       {75, 75, 100, 60, 60, 60, 60, 60, 60}},
      {"a dip shorter than the bridge is inside the tone", Recording({-40, 50, -3, 47, -40}), {100}, {}},
      {"a dip longer than the bridge parts two tones", Recording({-40, 50, -8, 50, -40}), {50, 50}, {8}},
      {"a tone cut by the start", Recording({60, -60, 100, -40}), {60, 100}, {60}, true, false},
      {"a tone cut by the end", Recording({-40, 100, -60, 30}), {100, 30}, {60}, false, true},
      {"one click", Click(), {1000.0 / kRate}, {}},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Tone> tones = FindTones(c.samples);
    // A mismatch ends the whole test, later cases included, because the loop below indexes lengths
    // and gaps by tone.
    ASSERT_EQ(tones.size(), c.lengths.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
      // 0.2 ms is nearly nine samples, room for the quiet ones where the wave nears zero at a
      // tone's ends.
      EXPECT_NEAR(tones[i].lengthMs, c.lengths[i], 0.2) << "tone " << i + 1;
      if (i + 1 < tones.size()) {
        EXPECT_NEAR(GapAfter(tones, i), c.gaps[i], 0.2) << "after tone " << i + 1;
      }
      EXPECT_EQ(tones[i].cutAtStart, i == 0 && c.cutAtStart) << "tone " << i + 1;
      EXPECT_EQ(tones[i].cutAtEnd, i + 1 == tones.size() && c.cutAtEnd) << "tone " << i + 1;
    }
  }
}

TEST(FindTones, AToneStartsWhereItFirstSounds) {
  const std::vector<Tone> tones = FindTones(Recording({-250, 100, -60, 100, -50}));
  ASSERT_EQ(tones.size(), 2U);
  EXPECT_NEAR(tones[0].startMs, 250, 0.2);
  // The second tone follows 250 + 100 + 60 ms.
  EXPECT_NEAR(tones[1].startMs, 410, 0.2);
}

TEST(FindTones, TheThresholdAndTheBridgeCanBeChosen) {
  // Half the beeper's level, under a threshold above it: nothing; a 3 ms dip parts the tone
  // once the bridge is shorter than it.
  std::vector<std::int16_t> quiet = Recording({-40, 100, -40});
  // The peak falls from 11468 to 5734, between the default threshold of 1000 and the chosen 6000.
  for (std::int16_t& sample : quiet) sample = static_cast<std::int16_t>(sample / 2);
  EXPECT_TRUE(FindTones(quiet, {.threshold = 6000}).empty());
  EXPECT_EQ(FindTones(quiet).size(), 1U);
  EXPECT_EQ(FindTones(Recording({-40, 50, -3, 47, -40}), {.bridgeMs = 2}).size(), 2U);
}

Tone At(double startMs, double lengthMs) { return {startMs, lengthMs, false, false}; }

struct RulesCase {
  const char* name;
  std::vector<Tone> tones;
  std::size_t count;
  std::vector<std::string> broken;
  double notBeforeMs = 0;
  double firstWithinMs = -1;
};

TEST(BrokenRules, NameEachRuleTheTonesBreak) {
  // Values on a limit keep the rule: lengths of 80 and 120 ms, and a gap of 140 - (10 + 80) = 50.
  // In the too short and too long case the gap is 60.1 ms, so the lengths alone are named; the cut
  // tones of 30 and 20 ms draw no length message.
  const RulesCase cases[] = {
      {"none expected, none heard", {}, 0, {}},
      {"two as expected", {At(10, 100), At(170, 100)}, 2, {}},
      {"at the limits", {At(10, 80), At(140, 120)}, 2, {}},
      {"one too many", {At(10, 100)}, 0, {"1 tones, not 0"}},
      {"too few", {At(10, 100), At(170, 100)}, 10, {"2 tones, not 10"}},
      {"too short and too long",
       {At(10, 79.9), At(150, 120.1)},
       2,
       {"tone 1 lasts 79.9 ms, not 80.0 to 120.0", "tone 2 lasts 120.1 ms, not 80.0 to 120.0"}},
      {"too close", {At(10, 100), At(159.9, 100)}, 2, {"only 49.9 ms of silence after tone 1, not 50.0"}},
      {"cut at both ends",
       {{0, 30, true, false}, {100, 20, false, true}},
       2,
       {"tone 1 began before the recording", "tone 2 was still sounding when the recording ended"}},
      {"after the event and soon enough", {At(500, 100), At(660, 100)}, 2, {}, 500, 100},
      {"the first at the very end of its wait", {At(600, 100), At(760, 100)}, 2, {}, 500, 100},
      {"one before the event", {At(400, 100), At(560, 100)}, 2, {"tone 1 began at 400.0 ms, before 500.0"}, 500},
      {"the first too late", {At(600.1, 100)}, 1, {"tone 1 began 100.1 ms after 500.0, not within 100.0"}, 500, 100},
  };
  for (const RulesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Length and gap limits keep their defaults, 80 to 120 ms and 50 ms; the messages must match
    // in text and order.
    EXPECT_EQ(BrokenRules(c.tones, {.count = c.count, .notBeforeMs = c.notBeforeMs, .firstWithinMs = c.firstWithinMs}),
              c.broken);
  }
}

TEST(Describe, GivesCountLengthsAndGaps) {
  EXPECT_EQ(Describe({}), "0 tones");
  EXPECT_EQ(Describe({At(5, 99.04)}), "1 tone, lengths 99.0 ms");
  // The first gap is 165 - (5 + 99.04) = 60.96 ms, shown as 61.0.
  EXPECT_EQ(Describe({At(5, 99.04), At(165, 100), At(330, 98.96)}),
            "3 tones, lengths 99.0 100.0 99.0 ms, gaps 61.0 65.0 ms");
}

}  // namespace
}  // namespace vexa
