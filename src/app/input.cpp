/*
 * Answers questions about keys, mouse and events from one of two sources. Scripted input reads the
 * state and queue that holdKey and the queue functions fill; otherwise the real devices are read,
 * and what they answer is copied into the recording if one is attached.
 */
#include "app/input.h"

#include <algorithm>

#include "app/replay.h"

bool isKeyHeld(const Input& input, std::int32_t scancode) {
    // A negative code, such as SFML's Unknown (-1), would become a huge index in the cast below.
    if (scancode < 0 || scancode >= static_cast<std::int32_t>(sf::Keyboard::ScancodeCount)) return false;
    if (input.scripted) return input.keys.test(static_cast<std::size_t>(scancode));
    const bool held = sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Scancode>(scancode));
    if (held && input.recording) {
        std::vector<int>& keys = input.recording->heldKeys;
        // A key asked about several times is listed once, and a held key that is never asked about
        // is not listed.
        if (std::find(keys.begin(), keys.end(), scancode) == keys.end()) keys.push_back(scancode);
    }
    return held;
}

bool isLeftButtonHeld(const Input& input) {
    if (input.scripted) return input.leftButton;
    const bool held = sf::Mouse::isButtonPressed(sf::Mouse::Button::Left);
    // Only ever raised here: a later read that finds the button up does not undo it.
    if (held && input.recording) input.recording->leftButton = true;
    return held;
}

sf::Vector2f readMousePosition(const Input& input, const sf::Window& window) {
    const sf::Vector2i p = input.scripted ? input.mouse : sf::Mouse::getPosition(window);
    // Each read overwrites the last, so the recording keeps the latest position.
    if (!input.scripted && input.recording) input.recording->mouse = p;
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

std::optional<sf::Event> nextEvent(Input& input, sf::Window& window) {
    if (!input.scripted) {
        std::optional<sf::Event> e = window.pollEvent();
        if (e && input.recording) input.recording->events.push_back(*e);
        return e;
    }
    if (input.events.empty()) return std::nullopt;
    sf::Event e = input.events.front();
    input.events.pop_front();
    return e;
}

void holdKey(Input& input, sf::Keyboard::Scancode key, bool held) {
    input.keys.set(static_cast<std::size_t>(key), held);
}

void queueKeyPress(Input& input, sf::Keyboard::Scancode key) {
    // Only the scancode is filled in; the key code stays Unknown and no modifier is down, so
    // handlers must go by scancode.
    input.events.push_back(sf::Event::KeyPressed{sf::Keyboard::Key::Unknown, key, false, false, false, false});
}

void queueLeftPress(Input& input, sf::Vector2i at) {
    input.events.push_back(sf::Event::MouseButtonPressed{sf::Mouse::Button::Left, at});
}

void queueEvent(Input& input, const sf::Event& event) { input.events.push_back(event); }
