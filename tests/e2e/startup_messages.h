// Every file that start-up reads, in its loading order, with the one line the
// game prints when that file is missing or broken.
#pragma once

// Plain data for the start-up tests. For each row of startupMessages, startup_test.cpp deletes the
// path from a run folder, starts the game there and compares its whole output with the message.
// playerSheets stands apart because its files have no message to compare.
struct StartupMessage {
    // Relative to the run folder: the test joins it to that folder before deleting the file.
    const char* path;
    // Holds no line break, as the test appends one before comparing. The name in the text need not
    // match the path: a missing animacje/egzamin.png is reported as enemy3.png, so neither column
    // can be derived from the other.
    const char* message;
};

// Adding or removing a row also changes the count of 38 that startup_test.cpp asserts.
inline constexpr StartupMessage startupMessages[] = {
    {"sprites/mainmenu.png", "Brak pliku menu_bg.png!"},
    {"sprites/background.png", "Brak pliku background.png!"},
    {"czcionka/arial.ttf", "Brak pliku arial.ttf!"},
    {"animacje/portal.png", "Brak pliku portal.png!"},
    {"animacje/exp_orb.png", "Brak pliku exp_orb.png!"},
    {"animacje/piorun.png", "Brak pliku piorun.png!"},
    {"animacje/ochrona.png", "Brak pliku ochrona.png!"},
    {"animacje/szczur.png", "Brak pliku szczur.png!"},
    {"animacje/egzamin.png", "Brak pliku enemy3.png!"},
    {"animacje/auto.png", "Brak pliku boss.png!"},
    {"animacje/szalik.png", "Brak pliku szalik.png!"},
    {"sprites/olowek.png", "Brak pliku olowek.png!"},
    {"sprites/krzeslo.png", "Brak pliku krzeslo.png!"},
    {"sprites/ksiazka.png", "Brak pliku ksiazka.png!"},
    {"sprites/piwo.png", "Brak pliku piwo.png!"},
    {"sprites/potka.png", "Brak pliku potka.png!"},
    {"sprites/stal.png", "Brak pliku stal.png!"},
    {"sprites/banan.png", "Brak pliku banan.png!"},
    {"sprites/magnes.png", "Brak pliku magnes.png!"},
    {"dzwieki/music.ogg", "Brak pliku music.ogg!"},
    {"dzwieki/jump_sound.wav", "Brak pliku jump_sound.wav!"},
    {"dzwieki/exp.wav", "Brak pliku exp.wav!"},
    {"dzwieki/click.wav", "Brak pliku click.wav!"},
    {"dzwieki/game_over.ogg", "Brak pliku game_over.ogg!"},
    {"dzwieki/levelup.wav", "Brak pliku levelup.wav!"},
    {"dzwieki/boss_dead.wav", "Brak pliku boss_death.wav!"},
    {"dzwieki/boss_hit.wav", "Brak pliku boss_hit.wav!"},
    {"dzwieki/hurt.wav", "Brak pliku hurt.wav!"},
    {"dzwieki/piorun.wav", "Brak pliku piorun.wav!"},
    {"dzwieki/szalik.wav", "Brak pliku szalik.wav!"},
    {"dzwieki/piwo.wav", "Brak pliku piwo.wav!"},
    {"dzwieki/olowek.wav", "Brak pliku olowek.wav!"},
    {"dzwieki/krzeslo.wav", "Brak pliku krzeslo.wav!"},
    {"dzwieki/banan.wav", "Brak pliku banan.wav!"},
    {"dzwieki/stal.wav", "Brak pliku stal.wav!"},
    {"dzwieki/flask.wav", "Brak pliku flask.wav!"},
    {"dzwieki/bible_hit.wav", "Brak pliku bible_hit.wav!"},
    {"dzwieki/garlic_hit.wav", "Brak pliku garlic_hit.wav!"},
};

// The player's animation sheets, read when a run is set up; a broken one ends
// the process silently.
inline constexpr const char* playerSheets[] = {
    "animacje/idle.png", "animacje/walk.png",  "animacje/run.png",         "animacje/jump.png",      "animacje/fall.png",
    "animacje/hurt.png", "animacje/death.png", "animacje/run_to_idle.png", "animacje/turn_walk.png", "animacje/turn_run.png",
};
