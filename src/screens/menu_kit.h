// What the menu pages share: their colours, the event tests, the pass that
// every page runs and the end of a pass (the screenshot hook, then presenting).
#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <functional>
#include <vector>

#include "screens/menu_pages.h"

struct ScreenContext;

namespace menu {

inline const sf::Color red{255, 0, 0, 255};
inline const sf::Color white{255, 255, 255, 255};
inline const sf::Color black{0, 0, 0, 255};
inline const sf::Color pageGrey{128, 128, 128, 255};  // every settings page is cleared with it
inline const sf::Color orange{255, 165, 0, 255};
inline const sf::Color brown{139, 64, 0, 255};
inline const sf::Color teal{0, 128, 128, 255};
inline const sf::Color blue{0, 0, 255, 255};
inline const sf::Color lavender{147, 112, 219, 255};
inline const sf::Color purple{128, 0, 128, 255};
inline const sf::Color olive{107, 142, 35, 255};
inline const sf::Color green{0, 128, 0, 255};
inline const sf::Color lightGrey{211, 211, 211, 255};

inline constexpr char32_t nbsp = U'\u00A0';

// The controls page's slot buttons are drawn and offered clicks in this order.
inline constexpr std::array<KeyAction, 4> slotOrder{KeyAction::ActionJump, KeyAction::ActionRight,
                                                    KeyAction::ActionLeft, KeyAction::ActionRun};

// The point a slot button is centred on: column by slot, row by action.
sf::Vector2f slotCentre(KeyAction action, int slot);
// Set a slot button's label from the bindings and centre it again.
void labelSlot(ControlsPage& page, const KeyBindings& keys, KeyAction action, int slot, bool unboundAsUnknown);

bool isLeftPress(const sf::Event& event);
bool isLeftRelease(const sf::Event& event);

// F11 on every page: the other display mode, with the custom cursor.
void toggleDisplayMode(const ScreenContext& screen);

// A press on a menu button: when the point is over it, plays the click sound
// and returns true.
bool clickIfOver(const ScreenContext& screen, const MenuButton& button, sf::Vector2f point);
// A settings page's close request: the click sound, and the page is left (false).
bool leaveWithClick(const ScreenContext& screen);
// A key on a settings page: Escape leaves it (false), F11 switches the display mode.
bool settingsPageKey(const ScreenContext& screen, sf::Keyboard::Scancode key);

// A place the focus of a page moves to: a button, activated as a left press
// at its centre, or a slider, which left and right step by one level.
struct FocusTarget {
    MenuButton* button = nullptr;
    Slider* slider = nullptr;
    std::function<void(int direction)> slide{};
};

inline constexpr float knobOutline = 1.5f;
inline constexpr float focusedKnobOutline = 3;  // a focused slider's knob, as the page's hovered buttons

// What one page does in its passes; pagePass does the rest. Each handler
// returns whether the page stays open; empty handlers ignore their events.
struct PagePass {
    std::function<bool()> onClose{};
    std::function<bool(sf::Keyboard::Scancode)> onKey{};
    std::function<bool(sf::Vector2f mouse)> onLeftPress{};
    std::function<void()> onLeftRelease{};
    std::function<void(sf::Vector2f mouse)> afterEvent{};  // after every event that leaves the page open
    // What a handler that leaves the page does to the rest of its pass. false:
    // the pass ends at once, its later events stay queued and nothing is drawn.
    // true: the pass still handles every pending event and is drawn; the page's
    // loop ends after it.
    bool finishesPass = false;
    std::vector<MenuButton*> buttons{};  // given their hover look before drawing
    // The keyboard and pad focus: the page's record of it (none: no focus, as
    // in the key-binding dialog, which takes every key) and the places it
    // moves between, in order (none given: the buttons).
    Focus* focus = nullptr;
    std::vector<FocusTarget> focusTargets{};
    std::function<void()> draw{};        // the page's picture, not presented
};

// One pass of a page: read the mouse once (startScreenPass: every test of the
// pass uses that position, also after nested pages or dialogs) and let the focus follow it,
// handle the pending events in turn (a left press puts the focus on the
// target under the pointer, hidden), then the pad's presses (its east button
// as Escape) and the focus's commands (applyNavs), set the buttons' hover
// looks (from the focus while it is shown), draw and present (presentPage).
// What a handler that leaves the page does to the rest of the pass: see
// finishesPass. Returns whether the page stays open.
bool pagePass(const ScreenContext& screen, const MenuPages& pages, const PagePass& page);

// A page's loop: its focus starts anew (hidden, on the button under the mouse
// or the first), then passes run until one leaves the page or the window is
// no longer open.
void runPage(const ScreenContext& screen, Focus& focus, const std::function<bool()>& pass);

void drawButton(sf::RenderWindow& window, const MenuButton& button);
// A page of a title and buttons, not presented: the background picture, which
// covers the window (without one the window is cleared grey), then the title
// and the buttons in order.
void drawPage(sf::RenderWindow& window, const sf::Sprite* background, const sf::Text& title,
              const std::vector<MenuButton*>& buttons);
// After a page is drawn: the pages' screenshot hook, then present the frame.
void presentPage(const ScreenContext& screen, const MenuPages& pages);

}  // namespace menu
