// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "game/random_source.h"

namespace vexa {
namespace {

// A double in hexadecimal, exact where the default print rounds 0.5 - 2^-53 to 0.5.
std::string Hex(double value) {
  std::ostringstream out;
  out << std::hexfloat << value;
  return out.str();
}

// The ends and the middle of [0, 1): a shift by one bit too many or too few moves the top bit's
// value off one half and every bit set off the largest double below 1.
TEST(UniformFromBits, TheTop53BitsSpanTheUnitIntervalFromZeroToJustBelowOne) {
  struct Case {
    const char* what;
    std::uint64_t bits;
    double value;
  };
  const Case cases[] = {
      {"no bit set: 0", 0, 0.0},
      {"only the 11 bits below the top 53: still 0", (std::uint64_t{1} << 11) - 1, 0.0},
      {"the lowest of the top 53 bits: one step of 2^-53", std::uint64_t{1} << 11, 0x1.0p-53},
      {"the second bit alone: one quarter", std::uint64_t{1} << 62, 0.25},
      {"every bit but the top one: one step below one half", ~std::uint64_t{0} >> 1, 0.5 - 0x1.0p-53},
      {"the top bit alone: one half", std::uint64_t{1} << 63, 0.5},
      {"every bit set: the largest double below 1", ~std::uint64_t{0}, std::nextafter(1.0, 0.0)},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(UniformFromBits(c.bits)), Hex(c.value)) << c.what;
}

}  // namespace
}  // namespace vexa
