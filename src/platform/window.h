// The game window and its display mode.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "hud/screen_fit.h"

struct AssetCatalogue;

inline constexpr const char* windowTitle = "Bralt survival";
inline constexpr unsigned frameRateLimit = 140;
// Kept free below a window on a desktop too small for the whole screen space:
// the title bar, and a panel or taskbar.
inline constexpr unsigned titleBarRoom = 80;

// The window size for the windowed mode on this desktop: 1920 x 1080, or on a
// desktop smaller than that the largest 16:9 size (a multiple of 16 x 9) that
// fits with titleBarRoom to spare.
sf::Vector2u windowedSize(sf::Vector2u desktop);

// Create the window windowed (windowedSize of the desktop), 140 fps, key repeat off.
void createGameWindow(AssetCatalogue& assets);
// Re-create the window in the other mode, with the frame limit, key repeat off
// and the icon again; the custom cursor too unless applyCursor is false (the
// key-binding dialog).
void switchDisplayMode(AssetCatalogue& assets, bool toFullscreen, bool applyCursor = true);
