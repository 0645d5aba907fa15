/*
 * Measures how loud sound is by filtering each channel, averaging the squared samples over 400 ms
 * windows and turning the result into LUFS. Both measuring functions go through kWeighted and
 * blockPower; one keeps the loudest window, the other averages the windows that pass its gates.
 * Work stays in linear power until lufs converts it, since decibel values cannot be averaged as
 * energy.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Coefficients are already divided by a0, which is therefore not stored.
struct Biquad {
    double b0, b1, b2, a1, a2;
};

// Filters in place, starting from silence on each call, so no channel affects another.
void run(const Biquad& f, std::vector<float>& x) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : x) {
        const double y = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        // The older values must move first, and v must still hold the input here.
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        v = static_cast<float>(y);
    }
}

// The two stages from their analogue prototypes, so that any sample rate gets the curve of the standard.
Biquad headShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // Needs a rate above twice f0, as the tangent blows up at half the rate. At 48 kHz k is about
    // 0.1105.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad lowCut(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset is removed entirely.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

float lufs(double meanSquare) {
    return meanSquare > 0 ? static_cast<float>(-0.691 + 10 * std::log10(meanSquare)) : -std::numeric_limits<float>::infinity();
}

// Sum over the channels of the mean square of samples [first, first + length), counting samples past the end as silence.
double blockPower(const Channels& weighted, std::size_t first, std::size_t length) {
    double sum = 0;
    for (const std::vector<float>& c : weighted) {
        const std::size_t end = std::min(c.size(), first + length);
        for (std::size_t i = first; i < end; ++i) sum += double{c[i]} * c[i];
    }
    // Dividing by the full length makes missing samples count: 100 ms of sound in a 400 ms block
    // reads about 6 LU lower.
    return sum / static_cast<double>(length);
}

}  // namespace

Channels kWeighted(const Channels& channels, unsigned rate) {
    Channels out = channels;
    for (std::vector<float>& c : out) {
        run(headShelf(rate), c);
        run(lowCut(rate), c);
    }
    return out;
}

float loudestMomentary(const Channels& channels, unsigned rate) {
    const Channels weighted = kWeighted(channels, rate);
    const std::size_t window = rate * 4 / 10, hop = rate / 100;
    const std::size_t length = weighted.empty() ? 0 : weighted[0].size();
    double loudest = 0;
    // With 20000 samples at 48 kHz, windows of 19200 start at 0 and 480; the next would overrun.
    for (std::size_t first = 0; first == 0 || first + window <= length; first += hop)
        loudest = std::max(loudest, blockPower(weighted, first, window));
    return lufs(loudest);
}

float integratedLoudness(const Channels& channels, unsigned rate, std::size_t first, std::size_t last) {
    // Cut before weighting, so sound before first cannot ring into the result. first must not
    // exceed last.
    Channels stretch;
    for (const std::vector<float>& c : channels)
        stretch.emplace_back(c.begin() + static_cast<std::ptrdiff_t>(std::min(first, c.size())),
                             c.begin() + static_cast<std::ptrdiff_t>(std::min(last, c.size())));
    const Channels weighted = kWeighted(stretch, rate);
    const std::size_t block = rate * 4 / 10, hop = rate / 10, length = weighted.empty() ? 0 : weighted[0].size();
    std::vector<double> powers;
    for (std::size_t at = 0; at + block <= length; at += hop) powers.push_back(blockPower(weighted, at, block));
    const auto gatedMean = [&](float gate) {
        double sum = 0;
        std::size_t n = 0;
        for (const double p : powers)
            if (lufs(p) > gate) sum += p, ++n;
        return n == 0 ? 0.0 : sum / static_cast<double>(n);
    };
    const double absolute = gatedMean(-70);
    // Blocks at -20, -20 and -50 LUFS average about -21.8, so the gate is -31.8 and the result
    // -20.
    return lufs(gatedMean(lufs(absolute) - 10));
}
