/*
 * Runs the menu pages' passes and supplies the hit tests, hover looks, labels and click sounds
 * they share. runPage resets a page's focus and repeats its pass, which hands pagePass a set of
 * handlers. pagePass turns the queued events into handler calls or focus commands, adds the pad's,
 * applies the commands through applyNavs, then sets the looks and draws. A handler's false means
 * leaving the page; pagePass passes it on and runPage stops. Activating a button by key or pad
 * ends in the same onLeftPress as a click.
 */
#include "screens/menu_kit.h"

#include "hud/hud_text.h"
#include "input/input.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "screens/screen_context.h"

// Tests the text's bounding rectangle, not the letter shapes, so the gaps between letters count as
// the button.
bool isOver(const MenuButton& button, sf::Vector2f point) { return button.text.getGlobalBounds().contains(point); }

void setHoverLook(MenuButton& button, sf::Vector2f point) { setHoverLook(button, isOver(button, point)); }

void setHoverLook(MenuButton& button, bool hovered) {
    button.text.setFillColor(hovered ? button.hoverFill : button.fill);
    button.text.setOutlineThickness(hovered ? button.hoverOutline : button.outline);
}

// The knob's position is itself the record of the level: a quarter of the way from sliderLeft to
// sliderRight reads as 25. A knob outside that range would give a level below 0 or above 100.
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
    // Without the flag, an unbound slot shows whatever description SFML gives for that key value.
    if (unboundAsUnknown && key == unboundKey)
        label += "Unknown";
    else
        label += sf::Keyboard::getDescription(static_cast<sf::Keyboard::Scancode>(key));
    label += ")";
    return label;
}

namespace menu {

// The slot indexes columnX unchecked, so it must be from 0 to keySlots - 1. ActionRun with slot 2
// gives (1460, 490).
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

// A new string has a new width, so without centring again the label would sit off its column.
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

void toggleDisplayMode(const ScreenContext& screen) { switchDisplayMode(screen.assets, !screen.assets.fullscreen); }

// A hit plays the sound at once, so callers chain these tests with else and stop at the first hit.
bool clickIfOver(const ScreenContext& screen, const MenuButton& button, sf::Vector2f point) {
    if (!isOver(button, point)) return false;
    playSound(screen.assets, SoundId::Click);
    return true;
}

bool leaveWithClick(const ScreenContext& screen) {
    playSound(screen.assets, SoundId::Click);
    return false;
}

bool settingsPageKey(const ScreenContext& screen, sf::Keyboard::Scancode key) {
    if (key == sf::Keyboard::Scan::Escape) return false;
    if (key == sf::Keyboard::Scan::F11) toggleDisplayMode(screen);
    return true;
}

namespace {

// A given list replaces the buttons entirely, so a page that lists its sliders must list its
// buttons too.
std::vector<FocusTarget> focusTargetsOf(const PagePass& page) {
    if (!page.focusTargets.empty()) return page.focusTargets;
    std::vector<FocusTarget> targets;
    for (MenuButton* button : page.buttons) targets.push_back({.button = button});
    return targets;
}

// A target without a button must have a slider. Its bounds join bar and knob, outlines included:
// with the knob centred at 760 on a bar from 760 to 1160, they run from 748.5 to 1161.5.
sf::FloatRect boundsOf(const FocusTarget& t) {
    if (t.button) return t.button->text.getGlobalBounds();
    const sf::FloatRect bar = t.slider->bar.getGlobalBounds();
    const sf::FloatRect knob = t.slider->knob.getGlobalBounds();
    const sf::Vector2f low{std::min(bar.position.x, knob.position.x), std::min(bar.position.y, knob.position.y)};
    const sf::Vector2f high{std::max(bar.position.x + bar.size.x, knob.position.x + knob.size.x),
                            std::max(bar.position.y + bar.size.y, knob.position.y + knob.size.y)};
    return {low, high - low};
}

std::vector<sf::FloatRect> boundsOf(const std::vector<FocusTarget>& targets) {
    std::vector<sf::FloatRect> bounds;
    for (const FocusTarget& t : targets) bounds.push_back(boundsOf(t));
    return bounds;
}

// The hover looks: from the focus while it is shown, else from the mouse.
void setPageLooks(const PagePass& page, const std::vector<FocusTarget>& targets, sf::Vector2f mouse) {
    const bool byFocus = page.focus && page.focus->shown;
    // This loop must come first: it clears the buttons' looks while the focus is shown, and the
    // next one lights the focused target.
    for (MenuButton* button : page.buttons) setHoverLook(*button, !byFocus && isOver(*button, mouse));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const bool focused = byFocus && showsFocus(*page.focus, i);
        if (targets[i].button && focused) setHoverLook(*targets[i].button, true);
        if (targets[i].slider) targets[i].slider->knob.setOutlineThickness(focused ? focusedKnobOutline : knobOutline);
    }
}

}  // namespace

bool pagePass(const ScreenContext& screen, const MenuPages& pages, const PagePass& page) {
    startScreenPass(screen);
    const sf::Vector2f mouse = screen.mouse;
    sf::RenderWindow& window = screen.assets.window;
    bool left = false;
    std::vector<Nav> navs;
    const std::vector<FocusTarget> targets = page.focus ? focusTargetsOf(page) : std::vector<FocusTarget>{};
    if (page.focus) followMouse(*page.focus, boundsOf(targets), mouse);
    // What a handler's answer does to the rest of the pass.
    const auto leaves = [&](bool stays) {
        // Returns whether the pass must end now. With finishesPass it returns false but leaves
        // left set, and no later event can clear it.
        if (stays) return false;
        left = true;
        return !page.finishesPass;
    };

    while (window.isOpen()) {
        const auto event = nextEvent(screen.input, window);
        if (!event) break;
        bool stays = true;
        if (event->is<sf::Event::Closed>()) {
            stays = !page.onClose || page.onClose();
        } else if (const auto* key = event->getIf<sf::Event::KeyPressed>()) {
            // A page with a focus takes the arrows, Tab, Enter and Space for
            // it; the key-binding dialog has none and takes every key.
            const std::optional<Nav> nav = page.focus ? navOfKey(*key) : std::nullopt;
            // Focus commands are only collected here and applied after the events and the pad, so
            // a click in the same pass is handled before them.
            if (nav)
                navs.push_back(*nav);
            else
                stays = !page.onKey || page.onKey(key->scancode);
        } else if (isLeftRelease(*event)) {
            if (page.onLeftRelease) page.onLeftRelease();
        } else if (isLeftPress(*event)) {
            // The press takes the target under the pointer: the focus rests there.
            if (page.focus)
                for (std::size_t i = 0; i < targets.size(); ++i)
                    if (boundsOf(targets[i]).contains(mouse)) takenByMouse(*page.focus, i);
            stays = !page.onLeftPress || page.onLeftPress(mouse);
        }
        if (leaves(stays)) return false;
        if (!left && page.afterEvent) page.afterEvent(mouse);
    }

    // The pad: its east button does what Escape does on the page, the rest moves the focus.
    for (const Nav nav : navOfPad(screen.input.padPressed)) {
        // Checked for each press, since a finishing pass gets here with left set and a handler may
        // have closed the window.
        if (left || !window.isOpen()) break;
        if (nav != Nav::Back)
            navs.push_back(nav);
        else if (leaves(!page.onKey || page.onKey(sf::Keyboard::Scan::Escape)))
            return false;
    }

    if (page.focus && !left && window.isOpen()) {
        // Measured again because the handlers may have relabelled buttons or moved knobs since the
        // pass began.
        const std::vector<sf::FloatRect> bounds = boundsOf(targets);
        const auto slide = [&](std::size_t i, int direction) {
            // False hands the direction back, so that it moves the focus instead of a knob.
            if (!targets[i].slide) return false;
            targets[i].slide(direction);
            return true;
        };
        // Activating a button is a left press at its centre, with all that follows from it.
        if (const auto chosen = applyNavs(*page.focus, bounds, navs, slide);
            chosen && targets[*chosen].button && page.onLeftPress &&
            leaves(page.onLeftPress(bounds[*chosen].getCenter())))
            return false;
    }

    setPageLooks(page, targets, mouse);
    if (drawsThisPass(screen)) {
        page.draw();
        presentPage(screen, pages);
    }
    // A handler that closes the window may still answer true, as the main menu's do, so the window
    // is asked too.
    return window.isOpen() && !left;
}

void runPage(const ScreenContext& screen, Focus& focus, const std::function<bool()>& pass) {
    // This also empties lastMouse, which makes followMouse treat the next pass as the screen's
    // first.
    focus = {};
    while (screen.assets.window.isOpen() && pass()) {
    }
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

void presentPage(const ScreenContext& screen, const MenuPages& pages) {
    // The hook must run before presenting, while the finished picture is still in the window's
    // back buffer.
    if (pages.beforeDisplay) pages.beforeDisplay();
    presentFrame(screen.assets.window);
}

}  // namespace menu
