// The generated assets have the layouts the game's tables fix: frame sizes and
// counts of every sheet, figures standing on the ground, the field's size, and
// sounds and music that load and can be heard.
#include <gtest/gtest.h>

#include <SFML/Audio.hpp>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/asset_tables.h"
#include "assets/assets.h"
#include "world/attack.h"
#include "world/orb.h"
#include "world/portal.h"
#include "enemies/enemy_kinds.h"
#include "support/expected_sounds.h"
#include "support/test_game.h"

namespace {

const char* texturePath(TextureId id) {
    for (const StartupFile& f : startupFiles)
        if (f.kind == AssetKind::Texture && f.texture == id) return f.path;
    return "";
}

// The ten player sheets in loading order, as the animation must play them.
struct ExpectedPlayerSheet {
    const char* path;
    int frames;
    float secondsPerFrame;
    bool loops;
};
constexpr ExpectedPlayerSheet expectedPlayerSheets[] = {
    {"animacje/idle.png", 10, 0.1f, true},       {"animacje/walk.png", 10, 0.1f, true},
    {"animacje/run.png", 10, 0.06f, true},       {"animacje/jump.png", 6, 0.1f, true},
    {"animacje/fall.png", 4, 0.1f, true},        {"animacje/hurt.png", 6, 0.1f, false},
    {"animacje/death.png", 23, 0.1f, false},     {"animacje/run_to_idle.png", 7, 0.1f, false},
    {"animacje/turn_walk.png", 4, 0.04f, false}, {"animacje/turn_run.png", 4, 0.04f, false},
};

struct Sheet {
    std::string path;
    sf::Vector2u frame;
    unsigned frames;
    float groundRow;  // where the figure's feet rest in the frame; < 0 when it does not stand
};

constexpr float groundTop = 1010;

std::vector<Sheet> allSheets() {
    std::vector<Sheet> sheets;
    for (std::size_t i = 0; i < std::size(expectedPlayerSheets); ++i) {
        const ExpectedPlayerSheet& f = expectedPlayerSheets[i];
        const auto sheet = static_cast<PlayerSheet>(i);
        // The player sprite: origin (64, 64), scale 2, centre 30 px above the ground.
        const bool stands = sheet == PlayerSheet::Idle || sheet == PlayerSheet::Walk || sheet == PlayerSheet::Run ||
                            sheet == PlayerSheet::RunToIdle || sheet == PlayerSheet::Death;
        sheets.push_back({f.path, {playerFrameSize, playerFrameSize}, static_cast<unsigned>(f.frames), stands ? 64 + 30 / 2.0f : -1});
    }
    for (const EnemyKindDef& k : enemyKinds) {
        const float restY = k.sheet == TextureId::Boss ? 960 : 985;
        sheets.push_back({texturePath(k.sheet), sf::Vector2u(k.frameSize), static_cast<unsigned>(k.frames),
                          k.origin.y + (groundTop - restY) / k.scale});
    }
    sheets.push_back({texturePath(TextureId::Portal), {portalFrameSize, portalFrameSize}, portalFrames, -1});
    sheets.push_back({texturePath(TextureId::ExpOrb), {orbFrameSize, orbFrameSize}, orbFrames, -1});
    sheets.push_back({texturePath(TextureId::Lightning), {lightningFrameSize, lightningFrameSize}, lightningFrames, -1});
    sheets.push_back({texturePath(TextureId::Scarf), {slashFrameSize, slashFrameSize}, slashFrames, -1});
    return sheets;
}

// The lowest row of the frame holding a pixel more opaque than minAlpha, -1 when there is none.
int lowestRowAbove(const sf::Image& image, const Sheet& s, unsigned frame, std::uint8_t minAlpha) {
    for (unsigned y = s.frame.y; y-- > 0;)
        for (unsigned x = 0; x < s.frame.x; ++x)
            if (image.getPixel({frame * s.frame.x + x, y}).a > minAlpha) return static_cast<int>(y);
    return -1;
}

}  // namespace

// The textures, font and music in loading order, with the line printed when
// each is missing (several name another file than the one tried).
TEST(Assets, StartUpRowsAndTheirMessages) {
    const std::pair<const char*, const char*> rows[] = {
        {"sprites/mainmenu.png", "Brak pliku menu_bg.png!"},   {"sprites/background.png", "Brak pliku background.png!"},
        {"czcionka/arial.ttf", "Brak pliku arial.ttf!"},       {"animacje/portal.png", "Brak pliku portal.png!"},
        {"animacje/exp_orb.png", "Brak pliku exp_orb.png!"},   {"animacje/piorun.png", "Brak pliku piorun.png!"},
        {"animacje/ochrona.png", "Brak pliku ochrona.png!"},   {"animacje/szczur.png", "Brak pliku szczur.png!"},
        {"animacje/egzamin.png", "Brak pliku enemy3.png!"},    {"animacje/auto.png", "Brak pliku boss.png!"},
        {"animacje/szalik.png", "Brak pliku szalik.png!"},     {"sprites/olowek.png", "Brak pliku olowek.png!"},
        {"sprites/krzeslo.png", "Brak pliku krzeslo.png!"},    {"sprites/ksiazka.png", "Brak pliku ksiazka.png!"},
        {"sprites/piwo.png", "Brak pliku piwo.png!"},          {"sprites/potka.png", "Brak pliku potka.png!"},
        {"sprites/stal.png", "Brak pliku stal.png!"},          {"sprites/banan.png", "Brak pliku banan.png!"},
        {"sprites/magnes.png", "Brak pliku magnes.png!"},      {"dzwieki/music.ogg", "Brak pliku music.ogg!"},
    };
    ASSERT_EQ(startupFiles.size(), std::size(rows));
    for (std::size_t i = 0; i < startupFiles.size(); ++i) {
        SCOPED_TRACE(rows[i].first);
        EXPECT_STREQ(startupFiles[i].path, rows[i].first);
        EXPECT_STREQ(startupFiles[i].missingMessage, rows[i].second);
    }
}

TEST(Assets, PlayerSheetRows) {
    ASSERT_EQ(playerSheetFiles.size(), std::size(expectedPlayerSheets));
    for (std::size_t i = 0; i < playerSheetFiles.size(); ++i) {
        const ExpectedPlayerSheet& want = expectedPlayerSheets[i];
        const PlayerSheetFile& row = playerSheetFiles[i];
        SCOPED_TRACE(want.path);
        EXPECT_STREQ(row.path, want.path);
        EXPECT_EQ(row.frames, want.frames);
        EXPECT_EQ(row.secondsPerFrame, want.secondsPerFrame);
        EXPECT_EQ(row.loops, want.loops);
    }
    EXPECT_EQ(playerFrameSize, 128);
}

// Start-up gives every sound object its own file's buffer and its start volume,
// and opens the music looping at volume 30.
TEST(Assets, EverySoundObjectHoldsItsFileAtItsStartVolume) {
    Game& g = testGame();
    ASSERT_EQ(soundFiles.size(), expectedSounds.size());
    for (std::size_t i = 0; i < expectedSounds.size(); ++i) {
        const ExpectedSound& want = expectedSounds[i];
        SCOPED_TRACE(want.path);
        EXPECT_STREQ(soundFiles[i].path, want.path);
        EXPECT_STREQ(soundFiles[i].missingMessage, want.missingMessage);
        const sf::Sound& s = *g.assets.sounds[i];
        EXPECT_NEAR(s.getVolume(), want.startVolume, 1e-3f);  // SFML keeps it on a 0 to 1 scale
        sf::SoundBuffer file;
        ASSERT_TRUE(file.loadFromFile(want.path));
        EXPECT_EQ(s.getBuffer().getSampleCount(), file.getSampleCount());
        EXPECT_EQ(s.getBuffer().getSampleRate(), file.getSampleRate());
    }
    EXPECT_NEAR(g.assets.music.getVolume(), 30.0f, 1e-3f);
    EXPECT_TRUE(g.assets.music.isLooping());
}

TEST(Assets, EverySheetIsOneRowOfItsFramesAndNoFrameIsEmpty) {
    for (const Sheet& s : allSheets()) {
        SCOPED_TRACE(s.path);
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(s.path));
        EXPECT_EQ(image.getSize(), sf::Vector2u(s.frame.x * s.frames, s.frame.y));
        for (unsigned n = 0; n < s.frames; ++n) EXPECT_GE(lowestRowAbove(image, s, n, 0), 0) << "frame " << n;
    }
}

TEST(Assets, FiguresStandOnTheGroundInEveryFrame) {
    for (const Sheet& s : allSheets()) {
        if (s.groundRow < 0) continue;
        SCOPED_TRACE(s.path);
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(s.path));
        for (unsigned n = 0; n < s.frames; ++n) {
            // The bottom row of pixels covers groundRow - 1 .. groundRow, give or take a pixel of bob.
            const float bottom = static_cast<float>(lowestRowAbove(image, s, n, 96)) + 1;
            EXPECT_NEAR(bottom, s.groundRow, 2.0f) << "frame " << n;
        }
    }
}

TEST(Assets, BackgroundIsTwoScreensWideAndTheMenuOneScreen) {
    sf::Image background, menu, cursor;
    ASSERT_TRUE(background.loadFromFile(texturePath(TextureId::Background)));
    ASSERT_TRUE(menu.loadFromFile(texturePath(TextureId::MainMenu)));
    EXPECT_EQ(background.getSize(), sf::Vector2u(3840, 1080));
    EXPECT_EQ(menu.getSize(), sf::Vector2u(1920, 1080));
    // The cursor's hotspot is its top-left pixel: the arrow's tip must be there.
    ASSERT_TRUE(cursor.loadFromFile(cursorFile));
    EXPECT_GT(cursor.getPixel({0, 0}).a, 0);
}

TEST(Assets, EverySoundLoadsIsAudibleAndDoesNotClip) {
    for (const SoundFile& f : soundFiles) {
        SCOPED_TRACE(f.path);
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(f.path));
        ASSERT_GT(buffer.getSampleCount(), 0u);
        const std::int16_t* samples = buffer.getSamples();
        int peak = 0;
        for (std::uint64_t i = 0; i < buffer.getSampleCount(); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 32700);
        EXPECT_GE(buffer.getDuration(), sf::seconds(0.04f));
        EXPECT_LE(buffer.getDuration(), sf::seconds(3.0f));
    }
}

TEST(Assets, MusicIsAStereoTrackOfAtLeastAMinute) {
    sf::Music music;
    ASSERT_TRUE(music.openFromFile(startupFiles.back().path));
    EXPECT_GE(music.getDuration(), sf::seconds(60));
    EXPECT_EQ(music.getChannelCount(), 2u);
    EXPECT_EQ(music.getSampleRate(), 44100u);
}
