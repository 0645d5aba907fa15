#include "input/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hud/screen_fit.h"

void readWindowFocus(Input& input, const sf::Window& window) {
    if (!input.scripted) input.windowFocused = window.hasFocus();
}

bool isKeyHeld(const Input& input, std::int32_t scancode) {
    if (scancode < 0 || scancode >= static_cast<std::int32_t>(sf::Keyboard::ScancodeCount)) return false;
    if (!input.windowFocused) return false;
    if (input.scripted) return input.keys.test(static_cast<std::size_t>(scancode));
    const bool held = sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Scancode>(scancode));
    if (held && input.noted) {
        std::vector<int>& keys = input.noted->heldKeys;
        if (std::find(keys.begin(), keys.end(), scancode) == keys.end()) keys.push_back(scancode);
    }
    return held;
}

bool isActionHeld(const KeyBindings& keys, const Input& input, KeyAction action) {
    for (int slot = 0; slot < keySlots; ++slot)
        if (isKeyHeld(input, keySlot(keys, action, slot))) return true;
    return isPadActionHeld(input.pad, action);
}

bool isPadActionHeld(PadState pad, KeyAction action) {
    switch (action) {
        case KeyAction::ActionJump: return padHeld(pad, PadControl::South);
        case KeyAction::ActionLeft: return padHeld(pad, PadControl::Left);
        case KeyAction::ActionRun: return padHeld(pad, PadControl::West) || padHeld(pad, PadControl::Trigger);
        case KeyAction::ActionRight: return padHeld(pad, PadControl::Right);
    }
    return false;
}

HeldActions readHeldActions(const KeyBindings& keys, const Input& input) {
    HeldActions held;
    held.run = isActionHeld(keys, input, KeyAction::ActionRun);
    held.left = isActionHeld(keys, input, KeyAction::ActionLeft);
    held.right = isActionHeld(keys, input, KeyAction::ActionRight);
    held.jump = isActionHeld(keys, input, KeyAction::ActionJump);
    return held;
}

bool isBoundToAction(const KeyBindings& keys, sf::Keyboard::Scancode key) {
    for (const auto& slots : keys.slots)
        for (const std::int32_t slot : slots)
            if (slot != unboundKey && slot == static_cast<std::int32_t>(key)) return true;
    return false;
}

bool isLeftButtonHeld(const Input& input) {
    // The button is the whole desktop's: held while another window has the
    // focus, it is that window's click. A click on the game's own window
    // still comes as its press event (leftPressCame).
    if (!input.windowFocused) return false;
    if (input.scripted) {
        if (input.onButtonPoll) input.onButtonPoll();
        return input.leftButton;
    }
    const bool held = sf::Mouse::isButtonPressed(sf::Mouse::Button::Left);
    if (held && input.noted) input.noted->leftButton = true;
    return held;
}

void startInputPass(Input& input) {
    input.leftPressCame = input.leftReleaseCame = false;
    if (!input.scripted) input.pad = padStateOf(readJoystick());
    if (!input.windowFocused) input.pad &= padBit(PadControl::Connected);
    if (!input.scripted && input.noted) input.noted->pad = input.pad;
    input.padPressed = static_cast<PadState>(input.pad & ~input.padBefore);
    input.padLost = padHeld(input.padBefore, PadControl::Connected) && !padHeld(input.pad, PadControl::Connected);
    input.padBefore = input.pad;
}

std::optional<Nav> navOfKey(const sf::Event::KeyPressed& key) {
    using Scan = sf::Keyboard::Scan;
    switch (key.scancode) {
        case Scan::Up: return Nav::Up;
        case Scan::Down: return Nav::Down;
        case Scan::Left: return Nav::Left;
        case Scan::Right: return Nav::Right;
        case Scan::Tab: return key.shift ? Nav::Previous : Nav::Next;
        case Scan::Enter:
        case Scan::NumpadEnter:
        case Scan::Space: return Nav::Activate;
        default: return std::nullopt;
    }
}

std::optional<Nav> navOfPlayKey(const sf::Event::KeyPressed& key, const KeyBindings& keys) {
    if (key.scancode == sf::Keyboard::Scan::Space || isBoundToAction(keys, key.scancode)) return std::nullopt;
    return navOfKey(key);
}

std::vector<Nav> navOfPad(PadState pressed) {
    static constexpr std::array<std::pair<PadControl, Nav>, 6> meanings{{
        {PadControl::Up, Nav::Up},
        {PadControl::Down, Nav::Down},
        {PadControl::Left, Nav::Left},
        {PadControl::Right, Nav::Right},
        {PadControl::South, Nav::Activate},
        {PadControl::East, Nav::Back},
    }};
    std::vector<Nav> navs;
    for (const auto& [control, nav] : meanings)
        if (padHeld(pressed, control)) navs.push_back(nav);
    return navs;
}

sf::Vector2f beginPass(Input& input, const sf::Window& window) {
    if (input.onPass) input.onPass();
    readWindowFocus(input, window);
    startInputPass(input);
    return readMousePosition(input, window);
}

sf::Vector2f readMousePosition(const Input& input, const sf::Window& window) {
    const sf::Vector2i p =
        input.scripted ? input.mouse : windowToScreen(sf::Mouse::getPosition(window), window.getSize());
    if (!input.scripted && input.noted) input.noted->mouse = p;
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

bool takeHeldLeftClick(Input& input, const sf::FloatRect& button) {
    // The poll comes first, so that a recording notes what it answered either way.
    const bool held = isLeftButtonHeld(input);
    if (!held && !input.leftPressCame) return false;
    input.takenButton = button;
    // A whole click in this pass, shorter than it: both its events are handed out already.
    const bool shortClick = !held && input.leftReleaseCame;
    input.dropLeftPress = !shortClick && !input.leftPressSeen;
    input.dropLeftRelease = !shortClick;
    return true;
}

namespace {

// A mouse event of kind Mouse with its position moved from window pixels into screen
// space: the event is replaced by a copy, since SFML 3.0 hands its data out read-only.
template <typename Mouse>
void mapMousePosition(sf::Event& e, sf::Vector2u windowSize) {
    if (const auto* m = e.getIf<Mouse>()) {
        Mouse mapped = *m;
        mapped.position = windowToScreen(m->position, windowSize);
        e = mapped;
    }
}

// The positions the mouse events carry, from window pixels into screen space.
void mapMousePositions(sf::Event& e, sf::Vector2u windowSize) {
    mapMousePosition<sf::Event::MouseButtonPressed>(e, windowSize);
    mapMousePosition<sf::Event::MouseButtonReleased>(e, windowSize);
    mapMousePosition<sf::Event::MouseMoved>(e, windowSize);
    mapMousePosition<sf::Event::MouseWheelScrolled>(e, windowSize);
}

std::optional<sf::Event> readEvent(Input& input, sf::RenderWindow& window) {
    if (!input.scripted) {
        std::optional<sf::Event> e = window.pollEvent();
        if (e) mapMousePositions(*e, window.getSize());
        // Resized by the player or the window manager: fitted again before anything is drawn.
        if (e && e->is<sf::Event::Resized>()) fitScreen(window);
        if (e && input.noted) input.noted->events.push_back(*e);
        return e;
    }
    if (input.events.empty()) return std::nullopt;
    sf::Event e = input.events.front();
    input.events.pop_front();
    return e;
}

// Whether the event belongs to a click taken by a polled button. The press of
// that click reached the X server before the poll's answer, so it is in the
// queue by the next drain; once the queue has run empty it is not coming. A
// press elsewhere is another click (as a script may send) and is kept.
bool isTakenClick(Input& input, const std::optional<sf::Event>& e) {
    if (!e) {
        input.dropLeftPress = false;
        return false;
    }
    if (const auto* press = e->getIf<sf::Event::MouseButtonPressed>(); press && press->button == sf::Mouse::Button::Left) {
        input.leftPressSeen = true;
        const sf::Vector2f at{static_cast<float>(press->position.x), static_cast<float>(press->position.y)};
        if (input.dropLeftPress && input.takenButton.contains(at)) {
            input.dropLeftPress = false;
            return true;
        }
        input.dropLeftRelease = false;  // a new click: the taken one's release was lost
        input.leftPressCame = true;
        input.leftReleaseCame = false;
        return false;
    }
    if (const auto* release = e->getIf<sf::Event::MouseButtonReleased>();
        release && release->button == sf::Mouse::Button::Left) {
        input.leftPressSeen = false;
        input.dropLeftPress = false;
        const bool taken = input.dropLeftRelease;
        input.dropLeftRelease = false;
        if (!taken && input.leftPressCame) input.leftReleaseCame = true;
        return taken;
    }
    return false;
}

}  // namespace

std::optional<sf::Event> nextEvent(Input& input, sf::RenderWindow& window) {
    for (;;) {
        std::optional<sf::Event> e = readEvent(input, window);
        if (!isTakenClick(input, e)) return e;
    }
}

void holdKey(Input& input, sf::Keyboard::Scancode key, bool held) {
    input.keys.set(static_cast<std::size_t>(key), held);
}

void queueKeyPress(Input& input, sf::Keyboard::Scancode key, bool shift) {
    input.events.push_back(sf::Event::KeyPressed{sf::Keyboard::Key::Unknown, key, false, false, shift, false});
}

void queueLeftPress(Input& input, sf::Vector2i at) {
    input.events.push_back(sf::Event::MouseButtonPressed{sf::Mouse::Button::Left, at});
}

void queueEvent(Input& input, const sf::Event& event) { input.events.push_back(event); }

void holdPad(Input& input, PadControl control, bool held) {
    if (held)
        input.pad |= padBit(control);
    else
        input.pad &= static_cast<PadState>(~padBit(control));
}
