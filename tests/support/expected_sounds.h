// The eighteen sounds as the game must have them, in loading order, written out
// here (not read from the game's tables) so that a wrong row fails a test: the
// file, the line printed when it is missing, the start volume, and the factor
// that the effects slider's level is multiplied by.
#pragma once

#include <array>

struct ExpectedSound {
    const char* path;
    const char* missingMessage;
    float startVolume;
    float effectsFactor;
};

inline constexpr std::array<ExpectedSound, 18> expectedSounds{{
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
