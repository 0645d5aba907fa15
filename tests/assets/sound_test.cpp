// The generated sounds as a player hears them, measured on the files the game
// loads, with the start volumes and pitches the game plays them at: every effect
// speaks at once, nothing hisses or fizzes, hits and damage stand out over the
// weapon launches, the pickup stays light and ends quickly, and the music has a
// quieter breakdown, a mid range, a stereo image and a seamless loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "soundcheck.h"
#include "synth.h"

namespace {

enum class Role { Launch, Hit, Pickup, Other };

// The game's sounds: start volume, what they are for, and the lowest and highest pitch they are played at.
struct Played {
    const char* path;
    float volume;
    Role role;
    float lowestPitch, highestPitch;
};

constexpr float randomLow = 0.9f, randomHigh = 1.09f;  // a launch or a hit: 0.9 + (worldRand() mod 20) / 100

constexpr std::array<Played, 18> effects{{
    {"dzwieki/jump_sound.wav", 50, Role::Other, 1, 1},
    {"dzwieki/exp.wav", 15, Role::Pickup, 0.8f, 1.19f},
    {"dzwieki/click.wav", 50, Role::Other, 1, 1},
    {"dzwieki/game_over.ogg", 75, Role::Other, 1, 1},
    {"dzwieki/levelup.wav", 60, Role::Other, 1, 2},  // 2.0 for a magnet
    {"dzwieki/boss_dead.wav", 100, Role::Other, 1, 1},
    {"dzwieki/boss_hit.wav", 100, Role::Hit, 1, 1},
    {"dzwieki/hurt.wav", 60, Role::Hit, 1, 1},
    {"dzwieki/piorun.wav", 40, Role::Launch, randomLow, randomHigh},
    {"dzwieki/szalik.wav", 40, Role::Launch, randomLow, randomHigh},
    {"dzwieki/piwo.wav", 30, Role::Launch, randomLow, randomHigh},
    {"dzwieki/olowek.wav", 35, Role::Launch, randomLow, randomHigh},
    {"dzwieki/krzeslo.wav", 50, Role::Launch, randomLow, randomHigh},
    {"dzwieki/banan.wav", 40, Role::Launch, randomLow, randomHigh},
    {"dzwieki/stal.wav", 40, Role::Launch, randomLow, randomHigh},
    {"dzwieki/flask.wav", 40, Role::Launch, randomLow, randomHigh},
    {"dzwieki/bible_hit.wav", 40, Role::Hit, randomLow, randomHigh},
    {"dzwieki/garlic_hit.wav", 25, Role::Hit, randomLow, randomHigh},
}};

// The music, decoded once for all the tests, and its spectrum.
const Decoded& music() {
    static const Decoded decoded = decodeSound("dzwieki/music.ogg");
    return decoded;
}
const Spectrum& musicSpectrum() {
    static const Spectrum spectrum = averagedSpectrum(music(), 8192, 0, durationSeconds(music()));
    return spectrum;
}

float medianLaunchLoudness() {
    std::vector<float> launches;
    for (const Played& p : effects)
        if (p.role == Role::Launch) launches.push_back(loudnessAtVolume(decodeSound(p.path), p.volume));
    std::sort(launches.begin(), launches.end());
    return (launches[launches.size() / 2 - 1] + launches[launches.size() / 2]) / 2;
}

TEST(Sound, EveryEffectSpeaksWithin15Milliseconds) {
    for (const Played& p : effects) {
        SCOPED_TRACE(p.path);
        // At a lower pitch the file plays slower, so its onset comes later.
        EXPECT_LE(attackSeconds(decodeSound(p.path)) / p.lowestPitch, 0.015f);
    }
}

TEST(Sound, NoEffectHisses) {
    for (const Played& p : effects) {
        SCOPED_TRACE(p.path);
        const Spectrum s = spectrumOf(decodeSound(p.path));
        EXPECT_LE(bandShare(s, 8000, 1e9f, std::max(1.2f, p.highestPitch)), 0.2);
    }
}

// Folded-back partials of oscillators that are not band-limited, and unfiltered noise, fill the top
// octave; the sounds' own content ends well below it.
TEST(Sound, NothingFizzesAtTheTopOfTheSpectrum) {
    for (const Played& p : effects) {
        SCOPED_TRACE(p.path);
        EXPECT_LT(bandShare(spectrumOf(decodeSound(p.path)), 17000, 1e9f), 1e-4);
    }
    EXPECT_LT(bandShare(musicSpectrum(), 17000, 1e9f), 1e-4);
}

TEST(Sound, HitsAndDamageStandOutOverTheLaunchesInTheAudibleRange) {
    const float launch = medianLaunchLoudness();
    for (const Played& p : effects) {
        if (p.role != Role::Hit) continue;
        SCOPED_TRACE(p.path);
        const Decoded d = decodeSound(p.path);
        EXPECT_GE(loudnessAtVolume(d, p.volume), launch);
        EXPECT_GE(bandShare(spectrumOf(d), 250, 4000), 0.5);  // what small speakers and a busy mix let through
    }
}

TEST(Sound, LaunchesSitTogetherSoNoneIsBuriedOrBlares) {
    const float launch = medianLaunchLoudness();
    for (const Played& p : effects) {
        if (p.role != Role::Launch) continue;
        SCOPED_TRACE(p.path);
        EXPECT_NEAR(loudnessAtVolume(decodeSound(p.path), p.volume), launch, 3);
    }
}

TEST(Sound, PickupIsLightAndQuiet20MillisecondsAfterItsStart) {
    const Played& pickup = effects[1];
    const Decoded d = decodeSound(pickup.path);
    EXPECT_LE(loudnessAtVolume(d, pickup.volume), medianLaunchLoudness() - 4);
    // A restart cuts the sound wherever it is; from 20 ms on (at its lowest pitch) that cut is soft.
    EXPECT_LT(peakDb(d, 0.020f * pickup.lowestPitch), -24);
}

TEST(Sound, MusicHasAQuieterBreakdown) {
    const Decoded& d = music();
    const float sixth = durationSeconds(d) / 6;
    std::vector<float> parts;
    for (int k = 0; k < 6; ++k) parts.push_back(stretchLoudness(d, sixth * static_cast<float>(k), sixth * static_cast<float>(k + 1)));
    EXPECT_GE(*std::max_element(parts.begin(), parts.end()) - *std::min_element(parts.begin(), parts.end()), 4);
}

TEST(Sound, MusicSpreadsOverTheMidRangeAndTheStereoField) {
    const Spectrum& s = musicSpectrum();
    EXPECT_LE(bandShare(s, 0, 160), 0.35);
    EXPECT_GE(bandShare(s, 250, 4000), 0.4);
    for (const float low : {160.0f, 320.0f, 640.0f, 1280.0f}) {
        SCOPED_TRACE(low);
        EXPECT_GE(bandShare(s, low, 2 * low), 0.04);
    }
    EXPECT_LE(stereoCorrelation(music()), 0.8f);
    EXPECT_GE(stereoCorrelation(music()), 0.3f);  // and still sums to mono without losing parts
}

TEST(Sound, MusicLoopsWithoutAClickOrAGap) {
    // The music's six parts join within the file; the seam is one more join and must not stand out.
    const Seam seam = loopSeam(music(), 6);
    EXPECT_LE(seam.seamError, 2 * seam.joinError);
    EXPECT_GE(seam.seamLevelDb, seam.quietestJoinLevelDb - 6);
}

// The generator's oscillators themselves, at the highest notes the game's tunes reach and above,
// both as a tone and as a note: every partial lies on a harmonic; nothing folds back in between.
TEST(Sound, OscillatorsAreBandLimited) {
    for (const Wave wave : {Wave::Triangle, Wave::Square, Wave::Pulse25, Wave::Pulse12, Wave::Saw})
        for (const float f : {1760.0f, 3136.0f, 4186.0f}) {
            Signal note;
            addNote(note, wave, f, 0, 1, 0.5f, NoteShape{.attack = 0.001f, .sustain = 1}, false);
            for (const Signal& s : {tone(1, wave, [f](float) { return f; }, [](float) { return 0.5f; }), note}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(wave)) + " at " + std::to_string(f) + (&s == &note ? " note" : " tone"));
                const Spectrum spectrum = averagedSpectrum(Decoded{sampleRate, {s}}, 8192, 0, 1);
                double between = 0, total = 0;
                for (std::size_t k = 0; k < spectrum.power.size(); ++k) {
                    const float hz = static_cast<float>(k) * spectrum.binHz;
                    total += spectrum.power[k];
                    if (std::abs(hz - std::round(hz / f) * f) > 20 * spectrum.binHz) between += spectrum.power[k];
                }
                EXPECT_LT(between / total, 1e-6);
            }
        }
}

}  // namespace
