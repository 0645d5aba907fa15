#include "synth.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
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

float waveAt(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * pi * phase);
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    // Narrow pulses are shifted to average zero, so notes start and stop without a thump.
    case Wave::Pulse25: return phase < 0.25f ? 1.0f : -1.0f / 3;
    case Wave::Pulse12: return phase < 0.125f ? 1.0f : -1.0f / 7;
    case Wave::Saw: return 2 * phase - 1;
    }
    return 0;
}

Signal tone(float seconds, Wave wave, const std::function<float(float)>& frequency,
            const std::function<float(float)>& amplitude) {
    Signal s = silence(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        s[i] = waveAt(wave, phase) * amplitude(t);
        phase += frequency(t) * dt;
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

void lowPass(Signal& s, float cutoffHz, bool looping) {
    const float a = 1 - std::exp(-2 * pi * cutoffHz * dt);
    float y = 0;
    if (looping)  // settle on the tail first; the filter forgets within a few hundred samples
        for (std::size_t i = s.size() - std::min<std::size_t>(s.size(), 4096); i < s.size(); ++i) y += a * (s[i] - y);
    for (float& x : s) x = y += a * (x - y);
}

void highPass(Signal& s, float cutoffHz) {
    const float a = std::exp(-2 * pi * cutoffHz * dt);
    float prevIn = 0, prevOut = 0;
    for (float& x : s) {
        const float out = a * (prevOut + x - prevIn);
        prevIn = x;
        x = prevOut = out;
    }
}

void bandPass(Signal& s, const std::function<float(float)>& centreHz, float q) {
    // A state-variable filter: its band output, retuned every sample.
    float low = 0, band = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float f = 2 * std::sin(pi * std::min(centreHz(static_cast<float>(i) * dt), sampleRateF / 6) * dt);
        const float high = s[i] - low - band / q;
        band += f * high;
        low += f * band;
        s[i] = band;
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

void normalise(Signal& s, float peak) {
    float p = 0;
    for (const float x : s) p = std::max(p, std::abs(x));
    if (p <= 0) return;
    for (float& x : s) x *= peak / p;
}

float noteFrequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12); }

void addNote(Signal& out, Wave wave, float frequency, float start, float duration, float gain, const NoteShape& shape,
             bool wrap) {
    const std::size_t first = sampleCount(start);
    const std::size_t length = sampleCount(duration + shape.release);
    const float held = duration;
    float phase = 0;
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
        out[at] += waveAt(wave, phase) * level * gain;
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
