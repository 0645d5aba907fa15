#include "screens/menu_kit.h"

#include "app/pass.h"
#include "app/game.h"
#include "app/input.h"
#include "app/sound.h"
#include "app/window.h"
#include "hud/hud_text.h"

bool isOver(const MenuButton& button, sf::Vector2f point) { return button.text.getGlobalBounds().contains(point); }

void setHoverLook(MenuButton& button, sf::Vector2f point) {
    const bool over = isOver(button, point);
    button.text.setFillColor(over ? button.hoverFill : button.fill);
    button.text.setOutlineThickness(over ? button.hoverOutline : button.outline);
}

float sliderLevel(const Slider& slider) {
    return (slider.knob.getPosition().x - sliderLeft) / (sliderRight - sliderLeft) * 100.0f;
}

const wchar_t* actionName(KeyAction action) {
    switch (action) {
        case KeyAction::ActionJump: return L"SKOK";
        case KeyAction::ActionLeft: return L"LEWO";
        case KeyAction::ActionRun: return L"BIEG";
        case KeyAction::ActionRight: return L"PRAWO";
    }
    return L"";
}

sf::String slotLabel(KeyAction action, std::int32_t key, bool unboundAsUnknown) {
    sf::String label = actionName(action);
    label += " (";
    if (unboundAsUnknown && key == unboundKey)
        label += "Unknown";
    else
        label += sf::Keyboard::getDescription(static_cast<sf::Keyboard::Scancode>(key));
    label += ")";
    return label;
}

namespace menu {

sf::Vector2f slotCentre(KeyAction action, int slot) {
    static constexpr std::array<float, keySlots> columnX{460, 960, 1460};
    float rowY = 0;
    switch (action) {
        case KeyAction::ActionJump: rowY = 290; break;
        case KeyAction::ActionLeft: rowY = 390; break;
        case KeyAction::ActionRun: rowY = 490; break;
        case KeyAction::ActionRight: rowY = 590; break;
    }
    return {columnX[slot], rowY};
}

void labelSlot(ControlsPage& page, const KeyBindings& keys, KeyAction action, int slot, bool unboundAsUnknown) {
    sf::Text& text = page.slots[static_cast<int>(action)][slot].text;
    text.setString(slotLabel(action, keySlot(keys, action, slot), unboundAsUnknown));
    const sf::Vector2f at = slotCentre(action, slot);
    centerText(text, at.x, at.y);
}

bool isLeftPress(const sf::Event& event) {
    const auto* press = event.getIf<sf::Event::MouseButtonPressed>();
    return press && press->button == sf::Mouse::Button::Left;
}

bool isLeftRelease(const sf::Event& event) {
    const auto* release = event.getIf<sf::Event::MouseButtonReleased>();
    return release && release->button == sf::Mouse::Button::Left;
}

const sf::Keyboard::Scancode* pressedKey(const sf::Event& event) {
    const auto* key = event.getIf<sf::Event::KeyPressed>();
    return key ? &key->scancode : nullptr;
}

void toggleDisplayMode(Game& game) { switchDisplayMode(game.assets, !game.assets.fullscreen); }

bool clickIfOver(Game& game, const MenuButton& button, sf::Vector2f point) {
    if (!isOver(button, point)) return false;
    playSound(game.assets, SoundId::Click);
    return true;
}

bool leaveWithClick(Game& game) {
    playSound(game.assets, SoundId::Click);
    return false;
}

bool settingsPageKey(Game& game, sf::Keyboard::Scancode key) {
    if (key == sf::Keyboard::Scan::Escape) return false;
    if (key == sf::Keyboard::Scan::F11) toggleDisplayMode(game);
    return true;
}

bool pagePass(Game& game, const PagePass& page) {
    beginPass(game);
    const sf::Vector2f mouse = game.mousePosition;
    sf::RenderWindow& window = game.assets.window;
    bool left = false;

    while (window.isOpen()) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        bool stays = true;
        if (event->is<sf::Event::Closed>()) {
            stays = !page.onClose || page.onClose();
        } else if (const auto* key = pressedKey(*event)) {
            stays = !page.onKey || page.onKey(*key);
        } else if (isLeftRelease(*event)) {
            if (page.onLeftRelease) page.onLeftRelease();
        } else if (isLeftPress(*event)) {
            stays = !page.onLeftPress || page.onLeftPress(mouse);
        }
        if (!stays) {
            if (!page.finishesPass) return false;
            left = true;
        }
        if (!left && page.afterEvent) page.afterEvent(mouse);
    }

    for (MenuButton* button : page.buttons) setHoverLook(*button, mouse);
    if (drawsThisPass(game)) {
        page.draw();
        presentPage(game);
    }
    return window.isOpen() && !left;
}

void drawButton(sf::RenderWindow& window, const MenuButton& button) { window.draw(button.text); }

void drawPage(sf::RenderWindow& window, const sf::Sprite* background, const sf::Text& title,
              const std::vector<MenuButton*>& buttons) {
    if (background)
        window.draw(*background);
    else
        window.clear(pageGrey);
    window.draw(title);
    for (const MenuButton* button : buttons) drawButton(window, *button);
}

void presentPage(Game& game) {
    if (game.menus->beforeDisplay) game.menus->beforeDisplay();
    game.assets.window.display();
}

bool drawsThisPass(const Game& game) { return !game.headless && game.assets.window.isOpen(); }

}  // namespace menu
