// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "pulse_beeper.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vexa {

namespace {

constexpr std::uint32_t kRate = 44100;
constexpr double kToneHz = 880;
constexpr double kToneSeconds = 0.100;
constexpr double kFadeSeconds = 0.005;     // soft edges, so the tone does not click
constexpr double kSilenceSeconds = 0.040;  // keeps beeps in a row apart
// Silence before the tone. A server skips ahead when samples come to a stream that has run dry,
// as each beep's stream has since the last one drained: PulseAudio by a few milliseconds,
// PipeWire by up to one period of its graph. What it skips is then this, not the tone.
constexpr double kLeadSeconds = 0.030;
constexpr double kLevel = 0.35;

std::vector<std::int16_t> MakeTone() {
  const auto toneSamples = static_cast<std::size_t>(kRate * kToneSeconds);
  const auto fadeSamples = static_cast<std::size_t>(kRate * kFadeSeconds);
  const auto silenceSamples = static_cast<std::size_t>(kRate * kSilenceSeconds);
  const auto leadSamples = static_cast<std::size_t>(kRate * kLeadSeconds);
  std::vector<std::int16_t> samples(leadSamples + toneSamples + silenceSamples, 0);
  for (std::size_t i = 0; i < toneSamples; ++i) {
    const std::size_t fromEdge = std::min(i, toneSamples - 1 - i);
    double gain = 1;
    if (fromEdge < fadeSamples)
      gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / static_cast<double>(fadeSamples));
    const double wave = std::sin(2 * std::numbers::pi * kToneHz * static_cast<double>(i) / kRate);
    samples[leadSamples + i] = static_cast<std::int16_t>(32767 * kLevel * gain * wave);
  }
  return samples;
}

}  // namespace

// The library stays loaded once it is: its sound thread and handlers are not made to be
// unloaded while the process runs.
struct PulseBeeper::Library {
  decltype(&pa_simple_new) simpleNew = nullptr;
  decltype(&pa_simple_write) simpleWrite = nullptr;
  decltype(&pa_simple_drain) simpleDrain = nullptr;
  decltype(&pa_simple_free) simpleFree = nullptr;
};

PulseBeeper::PulseBeeper() = default;
PulseBeeper::~PulseBeeper() { Disconnect(); }

bool PulseBeeper::Connect() {
  if (library_ == nullptr) {
    if (libraryMissing_) return false;
    void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      libraryMissing_ = true;
      return false;
    }
    auto library = std::make_unique<Library>();
    library->simpleNew = reinterpret_cast<decltype(&pa_simple_new)>(dlsym(handle, "pa_simple_new"));
    library->simpleWrite = reinterpret_cast<decltype(&pa_simple_write)>(dlsym(handle, "pa_simple_write"));
    library->simpleDrain = reinterpret_cast<decltype(&pa_simple_drain)>(dlsym(handle, "pa_simple_drain"));
    library->simpleFree = reinterpret_cast<decltype(&pa_simple_free)>(dlsym(handle, "pa_simple_free"));
    if (!library->simpleNew || !library->simpleWrite || !library->simpleDrain || !library->simpleFree) {
      libraryMissing_ = true;
      return false;
    }
    library_ = std::move(library);
  }
  pa_sample_spec sample{};
  sample.format = PA_SAMPLE_S16NE;
  sample.rate = kRate;
  sample.channels = 1;
  // A buffer that holds the whole beep, which starts playing once all of it is there: the one
  // write puts the beep on the server at once, so a client late to run on a loaded machine
  // cannot leave the server without its next samples in the middle of a tone, and the drain
  // ends soon after its last sample instead of waiting on the server's default of two seconds.
  if (samples_.empty()) samples_ = MakeTone();
  const auto beepBytes = static_cast<std::uint32_t>(samples_.size() * sizeof samples_[0]);
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.tlength = beepBytes;
  buffer.prebuf = beepBytes;
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  int error = 0;
  stream_ =
      library_->simpleNew(nullptr, "Vexa", PA_STREAM_PLAYBACK, nullptr, "Beep", &sample, nullptr, &buffer, &error);
  return stream_ != nullptr;
}

void PulseBeeper::Disconnect() {
  if (stream_ != nullptr) library_->simpleFree(stream_);
  stream_ = nullptr;
}

bool PulseBeeper::Reach() { return stream_ != nullptr || Connect(); }

bool PulseBeeper::Beep() {
  // A connection kept from an earlier beep dies with its server; when the server has been
  // restarted since, this beep is for the new one.
  const bool kept = stream_ != nullptr;
  return Play() || (kept && Play());
}

bool PulseBeeper::Play() {
  if (stream_ == nullptr && !Connect()) return false;
  int error = 0;
  // Draining waits until the tone and its silence have been played: the caller goes on only
  // after the beep was heard.
  if (library_->simpleWrite(stream_, samples_.data(), samples_.size() * sizeof samples_[0], &error) < 0 ||
      library_->simpleDrain(stream_, &error) < 0) {
    Disconnect();  // the server went away; the next beep connects afresh
    return false;
  }
  return true;
}

}  // namespace vexa
