// A small sound synthesiser: signals are float samples at 44.1 kHz in -1..1,
// built from band-limited oscillators, noise, envelopes and steep filters, then
// written as 16-bit WAV or Ogg Vorbis files.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "rng.h"

inline constexpr unsigned sampleRate = 44100;
inline constexpr float sampleRateF = 44100.0f;

// Oscillators make no partial at or above this frequency (partials fade out over the major third
// below it), so nothing folds back under the Nyquist frequency and the top stays free of fizz.
inline constexpr float partialLimitHz = 16000;

using Signal = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Pulse25, Pulse12, Saw };

// Samples in `seconds` of sound (rounded to whole samples).
std::size_t sampleCount(float seconds);
Signal silence(float seconds);

// The wave at phase 0..1 played at `frequency` Hz, between about -1 and 1 and averaging zero: the
// sum of its harmonics below `limitHz`, at most partialLimitHz (additive synthesis, so the wave is
// band-limited; a lower limit gives a darker tone and costs less).
float waveAt(Wave wave, double phase, float frequency, float limitHz = partialLimitHz);

// A tone whose frequency (Hz) and amplitude follow functions of time in seconds.
Signal tone(float seconds, Wave wave, const std::function<float(float)>& frequency,
            const std::function<float(float)>& amplitude);
// White noise whose amplitude follows a function of time.
Signal noise(float seconds, Rng& rng, const std::function<float(float)>& amplitude);

// Amplitude shapes of time t: a linear rise over `attack`, then an exponential fall with time constant `decay`.
float percussive(float t, float attack, float decay);
// Frequency moving exponentially from f0 to f1 over `seconds`, then staying at f1.
float glide(float t, float f0, float f1, float seconds);

// Butterworth filters applied in place, of `order` 2, 4 or 6 (12, 24 or 36 dB an octave).
// A looping filter starts from the state its end leaves, so a seamless loop stays seamless.
void lowPass(Signal& s, float cutoffHz, int order = 4, bool looping = false);
void highPass(Signal& s, float cutoffHz, int order = 4);
// A band pass of unit gain at its centre, which may move with time; `q` about 0.5..10.
// Two sections in a row, so the skirts fall by 12 dB an octave.
void bandPass(Signal& s, const std::function<float(float)>& centreHz, float q);

// Adds src times gain into dst starting at `at` seconds; dst grows when needed, or with `wrap`
// what passes its end comes in again at its start.
void mixInto(Signal& dst, const Signal& src, float at, float gain = 1, bool wrap = false);
// Short fades at both ends against clicks.
void fadeEnds(Signal& s, float fadeInSeconds, float fadeOutSeconds);
// Largest sample magnitude.
float peakOf(const Signal& s);
// Scales the signal by `gain`.
void scale(Signal& s, float gain);
// A look-ahead peak limiter: turns the gain down smoothly around every sample that would pass
// `ceiling` (over a millisecond before it, recovering over `releaseSeconds`), so no sample does.
void limitPeaks(Signal& s, float ceiling, float releaseSeconds = 0.03f);

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float noteFrequency(float midiNote);

// One synthesised note: `wave` at `frequency` (one band-limited period, made once per pitch and
// replayed), shaped by a short attack, a decay towards `sustain` and a release at the end; vibrato
// (semitones) sets in after a moment. Added into out at `start`
// seconds, wrapping round to the beginning when `wrap` is set (for seamless loops).
struct NoteShape {
    float attack = 0.004f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.03f;
    float vibrato = 0;
    float partialLimit = partialLimitHz;  // Hz; see waveAt
};
void addNote(Signal& out, Wave wave, float frequency, float start, float duration, float gain, const NoteShape& shape,
             bool wrap);

// Writes mono samples (one channel) or interleaved stereo samples (two channels) as 16-bit
// sound at 44.1 kHz, the format chosen by the file's extension; throws std::runtime_error on failure.
void writeSound(const Signal& samples, unsigned channels, const std::filesystem::path& file);
