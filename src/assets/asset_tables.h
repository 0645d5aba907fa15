// The files the game reads from its working directory, written once as tables.
// Start-up loads them in table order; the asset generator writes them.
#pragma once

#include <array>
#include <cstddef>

enum class AssetKind { Texture, Font, Music };

// Textures kept in the catalogue, in the order of the start-up table.
enum class TextureId {
    MainMenu, Background, Portal, ExpOrb, Lightning, Guard, Rat, Exam, Boss,
    Scarf, Pencil, Chair, Textbook, Beer, Flask, Steel, Banana, Magnet,
};
inline constexpr std::size_t textureCount = 18;

struct StartupFile {
    const char* path;
    AssetKind kind;
    const char* missingMessage;  // printed on standard output when the file fails to load
    TextureId texture;           // the catalogue slot, for textures
};

// Textures, font and music, in loading order (rows 1 to 20).
inline constexpr std::array<StartupFile, 20> startupFiles{{
    {"sprites/mainmenu.png", AssetKind::Texture, "Brak pliku menu_bg.png!", TextureId::MainMenu},
    {"sprites/background.png", AssetKind::Texture, "Brak pliku background.png!", TextureId::Background},
    {"czcionka/arial.ttf", AssetKind::Font, "Brak pliku arial.ttf!", {}},
    {"animacje/portal.png", AssetKind::Texture, "Brak pliku portal.png!", TextureId::Portal},
    {"animacje/exp_orb.png", AssetKind::Texture, "Brak pliku exp_orb.png!", TextureId::ExpOrb},
    {"animacje/piorun.png", AssetKind::Texture, "Brak pliku piorun.png!", TextureId::Lightning},
    {"animacje/ochrona.png", AssetKind::Texture, "Brak pliku ochrona.png!", TextureId::Guard},
    {"animacje/szczur.png", AssetKind::Texture, "Brak pliku szczur.png!", TextureId::Rat},
    {"animacje/egzamin.png", AssetKind::Texture, "Brak pliku enemy3.png!", TextureId::Exam},
    {"animacje/auto.png", AssetKind::Texture, "Brak pliku boss.png!", TextureId::Boss},
    {"animacje/szalik.png", AssetKind::Texture, "Brak pliku szalik.png!", TextureId::Scarf},
    {"sprites/olowek.png", AssetKind::Texture, "Brak pliku olowek.png!", TextureId::Pencil},
    {"sprites/krzeslo.png", AssetKind::Texture, "Brak pliku krzeslo.png!", TextureId::Chair},
    {"sprites/ksiazka.png", AssetKind::Texture, "Brak pliku ksiazka.png!", TextureId::Textbook},
    {"sprites/piwo.png", AssetKind::Texture, "Brak pliku piwo.png!", TextureId::Beer},
    {"sprites/potka.png", AssetKind::Texture, "Brak pliku potka.png!", TextureId::Flask},
    {"sprites/stal.png", AssetKind::Texture, "Brak pliku stal.png!", TextureId::Steel},
    {"sprites/banan.png", AssetKind::Texture, "Brak pliku banan.png!", TextureId::Banana},
    {"sprites/magnes.png", AssetKind::Texture, "Brak pliku magnes.png!", TextureId::Magnet},
    {"dzwieki/music.ogg", AssetKind::Music, "Brak pliku music.ogg!", {}},
}};

// Sound objects, one per file, in loading order.
enum class SoundId {
    Jump, Exp, Click, GameOver, LevelUp, BossDead, BossHit, Hurt, Lightning,
    Scarf, Beer, Pencil, Chair, Banana, Steel, Flask, BibleHit, GarlicHit,
};
inline constexpr std::size_t soundCount = 18;

struct SoundFile {
    const char* path;
    const char* missingMessage;
    float startVolume;    // SFML's 0..100 scale; equals effects level 50 x factor
    float effectsFactor;  // volume = effects level x factor (sound settings page)
};

inline constexpr std::array<SoundFile, soundCount> soundFiles{{
    {"dzwieki/jump_sound.wav", "Brak pliku jump_sound.wav!", 50, 1.0f},
    {"dzwieki/exp.wav", "Brak pliku exp.wav!", 15, 0.3f},
    {"dzwieki/click.wav", "Brak pliku click.wav!", 50, 1.0f},
    {"dzwieki/game_over.ogg", "Brak pliku game_over.ogg!", 75, 1.5f},
    {"dzwieki/levelup.wav", "Brak pliku levelup.wav!", 60, 1.2f},
    {"dzwieki/boss_dead.wav", "Brak pliku boss_death.wav!", 100, 2.0f},
    {"dzwieki/boss_hit.wav", "Brak pliku boss_hit.wav!", 100, 2.0f},
    {"dzwieki/hurt.wav", "Brak pliku hurt.wav!", 60, 1.2f},
    {"dzwieki/piorun.wav", "Brak pliku piorun.wav!", 40, 0.8f},
    {"dzwieki/szalik.wav", "Brak pliku szalik.wav!", 40, 0.8f},
    {"dzwieki/piwo.wav", "Brak pliku piwo.wav!", 30, 0.6f},
    {"dzwieki/olowek.wav", "Brak pliku olowek.wav!", 35, 0.7f},
    {"dzwieki/krzeslo.wav", "Brak pliku krzeslo.wav!", 50, 1.0f},
    {"dzwieki/banan.wav", "Brak pliku banan.wav!", 40, 0.8f},
    {"dzwieki/stal.wav", "Brak pliku stal.wav!", 40, 0.8f},
    {"dzwieki/flask.wav", "Brak pliku flask.wav!", 40, 0.8f},
    {"dzwieki/bible_hit.wav", "Brak pliku bible_hit.wav!", 40, 0.8f},
    {"dzwieki/garlic_hit.wav", "Brak pliku garlic_hit.wav!", 25, 0.5f},
}};

// Optional pictures: a missing one is silent.
inline constexpr const char* iconFile = "sprites/icon.png";
inline constexpr const char* cursorFile = "sprites/kursor.png";

// The player's animation sheets, loaded at the start of every run, in this order.
enum class PlayerSheet { Idle, Walk, Run, Jump, Fall, Hurt, Death, RunToIdle, TurnWalk, TurnRun };
inline constexpr std::size_t playerSheetCount = 10;

struct PlayerSheetFile {
    const char* path;
    int frames;              // frames of 128 x 128 in one row
    float secondsPerFrame;
    bool loops;              // false: a one-shot whose end changes the player's state
};

inline constexpr std::array<PlayerSheetFile, playerSheetCount> playerSheetFiles{{
    {"animacje/idle.png", 10, 0.1f, true},
    {"animacje/walk.png", 10, 0.1f, true},
    {"animacje/run.png", 10, 0.06f, true},
    {"animacje/jump.png", 6, 0.1f, true},
    {"animacje/fall.png", 4, 0.1f, true},
    {"animacje/hurt.png", 6, 0.1f, false},
    {"animacje/death.png", 23, 0.1f, false},
    {"animacje/run_to_idle.png", 7, 0.1f, false},
    {"animacje/turn_walk.png", 4, 0.04f, false},
    {"animacje/turn_run.png", 4, 0.04f, false},
}};
inline constexpr int playerFrameSize = 128;

constexpr std::size_t index(TextureId id) { return static_cast<std::size_t>(id); }
constexpr std::size_t index(SoundId id) { return static_cast<std::size_t>(id); }
constexpr std::size_t index(PlayerSheet id) { return static_cast<std::size_t>(id); }
