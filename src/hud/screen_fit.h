// The game's 1920 x 1080 screen space fitted into a window of any size: where
// it is drawn, the views that draw into it, the bars beside it, and window
// pixels mapped back into it.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/View.hpp>

namespace sf {
class RenderWindow;
class Sprite;
}  // namespace sf

// Everything is laid out in this screen space, whatever the window's size.
inline constexpr sf::Vector2u screenSize{1920, 1080};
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
