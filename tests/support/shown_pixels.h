// What a window shows, read back from the X server: the frames a test presents
// as the player would see them, not the back buffer they were drawn into.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>

#include <functional>

// The window's pixels as the X server shows them after `present` has drawn and
// presented a frame. A test binary's windows share its X server and may
// overlap, so the window is raised first: a window that lay under another has
// no pixels of its own in the part that was covered until it presents again.
// An empty image when the display cannot be opened.
sf::Image shownPixels(const sf::Window& window, const std::function<void()>& present);
// Presents frames (deadline 10 s) until the shown window satisfies `seen`.
bool shownSoon(const sf::Window& window, const std::function<void()>& present,
               const std::function<bool(const sf::Image&)>& seen);
