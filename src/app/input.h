// Where a frame's input comes from. The game reads the keyboard, the mouse and
// the window's events from SFML; tests script them through the same calls.
#pragma once

#include <SFML/Window.hpp>

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

struct ReplayPass;

struct Input {
    bool scripted = false;  // false: read SFML; true: read the fields below
    std::bitset<sf::Keyboard::ScancodeCount> keys;  // held scancodes
    sf::Vector2i mouse;                             // window pixels
    bool leftButton = false;                        // held
    std::deque<sf::Event> events;                   // pending window events
    std::function<void()> onPass;                   // called at the start of every loop pass
    ReplayPass* recording = nullptr;                // when set, what SFML reports is noted in it
};

// Whether the key with this scancode is held; -1 and other unknown values never are.
bool isKeyHeld(const Input& input, std::int32_t scancode);
// Whether the left mouse button is held now (polled, not an event).
bool isLeftButtonHeld(const Input& input);
// The mouse position relative to the window, in window pixels.
sf::Vector2f readMousePosition(const Input& input, const sf::Window& window);
// The next pending window event, if any.
std::optional<sf::Event> nextEvent(Input& input, sf::Window& window);

// Scripting helpers for tests and replays.
void holdKey(Input& input, sf::Keyboard::Scancode key, bool held = true);
void queueKeyPress(Input& input, sf::Keyboard::Scancode key);
void queueLeftPress(Input& input, sf::Vector2i at);
void queueEvent(Input& input, const sf::Event& event);
