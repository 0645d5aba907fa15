/*
 * Turns decoded sound files into figures for level, onset, spectrum, loudness, stereo image and
 * loop seam. Decoding splits the interleaved samples into one float vector per channel, and the
 * measurements read that structure without changing it. Both kinds of spectrum go through the same
 * FFT helper, which adds up power over channels and frames, and band shares are then taken
 * relative to the total. Loudness is delegated to the functions of loudness.h, while the seam
 * check fits a linear predictor around each point and looks for samples it fails to foresee.
 */
#include "soundcheck.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

float toDb(double amplitude) {
    return amplitude > 0 ? static_cast<float>(20 * std::log10(amplitude)) : -std::numeric_limits<float>::infinity();
}

// Samples per channel, not in total. The first channel speaks for all, which holds because
// decodeSound gives every channel the same size.
std::size_t length(const Decoded& d) { return d.channels.empty() ? 0 : d.channels[0].size(); }

// In-place radix-2 FFT of re + i im; the size is a power of two. Plain arrays and a table of
// twiddles keep it quick in unoptimised sanitizer builds too.
void fft(std::vector<double>& re, std::vector<double>& im) {
    const std::size_t n = re.size();
    // Reorders the input by bit-reversed index, which lets the butterflies below work in place. j
    // counts upwards with the carry running from the top bit down: for n = 8 it takes the values
    // 4, 2, 6, 1, 5, 3, 7. The test i < j swaps each pair once; without it the second visit would
    // undo the swap.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(re[i], re[j]), std::swap(im[i], im[j]);
    }
    std::vector<double> cosines(n / 2), sines(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
        cosines[k] = std::cos(2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
        sines[k] = -std::sin(2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    }
    // Merges transforms of half the length into transforms of length len. One table serves every
    // stage, because the twiddles for len are every (n / len)-th entry of the table for n.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t half = len / 2, stride = n / len;
        for (std::size_t i = 0; i < n; i += len)
            for (std::size_t k = 0; k < half; ++k) {
                const double wr = cosines[k * stride], wi = sines[k * stride];
                const std::size_t a = i + k, b = a + half;
                const double vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
                re[b] = re[a] - vr, im[b] = im[a] - vi;
                re[a] += vr, im[a] += vi;
            }
    }
}

// Adds the power of frame [first, first + size) of every channel, times `window`, into `power`.
void addFramePower(const Decoded& d, std::size_t first, const std::vector<double>& window, std::vector<double>& power) {
    const std::size_t size = window.size();
    for (const std::vector<float>& c : d.channels) {
        std::vector<double> re(size, 0.0), im(size, 0.0);
        // A frame that runs past the end of the channel keeps zeros there, which is how spectrumOf
        // gets its padding.
        for (std::size_t i = 0; i < size && first + i < c.size(); ++i) re[i] = c[first + i] * window[i];
        fft(re, im);
        // The input is real, so each bin between the ends has a mirror image of equal power at the
        // negative frequency and counts twice. Bin 0 and the bin at half the sample rate have no
        // mirror.
        for (std::size_t k = 0; k <= size / 2; ++k) power[k] += (re[k] * re[k] + im[k] * im[k]) * (k == 0 || k == size / 2 ? 1 : 2);
    }
}

constexpr std::size_t predictionReach = 1024, predictionOrder = 16;

// Coefficients a[0] = 1, a[1..order] of the linear predictor that minimises the error
// sum a[k] x[i - k] over the window (autocorrelation method, Levinson-Durbin recursion).
std::vector<double> predictor(const std::vector<double>& x, std::size_t order) {
    std::vector<double> r(order + 1, 0.0);
    for (std::size_t k = 0; k <= order; ++k)
        for (std::size_t i = 0; i + k < x.size(); ++i) r[k] += x[i] * x[i + k];
    r[0] = r[0] * (1 + 1e-9) + 1e-12;  // a whisper of noise keeps silence solvable
    std::vector<double> a(order + 1, 0.0);
    a[0] = 1;
    double error = r[0];
    // Each round extends the predictor from order i - 1 to order i, using the coefficient k that
    // cancels the remaining correlation at lag i. With r = 1, 0.5 the first round gives k = -0.5,
    // so a[1] = -0.5 and the error falls to 0.75. The update goes into a copy because it reads
    // a[j] and a[i - j] from the previous round.
    for (std::size_t i = 1; i <= order; ++i) {
        double acc = r[i];
        for (std::size_t j = 1; j < i; ++j) acc += a[j] * r[i - j];
        const double k = -acc / error;
        std::vector<double> next = a;
        for (std::size_t j = 1; j < i; ++j) next[j] = a[j] + k * a[i - j];
        next[i] = k;
        a = next;
        error *= 1 - k * k;
    }
    return a;
}

// The largest prediction error over the first predictionOrder samples from `at`, the window wrapping round the end.
float predictionErrorAt(const std::vector<float>& c, std::size_t at) {
    std::vector<double> window(2 * predictionReach);
    // Adding c.size() before subtracting keeps the unsigned index from going below zero, given at
    // least predictionReach samples. For at = 0 and 100000 samples, the window starts at sample
    // 98976 and reaches sample 0 in its middle, just as a loop plays.
    for (std::size_t i = 0; i < window.size(); ++i) window[i] = c[(at + c.size() - predictionReach + i) % c.size()];
    const std::vector<double> a = predictor(window, predictionOrder);
    double largest = 0;
    for (std::size_t i = predictionReach; i < predictionReach + predictionOrder; ++i) {
        double e = 0;
        for (std::size_t k = 0; k <= predictionOrder; ++k) e += a[k] * window[i - k];
        largest = std::max(largest, std::abs(e));
    }
    return static_cast<float>(largest);
}

}  // namespace

Decoded decodeSound(const std::filesystem::path& file) {
    sf::InputSoundFile in;
    if (!in.openFromFile(file)) throw std::runtime_error("cannot open " + file.string());
    std::vector<std::int16_t> samples(in.getSampleCount());
    // Keeps just the samples that were really read, in case the decoder delivers fewer than
    // announced.
    samples.resize(in.read(samples.data(), samples.size()));
    Decoded d;
    d.rate = in.getSampleRate();
    const unsigned n = in.getChannelCount();
    d.channels.assign(n, std::vector<float>(samples.size() / n));
    // Sample i belongs to channel i % n at position i / n. Rounding the limit down to a multiple
    // of n drops an incomplete last frame, which would otherwise write past the end of a channel.
    for (std::size_t i = 0; i < samples.size() / n * n; ++i) d.channels[i % n][i / n] = static_cast<float>(samples[i]) / 32768.0f;
    return d;
}

float durationSeconds(const Decoded& d) { return static_cast<float>(length(d)) / static_cast<float>(d.rate); }

float peakDb(const Decoded& d, float fromSeconds) {
    float peak = 0;
    const auto first = static_cast<std::size_t>(std::max(0.0f, fromSeconds) * static_cast<float>(d.rate));
    for (const std::vector<float>& c : d.channels)
        for (std::size_t i = first; i < c.size(); ++i) peak = std::max(peak, std::abs(c[i]));
    return toDb(peak);
}

float rmsDb(const Decoded& d) {
    double sum = 0;
    for (const std::vector<float>& c : d.channels)
        for (const float x : c) sum += double{x} * x;
    // The divisor of at least 1 makes an empty file come out as -inf instead of dividing zero by
    // zero.
    return toDb(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, length(d) * d.channels.size()))));
}

float attackSeconds(const Decoded& d) {
    const std::size_t window = d.rate / 200, hop = d.rate / 1000, n = length(d);
    std::vector<double> levels;
    // The condition first == 0 admits one window even when the sound is shorter than 5 ms, so
    // levels is never empty and max_element has something to point at.
    for (std::size_t first = 0; first == 0 || first + window <= n; first += hop) {
        double sum = 0;
        for (const std::vector<float>& c : d.channels)
            for (std::size_t i = first; i < std::min(n, first + window); ++i) sum += double{c[i]} * c[i];
        levels.push_back(sum);
    }
    const double loudest = *std::max_element(levels.begin(), levels.end());
    // The levels are sums of squares, so 6 dB is a factor of 10^-0.6, about 0.25. In a silent file
    // the threshold is 0 and the first window meets it, giving an attack of 0.
    const double within6Db = loudest * std::pow(10.0, -6.0 / 10);
    const auto first = std::find_if(levels.begin(), levels.end(), [&](double l) { return l >= within6Db; });
    return static_cast<float>(first - levels.begin()) * static_cast<float>(hop) / static_cast<float>(d.rate);
}

Spectrum spectrumOf(const Decoded& d) {
    std::size_t size = 1;
    while (size < length(d)) size <<= 1;
    Spectrum s{static_cast<float>(d.rate) / static_cast<float>(size), std::vector<double>(size / 2 + 1, 0.0)};
    addFramePower(d, 0, std::vector<double>(size, 1.0), s.power);
    return s;
}

Spectrum averagedSpectrum(const Decoded& d, std::size_t size, float fromSeconds, float toSeconds) {
    std::vector<double> hann(size);
    for (std::size_t i = 0; i < size; ++i)
        hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size));
    Spectrum s{static_cast<float>(d.rate) / static_cast<float>(size), std::vector<double>(size / 2 + 1, 0.0)};
    const auto first = static_cast<std::size_t>(std::max(0.0f, fromSeconds) * static_cast<float>(d.rate));
    const std::size_t last = std::min(length(d), static_cast<std::size_t>(toSeconds * static_cast<float>(d.rate)));
    // Frames overlap by half, so samples faded out at the edge of one lie near the middle of the
    // next. The power is a sum, not divided by the number of frames, so only ratios such as those
    // of bandShare are comparable between stretches.
    for (std::size_t at = first; at + size <= last; at += size / 2) addFramePower(d, at, hann, s.power);
    return s;
}

double bandShare(const Spectrum& s, float loHz, float hiHz, float pitch) {
    double band = 0, total = 0;
    for (std::size_t k = 0; k < s.power.size(); ++k) {
        // Playing at a higher pitch moves the bin up: 6700 Hz at pitch 1.2 is heard at 8040 Hz.
        const float heard = static_cast<float>(k) * s.binHz * pitch;
        total += s.power[k];
        if (heard >= loHz && heard < hiHz) band += s.power[k];
    }
    return total > 0 ? band / total : 0;
}

float loudnessAtVolume(const Decoded& d, float volume) {
    return loudestMomentary(d.channels, d.rate) + 20 * std::log10(volume / 100);
}

float stretchLoudness(const Decoded& d, float fromSeconds, float toSeconds) {
    const auto at = [&](float t) { return std::min(length(d), static_cast<std::size_t>(std::max(0.0f, t) * static_cast<float>(d.rate))); };
    return integratedLoudness(d.channels, d.rate, at(fromSeconds), at(toSeconds));
}

float stereoCorrelation(const Decoded& d) {
    // Mono and, further down, a silent side count as fully correlated, which avoids dividing by
    // zero. Channels beyond the second are ignored.
    if (d.channels.size() < 2) return 1;
    double lr = 0, ll = 0, rr = 0;
    for (std::size_t i = 0; i < length(d); ++i) {
        const double l = d.channels[0][i], r = d.channels[1][i];
        lr += l * r, ll += l * l, rr += r * r;
    }
    return ll > 0 && rr > 0 ? static_cast<float>(lr / std::sqrt(ll * rr)) : 1;
}

Seam loopSeam(const Decoded& d, int parts) {
    // Errors start at 0 and levels at infinity, ready for the max and min below. A file too short
    // for the prediction window, or fewer than two parts, returns these start values unmeasured.
    Seam seam{0, 0, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    const std::size_t n = length(d), before = d.rate / 20;
    if (n < 2 * predictionReach || parts < 2) return seam;
    const auto levelBefore = [&](const std::vector<float>& c, std::size_t at) {
        double sum = 0;
        for (std::size_t i = at - before; i < at; ++i) sum += double{c[i]} * c[i];
        return toDb(std::sqrt(sum / static_cast<double>(before)));
    };
    for (const std::vector<float>& c : d.channels) {
        // Position 0 with its wrapped window is the seam itself, whereas the level before it is
        // taken from the end of the channel, at n.
        seam.seamError = std::max(seam.seamError, predictionErrorAt(c, 0));
        seam.seamLevelDb = std::min(seam.seamLevelDb, levelBefore(c, n));
        for (int k = 1; k < parts; ++k) {
            const std::size_t join = n * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
            seam.joinError = std::max(seam.joinError, predictionErrorAt(c, join));
            seam.quietestJoinLevelDb = std::min(seam.quietestJoinLevelDb, levelBefore(c, join));
        }
    }
    return seam;
}
