// Measurements of decoded sound files: level, onset, spectrum, loudness, stereo
// image and loop seam. The sound tests check the generated files with them and
// bralt_soundcheck prints them as a table.
#pragma once

#include <filesystem>
#include <vector>

#include "loudness.h"

// A decoded file: planar channels of floats in -1..1.
struct Decoded {
    unsigned rate = 0;
    Channels channels;
};

// Decodes a WAV or Ogg file with SFML; throws std::runtime_error when it cannot.
Decoded decodeSound(const std::filesystem::path& file);

float durationSeconds(const Decoded& d);
// Level of the largest sample magnitude from `fromSeconds` on, in dBFS (-inf when silent).
float peakDb(const Decoded& d, float fromSeconds = 0);
// Root mean square over the whole file and every channel, in dBFS.
float rmsDb(const Decoded& d);
// Seconds from the start to the first 5 ms window (every 1 ms) whose level is within 6 dB of the loudest window.
float attackSeconds(const Decoded& d);

// Energy spectrum of the whole file (channels summed), zero padded to a power of two.
struct Spectrum {
    float binHz = 0;
    std::vector<double> power;
};
Spectrum spectrumOf(const Decoded& d);
// Spectrum averaged over Hann windows of `size` samples (a power of two) from `fromSeconds` to `toSeconds`.
Spectrum averagedSpectrum(const Decoded& d, std::size_t size, float fromSeconds, float toSeconds);
// Share of the energy between loHz and hiHz when played at `pitch` (which shifts every frequency by it).
double bandShare(const Spectrum& s, float loHz, float hiHz, float pitch = 1);

// The loudest 400 ms in LUFS when played at `volume` on SFML's 0..100 scale.
float loudnessAtVolume(const Decoded& d, float volume);
// Integrated loudness of the stretch fromSeconds..toSeconds, in LUFS.
float stretchLoudness(const Decoded& d, float fromSeconds, float toSeconds);
// Correlation of left and right over the whole file (1: mono).
float stereoCorrelation(const Decoded& d);

// How the end runs into the start when the file loops, beside the joins between `parts` equal
// parts of the file, which run on within the file itself (largest or quietest over channels):
// - a click is a sample that the samples before it do not predict: `seamError` is the largest error
//   of a linear prediction (order 16, fitted on 23 ms either side) over the first 16 samples after
//   the seam, `joinError` the largest at the joins;
// - a gap is a fall in level: `seamLevelDb` is the RMS level of the 50 ms before the seam,
//   `quietestJoinLevelDb` the lowest of the 50 ms before each join.
struct Seam {
    float seamError = 0, joinError = 0;
    float seamLevelDb = 0, quietestJoinLevelDb = 0;
};
Seam loopSeam(const Decoded& d, int parts);
