// The sound effects, one synthesis recipe per file of the game's sound table.
#include "sounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assets/asset_tables.h"
#include "loudness.h"
#include "output.h"
#include "synth.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// What a sound is for sets how loud it is heard: the loudest 400 ms in LUFS at the sound's start
// volume. Hits and damage stand out over the weapon launches; the pickup, heard at every orb, sits
// well under them; the menus' click and the jump are as present as a launch.
enum class Role { Launch, Hit, Damage, Pickup, Interface, Movement, Jingle, Boss };
float loudnessOf(Role role) {
    switch (role) {
    case Role::Launch: return -26;
    case Role::Hit: return -23;
    case Role::Damage: return -21;
    case Role::Pickup: return -37;
    case Role::Interface: return -26;
    case Role::Movement: return -26;
    case Role::Jingle: return -19;
    case Role::Boss: return -16;
    }
    return -25;
}
constexpr float maxPeak = 0.89f;  // -1 dBFS

// Rising "boing": a soft triangle sweeping up with a quick wobble, fading as it climbs.
Signal jump() {
    return tone(0.24f, Wave::Triangle,
                [](float t) { return glide(t, 200, 700, 0.2f) * (1 + 0.04f * std::sin(2 * pi * 28 * t)); },
                [](float t) { return percussive(t, 0.004f, 0.08f); });
}

// A tiny bright tick for every orb: two quick soft-edged square notes, both gone within 15 ms, so
// a pickup that restarts it cuts nothing loud and many in a row stay a light patter.
Signal pickup() {
    Signal s;
    const NoteShape blip{.attack = 0.001f, .decay = 0.004f, .sustain = 0, .release = 0.003f, .partialLimit = 9000};
    addNote(s, Wave::Square, noteFrequency(88), 0, 0.006f, 0.7f, blip, false);     // E6
    addNote(s, Wave::Square, noteFrequency(95), 0.005f, 0.007f, 1, blip, false);  // B6
    s.resize(sampleCount(0.05f), 0.0f);
    return s;
}

// A dry UI click: a tick of noise over a short high ping.
Signal click() {
    Rng rng = seeded(11);
    Signal s = noise(0.05f, rng, [](float t) { return percussive(t, 0.0005f, 0.004f); });
    bandPass(s, [](float) { return 2500.0f; }, 1.2f);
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
    lowPass(s, 6000, 2);
    fadeEnds(s, 0.001f, 0.15f);
    return s;
}

// The boss blows up: a deep boom, a roaring burst of noise that darkens, metal debris.
Signal bossDead() {
    Rng rng = seeded(5);
    Signal roar = noise(1.5f, rng, [](float t) { return percussive(t, 0.004f, 0.35f); });
    lowPass(roar, 1200);
    Signal s = roar;
    mixInto(s, tone(1.2f, Wave::Sine, [](float t) { return glide(t, 110, 28, 0.6f); },
                    [](float t) { return percussive(t, 0.002f, 0.3f); }),
            0, 1.2f);
    Signal crash = noise(0.9f, rng, [](float t) { return percussive(t, 0.001f, 0.18f); });
    bandPass(crash, [](float) { return 2400.0f; }, 1.5f);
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
    Signal s = tone(0.45f, Wave::Square, [](float) { return 415.0f; }, [](float t) { return percussive(t, 0.005f, 0.5f); });
    mixInto(s, tone(0.45f, Wave::Square, [](float) { return 523.0f; }, [](float t) { return percussive(t, 0.005f, 0.5f); }), 0);
    lowPass(s, 2500, 2);
    mixInto(s, tone(0.3f, Wave::Sine, [](float t) { return glide(t, 120, 40, 0.15f); },
                    [](float t) { return percussive(t, 0.001f, 0.09f); }),
            0, 2.2f);
    fadeEnds(s, 0.001f, 0.06f);
    return s;
}

// A short "oof": a falling buzzy voice through the formants of an "o", with a slap at the start.
Signal hurt() {
    Rng rng = seeded(7);
    const Signal voice = tone(0.26f, Wave::Saw, [](float t) { return glide(t, 300, 150, 0.22f); },
                              [](float t) { return percussive(t, 0.004f, 0.1f); });
    Signal s = voice;
    bandPass(s, [](float t) { return 750 - 300 * t; }, 2.5f);
    Signal second = voice;
    bandPass(second, [](float t) { return 1200 - 400 * t; }, 3);
    mixInto(s, second, 0, 0.6f);
    Signal slap = noise(0.05f, rng, [](float t) { return percussive(t, 0.0005f, 0.01f); });
    bandPass(slap, [](float) { return 1600.0f; }, 1);
    mixInto(s, slap, 0, 0.8f);
    highPass(s, 200, 2);
    return s;
}

// An electric zap: a sharp crack, then a jittering buzz dying away.
Signal lightning() {
    Rng rng = seeded(9);
    Signal crack = noise(0.7f, rng, [](float t) { return percussive(t, 0.0005f, 0.05f); });
    highPass(crack, 1200, 2);
    lowPass(crack, 4500, 6);
    Rng jitter = seeded(19);
    float wobble = 0;
    Signal buzz = tone(0.7f, Wave::Saw,
                       [&](float) {
                           wobble += uniform(jitter, -1, 1) * 0.02f;
                           wobble *= 0.995f;
                           return 95 * (1 + wobble);
                       },
                       [](float t) { return percussive(t, 0.002f, 0.18f) * (0.6f + 0.4f * std::cos(2 * pi * 37 * t)); });
    lowPass(buzz, 3000);
    Signal s = crack;
    mixInto(s, buzz, 0, 0.8f);
    fadeEnds(s, 0.0005f, 0.08f);
    return s;
}

// A swish: noise through a band gliding from fromHz to toHz, at full strength after a few
// milliseconds and dying away; a steep low pass keeps the hiss out.
Signal swish(float seconds, float fromHz, float toHz, float decay, std::uint32_t seed) {
    Rng rng = seeded(seed);
    Signal s = noise(seconds, rng, [=](float t) { return percussive(t, 0.005f, decay); });
    bandPass(s, [=](float t) { return glide(t, fromHz, toHz, seconds); }, 1.6f);
    lowPass(s, std::max(fromHz, toHz) * 1.5f, 6);
    fadeEnds(s, 0, 0.03f);
    return s;
}

Signal scarf() { return swish(0.3f, 2200, 500, 0.09f, 21); }
Signal pencil() { return swish(0.16f, 1600, 3200, 0.06f, 23); }

// A cork pop and a glassy clink.
Signal beer() {
    Rng rng = seeded(25);
    Signal s = tone(0.04f, Wave::Sine, [](float t) { return glide(t, 520, 220, 0.03f); },
                    [](float t) { return percussive(t, 0.001f, 0.012f); });
    Signal puff = noise(0.03f, rng, [](float t) { return percussive(t, 0.0005f, 0.006f); });
    bandPass(puff, [](float) { return 1500.0f; }, 1);
    mixInto(s, puff, 0, 0.8f);
    for (const float f : {2790.0f, 4160.0f, 5630.0f})
        mixInto(s, tone(0.26f, Wave::Sine, [f](float) { return f; }, [](float t) { return percussive(t, 0.001f, 0.06f); }),
                0.06f, 0.25f);
    return s;
}

// A chair tumbling: a wooden knock as it leaves the hand, a swish and more knocks.
Signal chair() {
    Signal s = swish(0.42f, 1100, 300, 0.15f, 27);
    scale(s, 0.7f);
    Rng rng = seeded(29);
    for (int k = 0; k < 4; ++k) {
        const float at = k == 0 ? 0 : 0.06f + 0.09f * static_cast<float>(k) + uniform(rng, 0, 0.03f);
        const float f = uniform(rng, 520, 900);
        Signal knock = tone(0.08f, Wave::Triangle, [f](float) { return f; }, [](float t) { return percussive(t, 0.0005f, 0.018f); });
        Signal tap = noise(0.02f, rng, [](float t) { return percussive(t, 0.0002f, 0.004f); });
        bandPass(tap, [](float) { return 2000.0f; }, 1);
        mixInto(knock, tap, 0, 0.5f);
        mixInto(s, knock, at, k == 0 ? 1.2f : 0.7f);
    }
    return s;
}

// A spinning banana: a whirring band of noise pulsing with the spin, strongest as it leaves the hand.
Signal banana() {
    Rng rng = seeded(31);
    Signal s = noise(0.5f, rng, [](float t) {
        return percussive(t, 0.004f, 0.22f) * (0.55f + 0.45f * std::cos(2 * pi * 16 * t));
    });
    bandPass(s, [](float t) { return 1200 - 500 * t / 0.5f; }, 3);
    fadeEnds(s, 0, 0.05f);
    return s;
}

// A metal clang: inharmonic partials ringing out after the strike.
Signal steel() {
    Rng rng = seeded(33);
    Signal s = noise(0.02f, rng, [](float t) { return percussive(t, 0.0002f, 0.004f); });
    bandPass(s, [](float) { return 3000.0f; }, 1);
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
                0.3f);
    fadeEnds(s, 0.0005f, 0.05f);
    return s;
}

// A heavy book landing: a papery slap over a woody knock and a short thump.
Signal bookHit() {
    Rng rng = seeded(37);
    Signal s = tone(0.25f, Wave::Triangle, [](float t) { return glide(t, 440, 280, 0.06f); },
                    [](float t) { return percussive(t, 0.001f, 0.1f); });
    mixInto(s, tone(0.15f, Wave::Sine, [](float t) { return glide(t, 150, 80, 0.06f); },
                    [](float t) { return percussive(t, 0.001f, 0.03f); }),
            0, 0.5f);
    Signal slap = noise(0.12f, rng, [](float t) { return percussive(t, 0.0005f, 0.045f); });
    bandPass(slap, [](float) { return 1300.0f; }, 1);
    mixInto(s, slap, 0, 1.6f);
    fadeEnds(s, 0, 0.03f);
    return s;
}

// A stinky squelch: two detuned buzzes through a wobbling "wah", quick to speak.
Signal stench() {
    Signal s = tone(0.35f, Wave::Saw, [](float) { return 140.0f; }, [](float t) { return percussive(t, 0.003f, 0.25f); });
    mixInto(s, tone(0.35f, Wave::Saw, [](float) { return 147.0f; }, [](float t) { return percussive(t, 0.003f, 0.25f); }), 0);
    bandPass(s, [](float t) { return 900 - 400 * t / 0.35f + 150 * std::cos(2 * pi * 9 * t); }, 1.5f);
    highPass(s, 250, 2);
    fadeEnds(s, 0, 0.05f);
    return s;
}

// The run is lost: a sad, slowly falling "wah wah wah waaah".
Signal gameOver() {
    Signal s;
    constexpr std::array<float, 4> notes{67, 66, 65, 64};  // G4 F#4 F4 E4
    const NoteShape shape{.attack = 0.01f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        NoteShape voice = shape;
        voice.vibrato = last ? 0.35f : 0;
        const float start = 0.42f * static_cast<float>(i);
        const float length = last ? 1.1f : 0.34f;
        addNote(s, Wave::Pulse25, noteFrequency(notes[i]), start, length, 0.35f, voice, false);
        addNote(s, Wave::Triangle, noteFrequency(notes[i] - 24), start, length, 0.45f, voice, false);
    }
    lowPass(s, 4000, 2);
    fadeEnds(s, 0.002f, 0.5f);
    return s;
}

struct Recipe {
    Signal (*make)();
    Role role;
};

// In the order of soundFiles.
constexpr std::array<Recipe, soundCount> recipes{{
    {jump, Role::Movement}, {pickup, Role::Pickup}, {click, Role::Interface}, {gameOver, Role::Jingle},
    {levelUp, Role::Jingle}, {bossDead, Role::Boss}, {bossHit, Role::Boss}, {hurt, Role::Damage},
    {lightning, Role::Launch}, {scarf, Role::Launch}, {beer, Role::Launch}, {pencil, Role::Launch},
    {chair, Role::Launch}, {banana, Role::Launch}, {steel, Role::Launch}, {flask, Role::Launch},
    {bookHit, Role::Hit}, {stench, Role::Hit},
}};

// Scales the sound so that at its start volume it is as loud as its role asks. Where that would
// pass maxPeak the limiter takes the peaks down, by at most maxLimiting, and the level is found again.
void setLevel(Signal& s, Role role, float startVolume) {
    constexpr float maxLimiting = 2;  // gain reduction of the loudest peak, 6 dB
    const float wanted = loudnessOf(role) - 20 * std::log10(startVolume / 100);
    const Signal dry = s;
    float gain = std::pow(10.0f, (wanted - loudestMomentary({s}, sampleRate)) / 20);
    for (int pass = 0; pass < 4; ++pass) {
        gain = std::min(gain, maxPeak * maxLimiting / peakOf(dry));
        s = dry;
        scale(s, gain);
        if (gain * peakOf(dry) <= maxPeak) return;
        limitPeaks(s, maxPeak);
        gain *= std::pow(10.0f, (wanted - loudestMomentary({s}, sampleRate)) / 20);
    }
}

}  // namespace

void writeSounds(const std::filesystem::path& outDir) {
    for (std::size_t i = 0; i < soundCount; ++i) {
        Signal s = recipes[i].make();
        fadeEnds(s, 0.001f, 0.01f);
        setLevel(s, recipes[i].role, soundFiles[i].startVolume);
        writeSound(s, 1, outputFile(outDir, soundFiles[i].path));
    }
}
