// What each screen of the game looks like in a screenshot: one check per
// screen, each recognising the screen by what it must show, so that a black or
// missing window is none of them.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <functional>
#include <string>

struct Box {
    unsigned left, top, right, bottom;  // right and bottom excluded
};

bool near(sf::Color a, sf::Color b, int tolerance);
// Pixels of (nearly) one colour in a box: text fills are drawn in their exact colour.
int countColour(const sf::Image& image, Box box, sf::Color colour, int tolerance = 6);

bool isMainMenu(const sf::Image& i);
bool isSettingsHub(const sf::Image& i);
bool isGraphicsPage(const sf::Image& i);
bool isSoundPage(const sf::Image& i);
bool isControlsPage(const sf::Image& i);
bool isBindingDialog(const sf::Image& i);
bool isWeaponSelect(const sf::Image& i);
bool isPlaying(const sf::Image& i);
bool isPaused(const sf::Image& i);
bool isLevelUpOffer(const sf::Image& i);
bool isGameOver(const sf::Image& i);
bool isVictory(const sf::Image& i);
struct RunningGame;
// A run from the main menu by the mouse: GRAJ, then the card at this point of
// the starting-weapon screen; the pointer is parked once play shows.
void startRun(RunningGame& g, int cardX, int cardY);
// A run with "Smierdzacy zapach", an aura that kills every rat that walks into
// it: run to the left end, walk back a little, then sway to and fro (rats
// come in at x 80 and walk into the aura; swaying picks up the orbs they
// drop) until a level-up offer shows or the time is up. The X key names walk
// left and right; `offered` tells the offer (another for a fitted screen).
// True when the offer was seen.
bool swayUntilLevelUp(const RunningGame& g, const std::string& leftKey, const std::string& rightKey,
                      std::chrono::seconds timeout,
                      const std::function<bool(const sf::Image&)>& offered = isLevelUpOffer);
// Play after the player has walked: the background has scrolled since `before`
// (the camera follows the player).
std::function<bool(const sf::Image&)> walkedSince(const sf::Image& before);
