// The controls page: twelve key-slot buttons and the modal dialog that waits
// for the key of one slot.
#include "app/frame.h"
#include "app/game.h"
#include "app/input.h"
#include "app/sound.h"
#include "app/window.h"
#include "player/movement.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"

using namespace menu;

namespace {

using Scan = sf::Keyboard::Scan;

// Keys the dialog lets pass while it keeps waiting.
bool isIgnoredByDialog(Scan key) {
    switch (key) {
        case Scan::PrintScreen:
        case Scan::ScrollLock:
        case Scan::Pause:
        case Scan::Insert:
        case Scan::Home:
        case Scan::PageUp:
        case Scan::End:
        case Scan::PageDown: return true;
        default: return false;
    }
}

// One pass of the dialog; returns whether it keeps waiting.
bool bindingDialogPass(Game& game, const sf::Sprite& shade, std::int32_t& slot) {
    beginPass(game);
    sf::RenderWindow& window = game.assets.window;
    while (window.isOpen()) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        if (event->is<sf::Event::Closed>()) {
            // Only the dialog closes; the window stays open.
            playSound(game.assets, SoundId::Click);
            return false;
        }
        const Scan* key = pressedKey(*event);
        if (!key) continue;  // mouse buttons included
        if (*key == Scan::Escape) return false;
        if (*key == Scan::Delete) {
            slot = unboundKey;
            return false;
        }
        if (*key == Scan::F11) {
            // The dialog shows the system cursor until the next switch elsewhere.
            switchDisplayMode(game.assets, !game.assets.fullscreen, false);
            continue;
        }
        if (isIgnoredByDialog(*key)) continue;
        slot = static_cast<std::int32_t>(*key);
        return false;
    }
    if (drawsThisPass(game)) {
        window.clear(pageGrey);
        window.draw(shade);
        window.draw(game.menus->controlsPage.bindingPrompt);
        presentPage(game);
    }
    return window.isOpen();
}

void relabelAllSlots(Game& game) {
    for (const KeyAction action : slotOrder)
        for (int slot = 0; slot < keySlots; ++slot) labelSlot(game.menus->controlsPage, game.keys, action, slot, false);
}

}  // namespace

void bindKey(Game& game, KeyAction action, int slot, sf::Vector2f mouse) {
    ControlsPage& page = game.menus->controlsPage;
    if (!isOver(page.slots[static_cast<int>(action)][slot], mouse)) return;
    playSound(game.assets, SoundId::Click);

    // The dialog shows the page darkened behind its prompt. What the window
    // showed is not readable after it was presented, so the page is drawn
    // once more, not presented, and copied; the copy is taken once and kept
    // through a display-mode switch.
    sf::RenderWindow& window = game.assets.window;
    sf::Texture copy(window.getSize());
    if (drawsThisPass(game)) {
        drawControlsPage(game);
        copy.update(window);
    }
    sf::Sprite shade(copy);
    shade.setColor({50, 50, 50, 255});

    std::int32_t& key = keySlot(game.keys, action, slot);
    while (window.isOpen() && bindingDialogPass(game, shade, key)) {
    }
    // Also when nothing changed: the dialog's form of the label.
    labelSlot(page, game.keys, action, slot, true);
}

bool controlsPagePass(Game& game) {
    beginPass(game);
    // The dialogs read the mouse again on their own passes; this pass keeps its own position.
    const sf::Vector2f mouse = game.mousePosition;
    sf::RenderWindow& window = game.assets.window;
    ControlsPage& page = game.menus->controlsPage;

    while (window.isOpen()) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        if (event->is<sf::Event::Closed>()) {
            playSound(game.assets, SoundId::Click);
            return false;
        }
        if (const auto* key = pressedKey(*event)) {
            if (*key == Scan::Escape) return false;
            if (*key == Scan::F11) toggleDisplayMode(game);
        } else if (isLeftPress(*event)) {
            for (const KeyAction action : slotOrder)
                for (int slot = 0; slot < keySlots; ++slot) bindKey(game, action, slot, mouse);
            if (!window.isOpen()) return false;
            if (isOver(page.reset, mouse)) {
                playSound(game.assets, SoundId::Click);
                resetKeyBindings(game.keys);
                relabelAllSlots(game);
            }
            if (isOver(page.back, mouse)) {
                playSound(game.assets, SoundId::Click);
                return false;
            }
        }
    }

    for (auto& row : page.slots)
        for (MenuButton& button : row) setHoverLook(button, mouse);
    setHoverLook(page.reset, mouse);
    setHoverLook(page.back, mouse);
    if (drawsThisPass(game)) {
        drawControlsPage(game);
        presentPage(game);
    }
    return window.isOpen();
}

void drawControlsPage(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    const ControlsPage& page = game.menus->controlsPage;
    window.clear(pageGrey);
    window.draw(page.title);
    for (const KeyAction action : slotOrder)
        for (const MenuButton& button : page.slots[static_cast<int>(action)]) drawButton(window, button);
    drawButton(window, page.reset);
    drawButton(window, page.back);
}

void showControlsPage(Game& game) {
    while (game.assets.window.isOpen() && controlsPagePass(game)) {
    }
}
