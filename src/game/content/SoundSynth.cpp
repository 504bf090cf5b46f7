/*
 * Builds each sound as a buffer of samples. A recipe function allocates silence, adds tones or
 * shaped noise to it, and scales the result to a chosen peak; Make picks the recipe by exact name.
 * Noise starts from constant seeds, so a name gives the same samples on every call.
 */
#include "game/content/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

namespace {
constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// Xorshift generator with output from -1 to 1. The seed must not be zero: shifts and xors keep
// zero at zero, and every sample would be -1.
struct Noise {
  std::uint32_t state = 0x12345678u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// The sample count is cut to a whole number: 0.35 s gives 7717 samples. Negative lengths give an
// empty buffer.
std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::max(0.0f, seconds) * kRate), 0.0f);
}

// Climbs in a straight line to 1 during the attack, then falls to about 37 % with every further
// `decay` seconds.
float Envelope(float t, float attack, float decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// A sine tone of `freq` Hz added at `start` seconds, with a quick attack and exponential decay.
void Tone(std::vector<float>& out, float start, float length, float freq, float gain, float decay,
          float harmonics = 0.3f) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  // Samples beyond the end of the buffer are dropped, so a tone never lengthens it.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float phase = kTau * freq * t;
    const float wave =
        std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.4f * std::sin(3 * phase);
    const float tail = std::min(1.0f, (length - t) * 60.0f);  // no click at the cut
    out[first + i] += wave * gain * Envelope(t, 0.004f, decay) * tail;
  }
}

// Recipes may add layers well past 1; this brings the loudest sample to `peak`. An all-zero buffer
// is left alone, as it would divide by zero.
void Normalise(std::vector<float>& s, float peak) {
  float top = 0;
  for (float v : s)
    top = std::max(top, std::abs(v));
  if (top <= 0) return;
  for (float& v : s)
    v = v / top * peak;
}

// Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz, and 3 about 523 Hz.
float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// 8 s at 120 beats a minute: kick, hat, bass and a light arpeggio, seamless when looped.
std::vector<float> Music() {
  std::vector<float> s = Silence(8);
  Noise noise;
  const float beat = 0.5f;
  const int bass[4] = {-21, -24, -19, -17};  // C3 A2 D3 E3 roots, one per bar
  for (int b = 0; b < 16; ++b) {
    const float t = static_cast<float>(b) * beat;
    // Kick: a falling sine.
    const auto first = static_cast<std::size_t>(t * kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.18f * kRate) && first + i < s.size(); ++i) {
      const float u = static_cast<float>(i) / kRate;
      s[first + i] += std::sin(kTau * (50 + 90 * std::exp(-u * 30)) * u) * 0.8f * std::exp(-u * 18);
    }
    // Off-beat hat.
    const auto hat = static_cast<std::size_t>((t + beat * 0.5f) * kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.05f * kRate) && hat + i < s.size(); ++i) {
      s[hat + i] += noise.Next() * 0.18f * std::exp(-static_cast<float>(i) / kRate * 80);
    }
    // Four beats share a root: beats 0 to 3 use -21, beats 4 to 7 use -24.
    const int root = bass[b / 4];
    Tone(s, t, beat * 0.9f, Note(root), 0.35f, 0.25f, 0.6f);
    for (int k = 0; k < 2; ++k) {
      const int steps[4] = {12, 16, 19, 24};
      // Two notes a beat step through the four offsets: even beats play 12 and 16, odd beats 19
      // and 24, so the figure repeats every two beats.
      Tone(s, t + static_cast<float>(k) * beat * 0.5f, beat * 0.45f, Note(root + steps[(b * 2 + k) % 4]),
           0.12f, 0.12f);
    }
  }
  Normalise(s, 0.6f);
  return s;
}

// Two-tone wail with a slow glide between the tones.
std::vector<float> Siren() {
  std::vector<float> s = Silence(2.0f);
  float phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float glide = 0.5f + 0.5f * std::sin(kTau * 1.0f * t);
    const float freq = 700 + 260 * glide;
    // The phase is summed step by step because the frequency keeps changing between 700 and 960
    // Hz; multiplying the current frequency by t would bend the pitch further as t grows.
    phase += kTau * freq / kRate;
    const float square = std::sin(phase) > 0 ? 1.0f : -1.0f;
    // Fades in over the first 0.05 s and out over the last 0.125 s.
    const float fade = std::min({1.0f, t * 20, (2.0f - t) * 8});
    s[i] = (0.6f * std::sin(phase) + 0.25f * square) * fade;
  }
  Normalise(s, 0.55f);
  return s;
}

// Band-limited noise with a rising then falling centre: a whoosh.
std::vector<float> Whoosh(float seconds, float from, float to, std::uint32_t seed) {
  std::vector<float> s = Silence(seconds);
  Noise noise{seed};
  float low = 0;
  float band = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float u = t / seconds;
    // The centre moves in a straight line from `from` to `to`; the swell and fade come from the
    // half sine applied to the output.
    const float centre = from + (to - from) * u;
    const float f = 2 * std::sin(3.14159f * centre / kRate);
    // State-variable filter, band-pass output.
    const float in = noise.Next();
    // The order matters: `low` uses the previous `band`, `high` the new `low`, and `band` the new
    // `high`. The 0.6 is the damping; less of it makes the noise ring more.
    low += f * band;
    const float high = in - low - 0.6f * band;
    band += f * high;
    s[i] = band * std::sin(3.14159f * u);
  }
  Normalise(s, 0.7f);
  return s;
}

// The second tone, a fourth higher, enters 0.05 s late and ends exactly with the buffer.
std::vector<float> Ding() {
  std::vector<float> s = Silence(0.35f);
  Tone(s, 0.0f, 0.35f, 1976, 0.6f, 0.08f, 0.1f);
  Tone(s, 0.05f, 0.30f, 2637, 0.5f, 0.12f, 0.1f);
  Normalise(s, 0.6f);
  return s;
}

std::vector<float> Hit() {
  std::vector<float> s = Silence(0.4f);
  Noise noise{7};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The noise dies away four times as fast as the thump, so it only colours the attack.
    s[i] = std::sin(kTau * (60 + 80 * std::exp(-t * 20)) * t) * std::exp(-t * 10) +
           noise.Next() * 0.5f * std::exp(-t * 40);
  }
  Normalise(s, 0.8f);
  return s;
}

// Notes are semitones from A4, started `step` seconds apart, and overlap when `length` exceeds
// `step`. Four notes with step 0.06 and length 0.2 give 0.44 s: the last starts at 0.18 and ends
// at 0.38, leaving one step of silence.
std::vector<float> Arpeggio(const std::vector<int>& notes, float step, float length, float decay,
                            float peak) {
  std::vector<float> s = Silence(step * static_cast<float>(notes.size()) + length);
  for (std::size_t k = 0; k < notes.size(); ++k) {
    Tone(s, step * static_cast<float>(k), length, Note(notes[k]), 0.5f, decay);
  }
  Normalise(s, peak);
  return s;
}

std::vector<float> Click() {
  std::vector<float> s = Silence(0.06f);
  Tone(s, 0, 0.06f, 1400, 0.6f, 0.012f, 0.5f);
  Normalise(s, 0.5f);
  return s;
}

std::vector<float> Explosion() {
  std::vector<float> s = Silence(0.8f);
  Noise noise{99};
  float low = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A simple low-pass: each sample moves 8 % of the way towards the noise, which leaves a dull
    // rumble.
    low += (noise.Next() - low) * 0.08f;
    s[i] = (low * 3 + std::sin(kTau * 45 * t) * 0.6f) * std::exp(-t * 5) * std::min(1.0f, t * 300);
  }
  Normalise(s, 0.85f);
  return s;
}
}  // namespace

// Each spelling here must match a branch in Make exactly, including case, or the sound comes out
// empty.
const std::vector<std::string>& SoundSynth::Names() {
  static const std::vector<std::string> names = {"backgroud",    "police",  "slide",   "coin",
                                                 "rung",         "Getitem", "Uiclick", "PlayAgian",
                                                 "newhighscore", "destroy", "throw",   "levelcomplete"};
  return names;
}

bool SoundSynth::Loops(std::string_view name) {
  return name == "backgroud" || name == "police";
}

std::vector<float> SoundSynth::Make(std::string_view name) {
  if (name == "backgroud") return Music();
  if (name == "police") return Siren();
  if (name == "slide") return Whoosh(0.2f, 900, 2600, 3);
  if (name == "coin") return Ding();
  if (name == "rung") return Hit();
  if (name == "Getitem") return Arpeggio({3, 7, 10, 15}, 0.06f, 0.2f, 0.1f, 0.6f);
  if (name == "Uiclick") return Click();
  if (name == "PlayAgian") return Arpeggio({-5, 0, 4, 7, 12}, 0.1f, 0.35f, 0.2f, 0.6f);
  if (name == "newhighscore") return Arpeggio({0, 4, 7, 12, 7, 12, 16}, 0.12f, 0.4f, 0.25f, 0.65f);
  if (name == "destroy") return Explosion();
  if (name == "throw") return Whoosh(0.3f, 2200, 500, 11);
  if (name == "levelcomplete") return Arpeggio({0, 4, 7, 12, 16, 19, 24}, 0.1f, 0.6f, 0.3f, 0.65f);
  return {};
}

}  // namespace game
