// What the menu pages share: their colours, the text and button builders, the
// event tests and the end of a pass (the screenshot hook, then presenting).
#pragma once

#include <SFML/Graphics.hpp>

#include <array>

#include "screens/menu_pages.h"

struct Game;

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
// The scancode of a key press, or nullptr for other events.
const sf::Keyboard::Scancode* pressedKey(const sf::Event& event);

// F11 on every page: the other display mode, with the custom cursor.
void toggleDisplayMode(Game& game);

void drawButton(sf::RenderWindow& window, const MenuButton& button);
// After a page is drawn: the screenshot hook, then present the frame.
void presentPage(Game& game);
// Whether this pass draws: not in headless simulations, not after the window closed.
bool drawsThisPass(const Game& game);

}  // namespace menu
