// The screens of the game and the overlays of a run. Each takes what it uses
// (a ScreenContext and its own state) and returns what was chosen; the shell
// acts on it (a run begun, a card applied, a run left).
#pragma once

#include <optional>
#include <vector>

#include "items/weapon_catalogue.h"
#include "screens/focus.h"

struct MenuPages;
struct RunScene;
struct ScreenContext;
struct SharedUi;
struct WeaponCard;
struct World;

// Main menu passes until GRAJ is chosen (true) or the window closes (false).
bool showMainMenu(const ScreenContext& screen, MenuPages& pages);
// The starting-weapon screen over the still run behind it, until a weapon is
// chosen (the first choice of its pass; that pass still ends and is drawn):
// that weapon, none when the window closed first. Right after a RESTART
// (afterRestart) it ignores F11.
std::optional<WeaponKind> chooseStartingWeapon(const ScreenContext& screen, std::vector<WeaponCard>& cards,
                                               const RunScene& behind, bool afterRestart);
// What the pause overlay's buttons ask of the frame: RESTART GAME, a fresh
// run from the starting-weapon screen; MENU GLOWNE, the main menu.
enum class PauseChoice { RestartGame, MainMenu };
// Pause overlay: the run's statistics and its two buttons' looks (the polled
// left button and the focus); the button taken in this pass, if any.
std::optional<PauseChoice> handlePause(const ScreenContext& screen, Focus& focus, const World& run);
void drawPause(const ScreenContext& screen);
// Run time and the victory at 300 s (reported as the RunWon event).
void advanceRunTimer(World& world, float dt);
// The end title of a victory: "ZWYCIESTWO!" in green.
void showVictoryTitle(SharedUi& ui);
// End screen's RESTART (the polled left button and the focus): its look;
// whether it is taken in this pass.
bool handleEndScreen(const ScreenContext& screen, Focus& focus);
// The end title back to "GAME OVER" in red, as RESTART leaves it.
void showDefeatTitle(SharedUi& ui);
void drawEndScreen(const ScreenContext& screen);
