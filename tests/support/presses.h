// Keys and pad controls as a keyboard or gamepad player gives them to the
// focus of a screen: a key press is an event; a pad control is held for one
// pass and found pressed at its start (let go of it in a pass after).
#pragma once

#include <SFML/Window/Keyboard.hpp>

#include "app/game.h"
#include "input/input.h"

struct Press {
    bool pad = false;
    sf::Keyboard::Scancode key = sf::Keyboard::Scan::Unknown;
    PadControl control = PadControl::Connected;
    bool shift = false;  // the key with Shift held
};

inline Press key(sf::Keyboard::Scancode k) { return {false, k, PadControl::Connected}; }
inline Press pad(PadControl c) { return {true, sf::Keyboard::Scan::Unknown, c}; }

inline const Press down = key(sf::Keyboard::Scan::Down), up = key(sf::Keyboard::Scan::Up),
                   left = key(sf::Keyboard::Scan::Left), right = key(sf::Keyboard::Scan::Right),
                   enter = key(sf::Keyboard::Scan::Enter), space = key(sf::Keyboard::Scan::Space),
                   tab = key(sf::Keyboard::Scan::Tab),
                   shiftTab = {false, sf::Keyboard::Scan::Tab, PadControl::Connected, true},
                   south = pad(PadControl::South);

// The pad stays connected with nothing else held.
inline void letGoOfPad(Game& game) { game.input.pad = padBit(PadControl::Connected); }

// Queue the key press, or hold the pad control (and only it).
inline void give(Game& game, const Press& p) {
    letGoOfPad(game);
    if (p.pad)
        holdPad(game.input, p.control);
    else
        queueKeyPress(game.input, p.key, p.shift);
}
