// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "draw_queue_random.h"

namespace vexa {

double DrawQueueRandom::Next() {
  if (queue_.empty()) return fallback_.Next();
  const double draw = queue_.front();
  queue_.pop_front();
  return draw;
}

}  // namespace vexa
