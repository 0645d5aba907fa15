// The game window, its display mode, the fitting of the game's 1920 x 1080
// screen space into the window, and the shared text-centring rule.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

namespace sf {
class RenderWindow;
class Sprite;
}  // namespace sf

struct AssetCatalogue;

inline constexpr const char* windowTitle = "Bralt survival";
inline constexpr unsigned frameRateLimit = 140;
// Everything is laid out in this screen space, whatever the window's size.
inline constexpr sf::Vector2u screenSize{1920, 1080};
// Kept free below a window on a desktop too small for the whole screen space:
// the title bar, and a panel or taskbar.
inline constexpr unsigned titleBarRoom = 80;

// Where the screen space lies in a window of this size, in window pixels: the
// largest 16:9 rectangle that fits, centred (odd leftovers go right and down),
// black bars on the other two sides. The whole window when it is 16:9.
sf::IntRect fittedArea(sf::Vector2u windowSize);
// A view of 1920 x 1080 around `centre` drawn into the fitted area of the window.
sf::View fittedView(sf::Vector2u windowSize, sf::Vector2f centre);
// The screen space as it is drawn in this window: fittedView around (960, 540).
sf::View screenView(const sf::RenderWindow& window);
// Set the screen view on the window: after it is (re-)created or resized.
void fitScreen(sf::RenderWindow& window);
// A window pixel in screen-space units, rounded down; a pixel in a bar lies
// outside 0..1919 x 0..1079, so outside every button.
sf::Vector2i windowToScreen(sf::Vector2i pixel, sf::Vector2u windowSize);
// Paint the bars black and present the frame. The bars hold whatever the
// last clear left there, and the main menu does not clear at all.
void presentFrame(sf::RenderWindow& window);
// Show a picture of the whole window (a copy of what it shows) in screen
// space: its fitted area over the whole screen space.
void showWindowCopy(sf::Sprite& copy, sf::Vector2u windowSize);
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
// Origin at half the local width and height (offsets not added), then placed at (x, y).
void centerText(sf::Text& text, float x, float y);
