// The screens of the game and the overlays of a run.
#pragma once

struct Game;
struct World;

// Main menu frames until play is chosen (menuActive cleared) or the window closes.
void showMainMenu(Game& game);
// The starting-weapon screen until a weapon is chosen or the window closes.
void chooseStartingWeapon(Game& game, bool afterRestart);
// Pause overlay: statistics and its two buttons (polled left button).
void handlePause(Game& game);
void drawPause(Game& game);
// Run time and the victory at 300 s (reported as the RunWon event).
void advanceRunTimer(World& world, float dt);
// The victory as the player meets it: the music stops, the level-up sound, "ZWYCIESTWO!" in green.
void showVictory(Game& game);
// End screen's RESTART (polled left button).
void handleEndScreen(Game& game);
void drawEndScreen(Game& game);
