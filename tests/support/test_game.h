// The game as the tests see it: started once per test binary with the real
// window (under Xvfb) and the real assets of the run folder, with scripted
// input, hand-driven time and a seeded worldRand().
#pragma once

#include <SFML/Window/Keyboard.hpp>

#include "app/game.h"

inline constexpr float testDt = 1.0f / 140.0f;

// Start-up of a game the tests or the tools drive: startUp, and the volumes it
// gave each sound and the music kept for resetGame. Start-up's status.
int startUpForTests(Game& game);
// The started game (start-up runs on the first call), reset by resetGame.
// Every fixture starts from it, so no test sees what an earlier one changed.
Game& testGame(unsigned seed = 1);
// Put the started game back as start-up leaves it: a windowed open window,
// the main menu due, fresh shared texts, menu pages, cards and default key
// bindings, every sound and the music stopped at the volume start-up gave it
// (the game comes from startUpForTests) and pitch 1, an empty World with new
// portals, and an empty input script; seedWorldRand(seed).
void resetGame(Game& game, unsigned seed);
// A fresh run, as after the menu's play button, with this weapon chosen
// (nullptr: stay on the starting-weapon screen, runActive false).
void newRun(Game& game, const WeaponKind* weapon);
void newRun(Game& game, WeaponKind weapon);
// Step n frames of play, each dt seconds of hand-driven time.
void stepFrames(Game& game, int n, float dt = testDt);
