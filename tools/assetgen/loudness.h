// Loudness as the ear weighs it: the K-weighting of ITU-R BS.1770 (a high shelf
// for the head's effect and a high pass under 40 Hz), then mean square energy in
// LUFS. The asset generator sets its levels with it and the sound checks
// measure with it, so both agree on what "as loud" means.
#pragma once

#include <vector>

// Channels of float samples in -1..1, all of the same length, at `rate` Hz.
using Channels = std::vector<std::vector<float>>;

// The channels through the two K-weighting filters.
Channels kWeighted(const Channels& channels, unsigned rate);

// The loudest 400 ms (the momentary loudness at its maximum, windows every 10 ms), in LUFS.
// A sound shorter than 400 ms is measured as one window padded with silence, so a short
// sound counts as quieter than a long one of the same level, as it sounds.
float loudestMomentary(const Channels& channels, unsigned rate);

// Integrated loudness of samples [first, last), weighted on their own, with the gates of BS.1770
// (400 ms blocks every 100 ms, absolute gate -70 LUFS, relative gate 10 LU under the mean); -inf when silent.
float integratedLoudness(const Channels& channels, unsigned rate, std::size_t first, std::size_t last);
