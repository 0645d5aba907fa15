#include "synth.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <numbers>
#include <stdexcept>

namespace {
constexpr float pi = std::numbers::pi_v<float>;
constexpr float dt = 1.0f / sampleRateF;

// The CRC of an Ogg page (polynomial 0x04C11DB7, most significant bit first, no reflection).
std::uint32_t oggCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The Ogg writer gives each stream a random serial number; a fixed one keeps the file the same on
// every run. Rewrites the serial of every page and its checksum.
void fixOggSerial(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr std::uint32_t serial = 0x4272616C;  // "Bral"
    std::size_t at = 0;
    while (at + 27 <= bytes.size()) {
        if (std::memcmp(&bytes[at], "OggS", 4) != 0) throw std::runtime_error("not an Ogg page in " + file.string());
        const std::size_t segments = bytes[at + 26];
        if (at + 27 + segments > bytes.size()) break;
        std::size_t length = 27 + segments;
        for (std::size_t k = 0; k < segments; ++k) length += bytes[at + 27 + k];
        if (at + length > bytes.size()) throw std::runtime_error("cut Ogg page in " + file.string());
        for (int k = 0; k < 4; ++k) {
            bytes[at + 14 + k] = static_cast<std::uint8_t>(serial >> (8 * k));
            bytes[at + 22 + k] = 0;
        }
        const std::uint32_t crc = oggCrc(&bytes[at], length);
        for (int k = 0; k < 4; ++k) bytes[at + 22 + k] = static_cast<std::uint8_t>(crc >> (8 * k));
        at += length;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
}  // namespace

std::size_t sampleCount(float seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * sampleRateF)); }

Signal silence(float seconds) { return Signal(sampleCount(seconds), 0.0f); }

namespace {

// The Fourier series of each wave, as cosine and sine amplitudes of its harmonics 1..count.
constexpr int maxHarmonics = 256;
struct Partials {
    std::array<double, maxHarmonics + 1> cosine{}, sine{};
    int count = 0;
};

Partials seriesOf(Wave wave) {
    constexpr double piD = std::numbers::pi;
    Partials p;
    p.count = wave == Wave::Sine ? 1 : wave == Wave::Triangle ? 63 : maxHarmonics;  // a triangle's 1/k^2 is inaudible past that
    for (int k = 1; k <= p.count; ++k) {
        const double kd = k;
        const auto pulse = [&](double duty) {  // 1 for the first `duty` of the period, the rest at the level that averages zero
            const double a = 2 / (piD * kd * (1 - duty)), x = piD * kd * duty;
            p.cosine[k] = a * std::sin(x) * std::cos(x);
            p.sine[k] = a * std::sin(x) * std::sin(x);
        };
        switch (wave) {
        case Wave::Sine: p.sine[k] = 1; break;
        case Wave::Triangle: p.cosine[k] = k % 2 ? -8 / (piD * piD * kd * kd) : 0; break;  // -1 at phase 0, 1 at 0.5
        case Wave::Square: p.sine[k] = k % 2 ? 4 / (piD * kd) : 0; break;
        case Wave::Pulse25: pulse(0.25); break;
        case Wave::Pulse12: pulse(0.125); break;
        case Wave::Saw: p.sine[k] = -2 / (piD * kd); break;  // rising from -1 to 1
        }
    }
    return p;
}

const Partials& partialsOf(Wave wave) {
    static const std::array<Partials, 6> table{seriesOf(Wave::Sine), seriesOf(Wave::Triangle), seriesOf(Wave::Square),
                                               seriesOf(Wave::Pulse25), seriesOf(Wave::Pulse12), seriesOf(Wave::Saw)};
    return table[static_cast<std::size_t>(wave)];
}

// Gain of a partial at `hz`: 1 up to a major third under the limit, falling to 0 at the limit.
double partialGain(double hz, double limitHz) { return std::clamp((limitHz - hz) / (0.2 * limitHz), 0.0, 1.0); }

}  // namespace

float waveAt(Wave wave, double phase, float frequency, float limitHz) {
    const Partials& p = partialsOf(wave);
    const double f = std::max(1.0f, std::abs(frequency)), limit = std::min(limitHz, partialLimitHz);
    const int count = std::min(p.count, static_cast<int>(limit / f));
    const double theta = 2 * std::numbers::pi * phase;
    const double c1 = std::cos(theta), s1 = std::sin(theta);
    // cos(k theta) and sin(k theta) by the recurrence x[k] = 2 cos(theta) x[k-1] - x[k-2].
    double cPrev = 1, sPrev = 0, c = c1, s = s1, sum = 0;
    for (int k = 1; k <= count; ++k) {
        sum += partialGain(f * k, limit) * (p.cosine[k] * c + p.sine[k] * s);
        const double cNext = 2 * c1 * c - cPrev, sNext = 2 * c1 * s - sPrev;
        cPrev = c, sPrev = s, c = cNext, s = sNext;
    }
    return static_cast<float>(sum);
}

Signal tone(float seconds, Wave wave, const std::function<float(float)>& frequency,
            const std::function<float(float)>& amplitude) {
    Signal s = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        const float f = frequency(t);
        s[i] = waveAt(wave, phase, f) * amplitude(t);
        phase += f * dt;
        phase -= std::floor(phase);
    }
    return s;
}

Signal noise(float seconds, Rng& rng, const std::function<float(float)>& amplitude) {
    Signal s = silence(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = uniform(rng, -1, 1) * amplitude(static_cast<float>(i) * dt);
    return s;
}

float percussive(float t, float attack, float decay) {
    return (attack > 0 && t < attack ? t / attack : 1.0f) * std::exp(-std::max(0.0f, t - attack) / decay);
}

float glide(float t, float f0, float f1, float seconds) {
    const float u = std::clamp(t / seconds, 0.0f, 1.0f);
    return f0 * std::pow(f1 / f0, u);
}

namespace {

// A state-variable filter in its trapezoidal form: stable and exact in tuning at every frequency,
// so it can be retuned every sample.
struct Svf {
    double ic1 = 0, ic2 = 0;
    struct Out {
        double low, band, high;
    };
    // The pre-warped gain of a cutoff, worked out once for a filter that stays put.
    static double gainOf(double cutoffHz) {
        return std::tan(std::numbers::pi * std::min<double>(cutoffHz, 0.45 * sampleRateF) / sampleRateF);
    }
    Out step(double x, double g, double damping) {
        const double a1 = 1 / (1 + g * (g + damping)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return {v2, v1, x - damping * v1 - v2};
    }
};

// The quality factors of the second-order sections of a Butterworth filter of this order.
std::vector<double> butterworthQs(int order) {
    switch (order) {
    case 2: return {0.7071067811865476};
    case 4: return {0.5411961001461970, 1.3065629648763766};
    case 6: return {0.5176380902050415, 0.7071067811865476, 1.9318516525781366};
    }
    throw std::logic_error("Butterworth order must be 2, 4 or 6");
}

enum class Pass { Low, High };

void butterworth(Signal& s, float cutoffHz, int order, Pass pass, bool looping) {
    const double g = Svf::gainOf(cutoffHz);
    for (const double q : butterworthQs(order)) {
        Svf f;
        const auto out = [&](double x) {
            const Svf::Out o = f.step(x, g, 1 / q);
            return pass == Pass::Low ? o.low : o.high;
        };
        if (looping)  // settle on the last second first: the filter forgets long before that
            for (std::size_t i = s.size() - std::min(s.size(), sampleCount(1)); i < s.size(); ++i) out(s[i]);
        for (float& x : s) x = static_cast<float>(out(x));
    }
}

}  // namespace

void lowPass(Signal& s, float cutoffHz, int order, bool looping) { butterworth(s, cutoffHz, order, Pass::Low, looping); }

void highPass(Signal& s, float cutoffHz, int order) { butterworth(s, cutoffHz, order, Pass::High, false); }

void bandPass(Signal& s, const std::function<float(float)>& centreHz, float q) {
    for (int section = 0; section < 2; ++section) {
        Svf f;
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<float>(f.step(s[i], Svf::gainOf(centreHz(static_cast<float>(i) * dt)), 1 / q).band / q);
    }
}

void mixInto(Signal& dst, const Signal& src, float at, float gain, bool wrap) {
    const std::size_t offset = sampleCount(at);
    if (wrap) {
        for (std::size_t i = 0; i < src.size(); ++i) dst[(offset + i) % dst.size()] += src[i] * gain;
        return;
    }
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void fadeEnds(Signal& s, float fadeInSeconds, float fadeOutSeconds) {
    const std::size_t in = std::min(s.size(), sampleCount(fadeInSeconds));
    const std::size_t out = std::min(s.size(), sampleCount(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(out);
        s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(pi * t);
    }
}

float peakOf(const Signal& s) {
    float p = 0;
    for (const float x : s) p = std::max(p, std::abs(x));
    return p;
}

void scale(Signal& s, float gain) {
    for (float& x : s) x *= gain;
}

void limitPeaks(Signal& s, float ceiling, float releaseSeconds) {
    const std::size_t n = s.size(), reach = sampleCount(0.001f);
    std::vector<float> needed(n), held(n);
    for (std::size_t i = 0; i < n; ++i) needed[i] = std::min(1.0f, ceiling / std::max(1e-9f, std::abs(s[i])));
    // The least gain within reach on either side (a queue of the candidates, least first), then its
    // average over the same reach: the average at a peak only takes values no larger than the peak's
    // own need, and it changes gradually.
    std::deque<std::size_t> least;
    for (std::size_t i = 0, next = 0; i < n; ++i) {
        for (; next < n && next <= i + reach; ++next) {
            while (!least.empty() && needed[least.back()] >= needed[next]) least.pop_back();
            least.push_back(next);
        }
        while (least.front() + reach < i) least.pop_front();
        held[i] = needed[least.front()];
    }
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sums[i + 1] = sums[i] + held[i];
    const float recover = 1 - std::exp(-dt / releaseSeconds);
    float g = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t first = i < reach ? 0 : i - reach, last = std::min(n, i + reach + 1);
        const auto average = static_cast<float>((sums[last] - sums[first]) / static_cast<double>(last - first));
        g = std::min({needed[i], average, g + (1 - g) * recover});
        s[i] *= g;
    }
}

float noteFrequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12); }

namespace {

// One period of the wave at `frequency` with its partials under `limitHz`, at periodSamples points
// and the first once more at the end, made once for every wave, pitch and limit. Read with linear
// interpolation it stays band-limited: the interpolation's images lie about 100 dB down.
constexpr std::size_t periodSamples = 4096;
const std::vector<float>& periodOf(Wave wave, float frequency, float limitHz) {
    static std::map<std::tuple<Wave, float, float>, std::vector<float>> made;
    const auto [it, isNew] = made.try_emplace({wave, frequency, limitHz});
    if (isNew) {
        it->second.resize(periodSamples + 1);
        for (std::size_t i = 0; i < periodSamples; ++i)
            it->second[i] = waveAt(wave, static_cast<double>(i) / periodSamples, frequency, limitHz);
        it->second.back() = it->second.front();
    }
    return it->second;
}

}  // namespace

void addNote(Signal& out, Wave wave, float frequency, float start, float duration, float gain, const NoteShape& shape,
             bool wrap) {
    const std::size_t first = sampleCount(start);
    const std::size_t length = sampleCount(duration + shape.release);
    const float held = duration;
    const std::vector<float>& period = periodOf(wave, frequency, shape.partialLimit);
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) * dt;
        float level = t < shape.attack ? t / shape.attack
                                       : shape.sustain + (1 - shape.sustain) * std::exp(-(t - shape.attack) / shape.decay);
        if (t > held) level *= std::max(0.0f, 1 - (t - held) / shape.release);
        const float wobble = shape.vibrato > 0 && t > 0.12f
                                 ? std::pow(2.0f, shape.vibrato * std::sin(2 * pi * 5.5f * (t - 0.12f)) / 12)
                                 : 1.0f;
        std::size_t at = first + i;
        if (wrap) at %= out.size();
        else if (at >= out.size()) out.resize(at + 1, 0.0f);
        const double x = phase * periodSamples;
        const auto k = static_cast<std::size_t>(x);
        const double u = x - static_cast<double>(k);
        out[at] += static_cast<float>((1 - u) * period[k] + u * period[k + 1]) * level * gain;
        phase += frequency * wobble * dt;
        phase -= std::floor(phase);
    }
}

void writeSound(const Signal& samples, unsigned channels, const std::filesystem::path& file) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    const std::vector<sf::SoundChannel> map = channels == 1
        ? std::vector<sf::SoundChannel>{sf::SoundChannel::Mono}
        : std::vector<sf::SoundChannel>{sf::SoundChannel::FrontLeft, sf::SoundChannel::FrontRight};
    sf::OutputSoundFile out;
    if (!out.openFromFile(file, sampleRate, channels, map)) throw std::runtime_error("cannot write " + file.string());
    out.write(pcm.data(), pcm.size());
    out.close();
    if (file.extension() == ".ogg") fixOggSerial(file);
}
