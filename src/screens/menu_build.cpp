// Building the menu pages once at start-up, after the assets have loaded.
#include "assets/assets.h"
#include "hud/hud_text.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"

namespace {

using namespace menu;

// The centring comes last, once the string, size and outline that decide the text's bounds are
// set. An sf::Text refers to its font without copying it, so the font must outlive the text.
sf::Text makeText(const sf::Font& font, const sf::String& s, unsigned size, sf::Color fill, sf::Color outline,
                  float thickness, sf::Vector2f centre) {
    sf::Text t(font, s, size);
    t.setFillColor(fill);
    t.setOutlineColor(outline);
    t.setOutlineThickness(thickness);
    centerText(t, centre.x, centre.y);
    return t;
}

// A button whose fill changes under the mouse, with a white outline of 1.5.
MenuButton fillButton(const sf::Font& font, const sf::String& s, sf::Color fill, sf::Color hoverFill,
                      sf::Vector2f centre) {
    // After the text come the normal and hover fills, then the normal and hover outlines, between
    // which setHoverLook switches. Both outlines are 1.5, so hovering leaves the bounds alone.
    return {makeText(font, s, 50, fill, white, 1.5f, centre), fill, hoverFill, 1.5f, 1.5f};
}

// A white button with a black outline that thickens under the mouse.
MenuButton outlineButton(const sf::Font& font, const sf::String& s, sf::Vector2f centre) {
    // Both fills are white, so the outline alone shows the hover. The thicker one also widens the
    // text's bounds, and with them the area that isOver tests.
    return {makeText(font, s, 50, white, black, 1.5f, centre), white, white, 1.5f, 3.0f};
}

// The title spacing: 15 characters in front (no-break space and space
// alternating, no-break space at both ends) and 7 pairs behind. It only
// widens the title, which is centred as a whole.
sf::String spacedTitle(const sf::String& word) {
    sf::String s;
    // Even positions take the no-break space: i runs from 0 to 14, which gives 8 of them and 7
    // plain spaces.
    for (int i = 0; i < 15; ++i) s += (i % 2 == 0) ? nbsp : U' ';
    s += word;
    for (int i = 0; i < 7; ++i) {
        s += nbsp;
        s += U' ';
    }
    return s;
}

sf::Text pageTitle(const sf::Font& font, const sf::String& word, sf::Vector2f centre) {
    return makeText(font, spacedTitle(word), 80, red, white, 2.0f, centre);
}

// Pairs of a no-break space and a space, so that the prompt's lines look centred.
sf::String pairs(int n) {
    sf::String s;
    for (int i = 0; i < n; ++i) {
        s += nbsp;
        s += U' ';
    }
    return s;
}

sf::String bindingPromptText() {
    // The prompt is a single text whose lines start at the same left edge, so the shorter a line,
    // the wider its indent: 10, 18, 36 and 27 characters. A reworded line needs its count chosen
    // again.
    sf::String s = pairs(5) + L"WCIŚNIJ KLAWISZ, KTÓRY CHCESZ PRZYPISAĆ,\n";
    s += pairs(9) + L"DELETE, ABY USUNĄĆ PRZYPISANIE\n";
    s += pairs(18) + L"LUB\n";
    s += pairs(13) + sf::String(nbsp) + L"ESC, ABY WYJŚĆ";
    return s;
}

// Bar and knob have their origins at their centres, so both sit on barY and the knob's x position
// is the point that sliderLevel reads. The bar reaches 200 to each side of 960, from 760 to 1160.
Slider makeSlider(float barY, float knobX) {
    Slider slider{sf::RectangleShape({400, 10}), sf::RectangleShape({20, 30})};
    slider.bar.setOrigin({200, 5});
    slider.bar.setFillColor(lightGrey);
    slider.bar.setOutlineColor(black);
    slider.bar.setOutlineThickness(1.5f);
    slider.bar.setPosition({960, barY});
    slider.knob.setOrigin({10, 15});
    slider.knob.setFillColor(blue);
    slider.knob.setOutlineColor(black);
    slider.knob.setOutlineThickness(knobOutline);
    slider.knob.setPosition({knobX, barY});
    return slider;
}

// The inverse of sliderLevel: 0 gives sliderLeft, 100 sliderRight and 25 a quarter of the way
// between. Nothing is clamped here.
float knobXForVolume(float volume) { return sliderLeft + volume / 100.0f * (sliderRight - sliderLeft); }

MenuButton slotButton(const sf::Font& font, const KeyBindings& keys, KeyAction action, int slot) {
    return fillButton(font, slotLabel(action, keySlot(keys, action, slot), false), olive, green,
                      slotCentre(action, slot));
}

// The place in the array is the slot number, which is also the column in slotCentre, so the order
// must stay 0, 1, 2.
std::array<MenuButton, keySlots> slotRow(const sf::Font& font, const KeyBindings& keys, KeyAction action) {
    return {slotButton(font, keys, action, 0), slotButton(font, keys, action, 1), slotButton(font, keys, action, 2)};
}

}  // namespace

// Knobs and slot labels are made from the volumes and bindings at the moment of the call, so these
// must be set before it. The texts refer to the catalogue's font, so the catalogue must outlive
// the pages. The rows of .slots must stand in the numeric order of KeyAction, since labelSlot
// picks a row by the action's value.
MenuPages buildMenuPages(const AssetCatalogue& assets, const KeyBindings& keys) {
    const sf::Font& font = assets.font;
    // Designated initialisers must follow the order in which the members are declared.
    return {
        .mainMenu =
            {
                .title = makeText(font, " Bralt Vuzaduzu", 80, red, white, 2.0f, {960, 340}),
                .play = fillButton(font, "GRAJ", orange, brown, {960, 540}),
                .settings = fillButton(font, "USTAWIENIA", orange, brown, {960, 640}),
                .exit = fillButton(font, L"WYJŚCIE", orange, brown, {960, 740}),
                .focus = {},
            },
        .settingsHub =
            {
                .title = pageTitle(font, "USTAWIENIA", {960, 340}),
                .graphics = fillButton(font, "GRAFIKA", teal, blue, {960, 490}),
                .controls = fillButton(font, "STEROWANIE", teal, blue, {960, 590}),
                .sound = fillButton(font, L"DŹWIĘK", teal, blue, {960, 690}),
                .back = fillButton(font, L"WYJŚCIE", orange, brown, {960, 790}),
                .focus = {},
            },
        .graphicsPage =
            {
                .title = pageTitle(font, "GRAFIKA", {960, 340}),
                .fullscreen = fillButton(font, L"PEŁNY EKRAN", lavender, purple, {960, 490}),
                .windowed = fillButton(font, "TRYB OKIENKOWY", lavender, purple, {960, 590}),
                .back = fillButton(font, L"WYJŚCIE", teal, blue, {960, 690}),
                .focus = {},
            },
        .soundPage =
            {
                .title = pageTitle(font, L"DŹWIĘK", {960, 140}),
                .musicLabel = makeText(font, "MUZYKA", 50, white, black, 1.5f, {960, 290}),
                // The knobs start where the start volumes put them (the jump sound has factor 1).
                .music = makeSlider(390, knobXForVolume(assets.music.getVolume())),
                .musicPlay = outlineButton(font, "|>", {910, 440}),
                .musicStop = outlineButton(font, "||", {1010, 440}),
                .effectsLabel = makeText(font, "SFX", 50, white, black, 1.5f, {960, 540}),
                .effects = makeSlider(640, knobXForVolume(sound(assets, SoundId::Jump).getVolume())),
                .effectsPlay = outlineButton(font, "|>", {910, 690}),
                .effectsStop = outlineButton(font, "||", {1010, 690}),
                .reset = outlineButton(font, "ZRESETUJ", {960, 790}),
                .back = fillButton(font, L"WYJŚCIE", teal, blue, {960, 890}),
                .focus = {},
            },
        .controlsPage =
            {
                .title = pageTitle(font, "STEROWANIE", {960, 140}),
                .slots = {slotRow(font, keys, KeyAction::ActionJump), slotRow(font, keys, KeyAction::ActionLeft),
                          slotRow(font, keys, KeyAction::ActionRun), slotRow(font, keys, KeyAction::ActionRight)},
                .reset = fillButton(font, "ZRESETUJ", olive, green, {960, 690}),
                .back = fillButton(font, L"WYJŚCIE", teal, blue, {960, 790}),
                .bindingPrompt = makeText(font, bindingPromptText(), 50, white, black, 2.0f, {960, 140}),
                .focus = {},
            },
        .beforeDisplay = {},
    };
}
