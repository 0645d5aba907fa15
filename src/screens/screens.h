// The screens of the game and the overlays of a run.
#pragma once

#include <optional>

struct Game;
struct World;

// Main menu frames until play is chosen (menuActive cleared) or the window closes.
void showMainMenu(Game& game);
// The starting-weapon screen until a weapon is chosen or the window closes.
void chooseStartingWeapon(Game& game, bool afterRestart);
// What the pause overlay's buttons ask of the frame: RESTART GAME, a fresh
// run from the starting-weapon screen; MENU GLOWNE, the main menu.
enum class PauseChoice { RestartGame, MainMenu };
// Pause overlay: the statistics and its two buttons' looks (the polled left
// button and the focus); the button taken in this frame, if any.
std::optional<PauseChoice> handlePause(Game& game);
void drawPause(Game& game);
// Run time and the victory at 300 s (reported as the RunWon event).
void advanceRunTimer(World& world, float dt);
// The end title of a victory: "ZWYCIESTWO!" in green.
void showVictoryTitle(Game& game);
// End screen's RESTART (the polled left button and the focus): its look;
// whether it is taken in this frame.
bool handleEndScreen(Game& game);
// The end title back to "GAME OVER" in red, as RESTART leaves it.
void showDefeatTitle(Game& game);
void drawEndScreen(Game& game);
