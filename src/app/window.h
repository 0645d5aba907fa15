// The game window and its display mode.
#pragma once

struct AssetCatalogue;

inline constexpr const char* windowTitle = "Bralt survival";
inline constexpr unsigned frameRateLimit = 140;

// Create the window windowed at 1920 x 1080, 140 fps, key repeat off.
void createGameWindow(AssetCatalogue& assets);
// Re-create the window in the other mode, with the frame limit, key repeat off
// and the icon again; the custom cursor too unless applyCursor is false (the
// key-binding dialog).
void switchDisplayMode(AssetCatalogue& assets, bool toFullscreen, bool applyCursor = true);
