// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// tone-report [--expect COUNT [--after MS [--first-within MS]]] FILE: the tones in FILE, raw
// signed 16-bit little-endian mono samples at 44100 Hz, as one line. With --expect, also
// checks that there are COUNT tones of 80 to 120 ms, at least 50 ms apart, none cut by the
// recording's ends; with --after, that none starts before MS ms into the recording (where
// something happened that the tones answer), and with --first-within, that the first starts
// within MS ms of that. Exits 1 and names each broken rule when they are not kept.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "tone_analysis.h"

namespace {

int Usage() {
  std::fputs("usage: tone-report [--expect COUNT [--after MS [--first-within MS]]] FILE\n", stderr);
  return 2;
}

bool ReadNumber(std::string_view text, auto& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  int next = 1;
  bool checking = false;
  vexa::ToneRules rules;
  if (next + 1 < argc && std::string_view(argv[next]) == "--expect") {
    if (!ReadNumber(argv[next + 1], rules.count)) return Usage();
    checking = true;
    next += 2;
    if (next + 1 < argc && std::string_view(argv[next]) == "--after") {
      if (!ReadNumber(argv[next + 1], rules.notBeforeMs)) return Usage();
      next += 2;
      if (next + 1 < argc && std::string_view(argv[next]) == "--first-within") {
        if (!ReadNumber(argv[next + 1], rules.firstWithinMs) || rules.firstWithinMs < 0) return Usage();
        next += 2;
      }
    }
  }
  if (next != argc - 1) return Usage();

  // Far more than any test records; a runaway recorder's file is refused, not read into memory.
  constexpr std::uintmax_t kMostBytes = std::uintmax_t{10} * 60 * 44100 * 2;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(argv[next], error);
  std::ifstream file(argv[next], std::ios::binary);
  if (error || !file) {
    std::fprintf(stderr, "tone-report: cannot read %s\n", argv[next]);
    return 2;
  }
  if (size > kMostBytes) {
    std::fprintf(stderr, "tone-report: %s holds more than ten minutes of samples\n", argv[next]);
    return 2;
  }
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }

  const std::vector<vexa::Tone> tones = vexa::FindTones(samples);
  std::printf("%s (%.0f ms recorded", vexa::Describe(tones).c_str(), static_cast<double>(samples.size()) / 44.1);
  if (!tones.empty()) std::printf(", the first tone at %.0f ms", tones.front().startMs);
  std::printf(")\n");
  if (!checking) return 0;
  const std::vector<std::string> broken = vexa::BrokenRules(tones, rules);
  for (const std::string& rule : broken) std::printf("  broken: %s\n", rule.c_str());
  return broken.empty() ? 0 : 1;
}
