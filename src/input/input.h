// Where a frame's input comes from. The game reads the keyboard, the mouse and
// the window's events from SFML; tests script them through the same calls.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window.hpp>

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "input/gamepad.h"

#include "player/movement.h"

// What SFML reported in one pass, noted for a recording: the mouse, the
// left button and the keys found held when the game asked, the window's
// events, the pad's controls.
struct InputNotes {
    sf::Vector2i mouse;
    bool leftButton = false;
    std::vector<int> heldKeys;
    std::vector<sf::Event> events;
    PadState pad = 0;
};

// What a key or a pad button means to the focus of a screen's buttons: the
// four directions, activation, back (Escape), and Tab's next and previous.
enum class Nav { Up, Down, Left, Right, Activate, Back, Next, Previous };

struct Input {
    bool scripted = false;  // false: read SFML; true: read the fields below
    std::bitset<sf::Keyboard::ScancodeCount> keys;  // held scancodes
    sf::Vector2i mouse;                             // screen space (window pixels mapped)
    bool leftButton = false;                        // held
    PadState pad = 0;                               // the pad's controls held this pass
    std::deque<sf::Event> events;                   // pending window events
    std::function<void()> onPass;                   // called at the start of every loop pass
    std::function<void()> onButtonPoll;             // scripted: called when the left button is polled
    // When set (a recording), what SFML reports is noted in it; noting does
    // not change what the readers get, so the const readers note too.
    mutable std::optional<InputNotes> noted;

    // The left clicks of this pass, as nextEvent handed them out: a polled
    // button counts a press that came in its pass as the button held, so a
    // click shorter than a pass is not lost.
    bool leftPressCame = false;    // a left press came in this pass
    bool leftReleaseCame = false;  // and its release after it
    bool windowFocused = true;  // the game's window has the focus: only then are keys and the pad read

    // The click that a polled button acted on, kept out of the next screen's events.
    bool leftPressSeen = false;    // a left press has come through nextEvent, its release not yet
    bool dropLeftPress = false;    // that click's press is still queued: drop it when it comes
    sf::FloatRect takenButton;     // the button that took it: where that press lies
    bool dropLeftRelease = false;  // drop that click's release when it comes

    // The pad's presses come from its state, pass by pass (startInputPass).
    PadState padBefore = 0;   // the controls held in the pass before
    PadState padPressed = 0;  // the controls held this pass and not in the one before
    bool padLost = false;     // the pad was connected in the pass before and is not now

    std::vector<Nav> runNavs;  // a frame of play's focus commands, for the overlay up in it
};

// The start of every pass of every loop (the frame of play's and each
// screen's): the scripted hook (tests, replays), the window's focus
// (readWindowFocus), the pad (startInputPass); returns the pass's mouse in
// screen space (readMousePosition), which every test of the pass then uses.
sf::Vector2f beginPass(Input& input, const sf::Window& window);
// At the start of every pass: whether the game's window has the focus (as
// SFML reports it; scripted input keeps what the script set). While it has
// not, no key and no pad control counts as held: they are another window's.
// What the game reads is what a recording notes, so playback stays exact.
void readWindowFocus(Input& input, const sf::Window& window);
// Whether the key with this scancode is held; -1 and other unknown values
// never are, nor any key while the game's window has not the focus.
bool isKeyHeld(const Input& input, std::int32_t scancode);
// An action is held when one of its slots holds a scancode that is held now,
// or when the pad holds its control (isPadActionHeld).
bool isActionHeld(const KeyBindings& keys, const Input& input, KeyAction action);
// The pad beside the keys: the south button jumps, the left stick or the
// D-pad walks, the west button or the right trigger runs.
bool isPadActionHeld(PadState pad, KeyAction action);
// The movement actions held now, read in the order run, left, right, jump.
HeldActions readHeldActions(const KeyBindings& keys, const Input& input);
// Whether a key is one of the actions' keys, as the bindings stand now.
bool isBoundToAction(const KeyBindings& keys, sf::Keyboard::Scancode key);
// Whether the left mouse button is held now (polled, not an event); never
// while the game's window has not the focus, when it is another window's.
bool isLeftButtonHeld(const Input& input);
// For a polled button (its bounds in window pixels) that acts on the click:
// whether the left button is held now, or a left press came in this pass (a
// click whose press and release both fell between two polls). When it is, that click's press (if it is
// still queued, as when it reached the game while the poll waited for its
// answer) and its release are dropped by nextEvent, so the screen that comes
// next does not take the same click again (a click that came whole in this
// pass has nothing left to drop). A press still to come lies on the button and
// is found in the next drain of the events, or it is not coming.
bool takeHeldLeftClick(Input& input, const sf::FloatRect& button);
// At the start of every pass: the pad as it is now (read from SFML, or as
// scripted; only whether it is connected while the game's window has not the
// focus), which of its controls went down since the last pass, and whether
// it went away; no left click has come in the new pass yet.
void startInputPass(Input& input);
// A key on a menu page: the arrows move the focus, Tab moves to the next
// target (with Shift the previous), Enter (also the keypad's) and Space
// activate it.
std::optional<Nav> navOfKey(const sf::Event::KeyPressed& key);
// A key on a screen that comes up in the middle of play or right after it
// (the starting-weapon screen, the level-up offer, the pause, the end
// screen), where the action keys play: a key bound to an action means
// nothing, whatever the bindings are; Space activates nothing; the other
// keys as on a menu page.
std::optional<Nav> navOfPlayKey(const sf::Event::KeyPressed& key, const KeyBindings& keys);
// The pad's presses of this pass as focus commands: the directions, then
// south (Activate), then east (Back).
std::vector<Nav> navOfPad(PadState pressed);
// The mouse position relative to the window, mapped into the 1920 x 1080
// screen space through the window's fitting (scripted positions already are).
sf::Vector2f readMousePosition(const Input& input, const sf::Window& window);
// The next pending window event, if any, without the press and release of a
// click taken by takeHeldLeftClick. The positions of mouse events are in
// screen space, as readMousePosition's; a resize fits the screen view again.
std::optional<sf::Event> nextEvent(Input& input, sf::RenderWindow& window);

// Scripting helpers for tests and replays.
void holdKey(Input& input, sf::Keyboard::Scancode key, bool held = true);
void queueKeyPress(Input& input, sf::Keyboard::Scancode key, bool shift = false);
void queueLeftPress(Input& input, sf::Vector2i at);
void queueEvent(Input& input, const sf::Event& event);
// The scripted pad holds this control, or lets it go (Connected included).
void holdPad(Input& input, PadControl control, bool held = true);
