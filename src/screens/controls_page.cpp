// The controls page: twelve key-slot buttons and the modal dialog that waits
// for the key of one slot.
#include <vector>

#include "platform/sound.h"
#include "platform/window.h"
#include "player/movement.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "screens/screen_context.h"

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

// A key in the dialog, on the slot as the pass's earlier events left it;
// returns whether it keeps waiting.
bool dialogKey(AssetCatalogue& assets, Scan key, std::int32_t& slot) {
    if (key == Scan::Escape) return false;
    if (key == Scan::Delete) {
        slot = unboundKey;
        return false;
    }
    if (key == Scan::F11) {
        // The dialog shows the system cursor until the next switch elsewhere.
        switchDisplayMode(assets, !assets.fullscreen, false);
        return true;
    }
    if (isIgnoredByDialog(key)) return true;
    slot = static_cast<std::int32_t>(key);
    return false;
}

// One pass of the dialog; returns whether it keeps waiting. Mouse buttons are
// ignored. The key or close request that ends the wait does not end the pass:
// the dialog handles every event of it (K then L binds L; K then Escape binds
// K and the controls page stays), draws it, and then stops.
bool bindingDialogPass(const ScreenContext& screen, const MenuPages& pages, const sf::Sprite& shade,
                       std::int32_t& slot) {
    return pagePass(screen, pages, {
        // Only the dialog closes; the window stays open.
        .onClose = [&] { return leaveWithClick(screen); },
        .onKey = [&](Scan key) { return dialogKey(screen.assets, key, slot); },
        .finishesPass = true,
        .draw = [&] {
            sf::RenderWindow& window = screen.assets.window;
            window.clear(pageGrey);
            window.draw(shade);
            window.draw(pages.controlsPage.bindingPrompt);
        },
    });
}

// The slot buttons in slotOrder, then "ZRESETUJ" and "WYJŚCIE": the order they are drawn in.
std::vector<MenuButton*> controlsButtons(ControlsPage& page) {
    std::vector<MenuButton*> buttons;
    for (const KeyAction action : slotOrder)
        for (MenuButton& button : page.slots[static_cast<int>(action)]) buttons.push_back(&button);
    buttons.push_back(&page.reset);
    buttons.push_back(&page.back);
    return buttons;
}

void relabelAllSlots(ControlsPage& page, const KeyBindings& keys) {
    for (const KeyAction action : slotOrder)
        for (int slot = 0; slot < keySlots; ++slot) labelSlot(page, keys, action, slot, false);
}

}  // namespace

void bindKey(const ScreenContext& screen, MenuPages& pages, KeyAction action, int slot, sf::Vector2f mouse) {
    ControlsPage& page = pages.controlsPage;
    if (!isOver(page.slots[static_cast<int>(action)][slot], mouse)) return;
    playSound(screen.assets, SoundId::Click);

    // The dialog shows the page darkened behind its prompt. What the window
    // showed is not readable after it was presented, so the page is drawn
    // once more, not presented, and copied; the copy is taken once and kept
    // through a display-mode switch.
    sf::RenderWindow& window = screen.assets.window;
    sf::Texture copy(window.getSize());
    if (drawsThisPass(screen)) {
        drawPage(window, nullptr, page.title, controlsButtons(page));
        copy.update(window);
    }
    sf::Sprite shade(copy);
    showWindowCopy(shade, window.getSize());
    shade.setColor({50, 50, 50, 255});

    std::int32_t& key = keySlot(screen.keys, action, slot);
    while (window.isOpen() && bindingDialogPass(screen, pages, shade, key)) {
    }
    // Also when nothing changed: the dialog's form of the label.
    labelSlot(page, screen.keys, action, slot, true);
}

bool controlsPagePass(const ScreenContext& screen, MenuPages& pages) {
    ControlsPage& page = pages.controlsPage;
    const std::vector<MenuButton*> buttons = controlsButtons(page);
    return pagePass(screen, pages, {
        .onClose = [&] { return leaveWithClick(screen); },
        .onKey = [&](Scan key) { return settingsPageKey(screen, key); },
        // The dialogs read the mouse again on their own passes; this pass keeps its own position.
        .onLeftPress = [&](sf::Vector2f mouse) {
            for (const KeyAction action : slotOrder)
                for (int slot = 0; slot < keySlots; ++slot) bindKey(screen, pages, action, slot, mouse);
            if (!screen.assets.window.isOpen()) return false;
            if (clickIfOver(screen, page.reset, mouse)) {
                resetKeyBindings(screen.keys);
                relabelAllSlots(page, screen.keys);
            }
            return !clickIfOver(screen, page.back, mouse);
        },
        .buttons = buttons,
        .focus = &page.focus,
        .draw = [&] { drawPage(screen.assets.window, nullptr, page.title, buttons); },
    });
}

void showControlsPage(const ScreenContext& screen, MenuPages& pages) {
    runPage(screen, pages.controlsPage.focus, [&] { return controlsPagePass(screen, pages); });
}
