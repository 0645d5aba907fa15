// The sound effects, one synthesis recipe per file of the game's sound table.
#include "sounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/asset_tables.h"
#include "output.h"
#include "synth.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float effectPeak = 0.85f;

// Rising "boing": a sine sweeping up with a quick wobble, fading as it climbs.
Signal jump() {
    return tone(0.24f, Wave::Sine,
                [](float t) { return glide(t, 170, 640, 0.2f) * (1 + 0.04f * std::sin(2 * pi * 28 * t)); },
                [](float t) { return percussive(t, 0.005f, 0.09f); });
}

// A tiny bright pickup blip: two quick high notes.
Signal pickup() {
    Signal s;
    const NoteShape blip{.attack = 0.002f, .decay = 0.02f, .sustain = 0.3f, .release = 0.02f};
    addNote(s, Wave::Square, noteFrequency(88), 0, 0.035f, 0.5f, blip, false);  // E6
    addNote(s, Wave::Square, noteFrequency(95), 0.04f, 0.04f, 0.5f, blip, false);  // B6
    lowPass(s, 7000);
    return s;
}

// A dry UI click: a filtered tick of noise over a short high ping.
Signal click() {
    Rng rng = seeded(11);
    Signal s = noise(0.05f, rng, [](float t) { return percussive(t, 0.0005f, 0.004f); });
    highPass(s, 1500);
    mixInto(s, tone(0.05f, Wave::Sine, [](float) { return 1900.0f; }, [](float t) { return percussive(t, 0.0005f, 0.01f); }), 0,
            0.6f);
    return s;
}

// A bright rising arpeggio that rings out.
Signal levelUp() {
    Signal s;
    constexpr std::array<float, 6> notes{72, 76, 79, 84, 88, 91};  // C5 E5 G5 C6 E6 G6
    const NoteShape shape{.attack = 0.003f, .decay = 0.06f, .sustain = 0.5f, .release = 0.08f};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float start = 0.075f * static_cast<float>(i);
        const float length = i + 1 == notes.size() ? 0.3f : 0.07f;
        addNote(s, Wave::Pulse25, noteFrequency(notes[i]), start, length, 0.4f, shape, false);
        addNote(s, Wave::Triangle, noteFrequency(notes[i] - 12), start, length, 0.3f, shape, false);
        addNote(s, Wave::Pulse12, noteFrequency(notes[i] + 12), start + 0.12f, length, 0.1f, shape, false);  // echo
    }
    lowPass(s, 9000);
    fadeEnds(s, 0.001f, 0.15f);
    return s;
}

// The boss blows up: a deep boom, a roaring burst of noise that darkens, metal debris.
Signal bossDead() {
    Rng rng = seeded(5);
    Signal roar = noise(1.5f, rng, [](float t) { return percussive(t, 0.004f, 0.35f); });
    lowPass(roar, 1800);
    lowPass(roar, 900);
    Signal s = roar;
    mixInto(s, tone(1.2f, Wave::Sine, [](float t) { return glide(t, 110, 28, 0.6f); },
                    [](float t) { return percussive(t, 0.002f, 0.3f); }),
            0, 1.2f);
    Signal crash = noise(0.9f, rng, [](float t) { return percussive(t, 0.001f, 0.18f); });
    bandPass(crash, [](float) { return 3200.0f; }, 2.5f);
    mixInto(s, crash, 0.02f, 1.5f);
    for (int k = 0; k < 7; ++k) {  // pieces clattering down
        const float at = 0.25f + uniform(rng, 0, 0.9f);
        const float f = uniform(rng, 900, 2600);
        mixInto(s, tone(0.12f, Wave::Sine, [f](float) { return f; }, [](float t) { return percussive(t, 0.001f, 0.025f); }),
                at, 0.25f);
    }
    fadeEnds(s, 0.001f, 0.3f);
    return s;
}

// A heavy thud with the car's horn blaring over it.
Signal bossHit() {
    Signal s = tone(0.45f, Wave::Square, [](float) { return 415.0f; }, [](float t) { return percussive(t, 0.01f, 0.5f); });
    mixInto(s, tone(0.45f, Wave::Square, [](float) { return 523.0f; }, [](float t) { return percussive(t, 0.01f, 0.5f); }), 0);
    lowPass(s, 2200);
    mixInto(s, tone(0.3f, Wave::Sine, [](float t) { return glide(t, 120, 40, 0.15f); },
                    [](float t) { return percussive(t, 0.001f, 0.09f); }),
            0, 2.2f);
    fadeEnds(s, 0.001f, 0.06f);
    return s;
}

// A short "oof": a falling buzzy voice with a slap at the start.
Signal hurt() {
    Rng rng = seeded(7);
    Signal s = tone(0.24f, Wave::Saw, [](float t) { return glide(t, 260, 120, 0.2f); },
                    [](float t) { return percussive(t, 0.01f, 0.09f); });
    bandPass(s, [](float t) { return 900 - 1500 * t; }, 1.5f);
    Signal slap = noise(0.05f, rng, [](float t) { return percussive(t, 0.0005f, 0.012f); });
    lowPass(slap, 3000);
    mixInto(s, slap, 0, 1.2f);
    return s;
}

// An electric zap: a sharp crack, then a jittering buzz dying away.
Signal lightning() {
    Rng rng = seeded(9);
    Signal crack = noise(0.7f, rng, [](float t) { return percussive(t, 0.0005f, 0.06f); });
    highPass(crack, 2000);
    Rng jitter = seeded(19);
    float wobble = 0;
    Signal buzz = tone(0.7f, Wave::Saw,
                       [&](float) {
                           wobble += uniform(jitter, -1, 1) * 0.02f;
                           wobble *= 0.995f;
                           return 95 * (1 + wobble);
                       },
                       [](float t) { return percussive(t, 0.002f, 0.18f) * (0.6f + 0.4f * std::sin(2 * pi * 37 * t)); });
    lowPass(buzz, 3000);
    Signal s = crack;
    mixInto(s, buzz, 0, 0.8f);
    fadeEnds(s, 0.0005f, 0.08f);
    return s;
}

// A whoosh: noise through a band that sweeps up and back down, swelling and fading.
Signal whoosh(float seconds, float lowHz, float highHz, std::uint32_t seed) {
    Rng rng = seeded(seed);
    Signal s = noise(seconds, rng, [seconds](float t) { return std::pow(std::sin(pi * t / seconds), 2.0f); });
    bandPass(s, [=](float t) { return lowHz + (highHz - lowHz) * std::sin(pi * t / seconds); }, 1.8f);
    return s;
}

Signal scarf() { return whoosh(0.34f, 350, 1900, 21); }
Signal pencil() { return whoosh(0.14f, 2500, 6500, 23); }

// A cork pop and a glassy clink.
Signal beer() {
    Rng rng = seeded(25);
    Signal s = tone(0.04f, Wave::Sine, [](float t) { return glide(t, 420, 160, 0.03f); },
                    [](float t) { return percussive(t, 0.001f, 0.012f); });
    Signal puff = noise(0.03f, rng, [](float t) { return percussive(t, 0.0005f, 0.006f); });
    lowPass(puff, 2500);
    mixInto(s, puff, 0, 0.6f);
    for (const float f : {2790.0f, 4160.0f, 5630.0f})
        mixInto(s, tone(0.26f, Wave::Sine, [f](float) { return f; }, [](float t) { return percussive(t, 0.001f, 0.06f); }),
                0.06f, 0.35f);
    return s;
}

// A chair tumbling: a whoosh with wooden knocks.
Signal chair() {
    Signal s = whoosh(0.42f, 250, 1100, 27);
    Rng rng = seeded(29);
    for (int k = 0; k < 4; ++k) {
        const float at = 0.04f + 0.09f * static_cast<float>(k) + uniform(rng, 0, 0.03f);
        const float f = uniform(rng, 520, 900);
        Signal knock = tone(0.08f, Wave::Triangle, [f](float) { return f; }, [](float t) { return percussive(t, 0.0005f, 0.018f); });
        mixInto(knock, noise(0.02f, rng, [](float t) { return percussive(t, 0.0002f, 0.004f); }), 0, 0.5f);
        mixInto(s, knock, at, 0.9f);
    }
    return s;
}

// A spinning banana: a whirring band of noise pulsing with the spin.
Signal banana() {
    Rng rng = seeded(31);
    Signal s = noise(0.5f, rng, [](float t) {
        return std::sin(pi * t / 0.5f) * (0.55f + 0.45f * std::sin(2 * pi * 16 * t));
    });
    bandPass(s, [](float t) { return 700 + 500 * std::sin(pi * t / 0.5f); }, 3);
    return s;
}

// A metal clang: inharmonic partials ringing out after the strike.
Signal steel() {
    Rng rng = seeded(33);
    Signal s = noise(0.02f, rng, [](float t) { return percussive(t, 0.0002f, 0.004f); });
    constexpr std::array<std::array<float, 2>, 5> partials{{{523, 0.3f}, {1187, 0.22f}, {1903, 0.16f}, {2780, 0.1f}, {3690, 0.07f}}};
    for (const auto& [f, decay] : partials)
        mixInto(s, tone(0.6f, Wave::Sine, [f](float) { return f; }, [decay](float t) { return percussive(t, 0.0008f, decay); }), 0,
                0.35f);
    fadeEnds(s, 0.0005f, 0.05f);
    return s;
}

// Glass tinkles over rising bubble blips.
Signal flask() {
    Rng rng = seeded(35);
    Signal s = silence(0.5f);
    for (int k = 0; k < 6; ++k) {
        const float at = 0.03f + 0.07f * static_cast<float>(k) + uniform(rng, 0, 0.02f);
        const float f0 = uniform(rng, 500, 800);
        mixInto(s, tone(0.04f, Wave::Sine, [f0](float t) { return glide(t, f0, f0 * 2.2f, 0.035f); },
                        [](float t) { return percussive(t, 0.002f, 0.012f); }),
                at, 0.6f);
    }
    for (const float f : {3520.0f, 4700.0f})
        mixInto(s, tone(0.3f, Wave::Sine, [f](float) { return f; }, [](float t) { return percussive(t, 0.001f, 0.07f); }), 0,
                0.25f);
    fadeEnds(s, 0.0005f, 0.05f);
    return s;
}

// A heavy book landing: a dull thump with a papery slap.
Signal bookHit() {
    Rng rng = seeded(37);
    Signal s = tone(0.22f, Wave::Sine, [](float t) { return glide(t, 140, 55, 0.08f); },
                    [](float t) { return percussive(t, 0.001f, 0.05f); });
    Signal slap = noise(0.08f, rng, [](float t) { return percussive(t, 0.0005f, 0.02f); });
    bandPass(slap, [](float) { return 1500.0f; }, 1.2f);
    mixInto(s, slap, 0, 1.4f);
    return s;
}

// A low stinky buzz: two detuned saws, dark and wobbling.
Signal stench() {
    Signal s = tone(0.4f, Wave::Saw, [](float) { return 68.0f; }, [](float t) { return std::sin(pi * t / 0.4f); });
    mixInto(s, tone(0.4f, Wave::Saw, [](float) { return 71.5f; }, [](float t) { return std::sin(pi * t / 0.4f); }), 0);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.7f + 0.3f * std::sin(2 * pi * 9 * static_cast<float>(i) / sampleRateF);
    lowPass(s, 700);
    return s;
}

// The run is lost: a sad, slowly falling "wah wah wah waaah".
Signal gameOver() {
    Signal s;
    constexpr std::array<float, 4> notes{67, 66, 65, 64};  // G4 F#4 F4 E4
    const NoteShape shape{.attack = 0.02f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        NoteShape voice = shape;
        voice.vibrato = last ? 0.35f : 0;
        const float start = 0.42f * static_cast<float>(i);
        const float length = last ? 1.1f : 0.34f;
        addNote(s, Wave::Pulse25, noteFrequency(notes[i]), start, length, 0.35f, voice, false);
        addNote(s, Wave::Triangle, noteFrequency(notes[i] - 24), start, length, 0.45f, voice, false);
    }
    lowPass(s, 4000);
    fadeEnds(s, 0.002f, 0.5f);
    return s;
}

using Recipe = Signal (*)();

// In the order of soundFiles.
constexpr std::array<Recipe, soundCount> recipes{
    jump, pickup, click, gameOver, levelUp, bossDead, bossHit, hurt, lightning,
    scarf, beer, pencil, chair, banana, steel, flask, bookHit, stench,
};

}  // namespace

void writeSounds(const std::filesystem::path& outDir) {
    for (std::size_t i = 0; i < soundCount; ++i) {
        Signal s = recipes[i]();
        fadeEnds(s, 0.001f, 0.01f);
        normalise(s, effectPeak);
        writeSound(s, 1, outputFile(outDir, soundFiles[i].path));
    }
}
