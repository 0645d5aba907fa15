// The menu pages as start-up builds them: every text's string, size, colours,
// outline and centre, the sliders' shapes and the key-binding prompt.
#include <string>

#include "menu_fixture.h"
#include "support/text_checks.h"

namespace {

// Compares the built menu pages with tables of expected values, without running a page loop or
// sending any input. Each table row pairs a reference to a live text or shape with the values it
// must have, and expectRow or the slider loop checks it under the row's name. The expected colours
// and positions are written out here and not taken from the pages' code, so a changed layout has
// to be changed in these tables too.
const sf::Color red{255, 0, 0, 255}, white{255, 255, 255, 255}, black{0, 0, 0, 255};
const sf::Color orange{255, 165, 0, 255}, teal{0, 128, 128, 255}, lavender{147, 112, 219, 255};
const sf::Color olive{107, 142, 35, 255}, blue{0, 0, 255, 255}, lightGrey{211, 211, 211, 255};

// A title word with the settings pages' spacing: 15 characters in front, 14 behind.
sf::String spaced(const std::u32string& word) {
    // The word is joined as UTF-32 before it becomes an sf::String, so Polish letters stay single
    // characters. STEROWANIE with its 10 letters gives 15 + 10 + 14 = 39.
    return sf::String(U"\u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0" + word +
                      U"\u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 ");
}

// n pairs of a no-break space and a space, which centre the prompt's lines.
std::u32string pairs(int n) {
    std::u32string s;
    // Adds two characters a turn, so pairs(5) puts 10 in front of the prompt's first line; 0 gives
    // an empty string.
    for (int i = 0; i < n; ++i) s += U"\u00A0 ";
    return s;
}

// Holds the text by reference, so a row shows the page's present state and must not outlive the
// page.
struct TextRow {
    const char* name;
    const sf::Text& text;
    sf::String string;
    unsigned size;
    sf::Color fill, outline;
    float thickness;
    sf::Vector2f centre;
};

// The outline's colour and thickness are compared here because expectText is not given them.
void expectRow(const TextRow& r) {
    SCOPED_TRACE(r.name);
    expectText(r.text, r.string, r.size, r.fill, r.centre, Anchor::Centre);
    EXPECT_EQ(r.text.getOutlineColor(), r.outline);
    EXPECT_FLOAT_EQ(r.text.getOutlineThickness(), r.thickness);
}

// The origins expected below are half the sizes, which makes position the shape's centre: a 400 x
// 10 bar has the origin (200, 5).
struct ShapeRow {
    const char* name;
    const sf::RectangleShape& shape;
    sf::Vector2f size, origin, position;
    sf::Color fill;
};

}  // namespace

TEST_F(MenuTest, EveryMenuTextStandsWhereItsPageSays) {
    const MainMenuPage& m = pages.mainMenu;
    const SettingsHubPage& h = pages.settingsHub;
    const GraphicsPage& gp = pages.graphicsPage;
    const SoundPage& s = pages.soundPage;
    const ControlsPage& c = pages.controlsPage;
    // Centres are in window coordinates. The buttons of the main menu, the hub and the graphics
    // page follow each other 100 apart, while the play and stop buttons sit 50 to either side of
    // 960. The binding prompt shares its centre with the controls title.
    const TextRow rows[] = {
        {"main title", m.title, " Bralt Vuzaduzu", 80, red, white, 2, {960, 340}},
        {"GRAJ", m.play.text, "GRAJ", 50, orange, white, 1.5f, {960, 540}},
        {"main USTAWIENIA", m.settings.text, "USTAWIENIA", 50, orange, white, 1.5f, {960, 640}},
        {"main WYJSCIE", m.exit.text, L"WYJŚCIE", 50, orange, white, 1.5f, {960, 740}},

        {"hub title", h.title, spaced(U"USTAWIENIA"), 80, red, white, 2, {960, 340}},
        {"GRAFIKA", h.graphics.text, "GRAFIKA", 50, teal, white, 1.5f, {960, 490}},
        {"STEROWANIE", h.controls.text, "STEROWANIE", 50, teal, white, 1.5f, {960, 590}},
        {"DZWIEK", h.sound.text, L"DŹWIĘK", 50, teal, white, 1.5f, {960, 690}},
        {"hub WYJSCIE", h.back.text, L"WYJŚCIE", 50, orange, white, 1.5f, {960, 790}},

        {"graphics title", gp.title, spaced(U"GRAFIKA"), 80, red, white, 2, {960, 340}},
        {"PELNY EKRAN", gp.fullscreen.text, L"PEŁNY EKRAN", 50, lavender, white, 1.5f, {960, 490}},
        {"TRYB OKIENKOWY", gp.windowed.text, "TRYB OKIENKOWY", 50, lavender, white, 1.5f, {960, 590}},
        {"graphics WYJSCIE", gp.back.text, L"WYJŚCIE", 50, teal, white, 1.5f, {960, 690}},

        {"sound title", s.title, spaced(U"DŹWIĘK"), 80, red, white, 2, {960, 140}},
        {"MUZYKA", s.musicLabel, "MUZYKA", 50, white, black, 1.5f, {960, 290}},
        {"music play", s.musicPlay.text, "|>", 50, white, black, 1.5f, {910, 440}},
        {"music stop", s.musicStop.text, "||", 50, white, black, 1.5f, {1010, 440}},
        {"SFX", s.effectsLabel, "SFX", 50, white, black, 1.5f, {960, 540}},
        {"effects play", s.effectsPlay.text, "|>", 50, white, black, 1.5f, {910, 690}},
        {"effects stop", s.effectsStop.text, "||", 50, white, black, 1.5f, {1010, 690}},
        {"sound ZRESETUJ", s.reset.text, "ZRESETUJ", 50, white, black, 1.5f, {960, 790}},
        {"sound WYJSCIE", s.back.text, L"WYJŚCIE", 50, teal, white, 1.5f, {960, 890}},

        {"controls title", c.title, spaced(U"STEROWANIE"), 80, red, white, 2, {960, 140}},
        {"controls ZRESETUJ", c.reset.text, "ZRESETUJ", 50, olive, white, 1.5f, {960, 690}},
        {"controls WYJSCIE", c.back.text, L"WYJŚCIE", 50, teal, white, 1.5f, {960, 790}},
        {"binding prompt", c.bindingPrompt,
         sf::String(pairs(5) + U"WCIŚNIJ KLAWISZ, KTÓRY CHCESZ PRZYPISAĆ,\n" + pairs(9) +
                    U"DELETE, ABY USUNĄĆ PRZYPISANIE\n" + pairs(18) + U"LUB\n" + pairs(13) +
                    U"\u00A0ESC, ABY WYJŚĆ"),
         50, white, black, 2, {960, 140}},
    };
    for (const TextRow& r : rows) expectRow(r);
}

// Slot buttons in rows by action (SKOK 290, LEWO 390, BIEG 490, PRAWO 590)
// and columns by slot (460, 960, 1460), labelled from the default bindings.
TEST_F(MenuTest, TheTwelveSlotButtonsStandInTheirRowsAndColumns) {
    using Scan = sf::Keyboard::Scan;
    // The keys stand in slot order, so their index also selects the column.
    struct Row {
        KeyAction action;
        const wchar_t* name;
        float y;
        Scan keys[3];
    };
    const Row rows[] = {
        {KeyAction::ActionJump, L"SKOK", 290, {Scan::Up, Scan::W, Scan::Space}},
        {KeyAction::ActionLeft, L"LEWO", 390, {Scan::Left, Scan::A, Scan::Unknown}},
        {KeyAction::ActionRun, L"BIEG", 490, {Scan::Down, Scan::S, Scan::LShift}},
        {KeyAction::ActionRight, L"PRAWO", 590, {Scan::Right, Scan::D, Scan::Unknown}},
    };
    const float columns[] = {460, 960, 1460};
    for (const Row& r : rows)
        for (int slot = 0; slot < 3; ++slot) {
            // Asks the library for the key's name, since it differs between keyboard layouts.
            // Unknown goes through the same call, so empty slots are expected to show the
            // library's wording.
            const sf::String label = sf::String(r.name) + " (" + sf::Keyboard::getDescription(r.keys[slot]) + ")";
            // The row is a temporary that lives for this call, long enough for its reference to
            // the button's text. LEWO with slot 2, for example, is expected at (1460, 390).
            expectRow({"slot", pages.controlsPage.slots[static_cast<int>(r.action)][slot].text, label, 50, olive,
                       white, 1.5f, {columns[slot], r.y}});
        }
}

// Bars 400 x 10 centred on (960, 390) and (960, 640); knobs 20 x 30 centred
// on their bar's height at 760 + level x 4 (music 30, effects 50 at start).
TEST_F(MenuTest, TheSlidersAreBuiltAtTheStartVolumes) {
    const SoundPage& s = pages.soundPage;
    // The knob's x follows from the level: 760 + 30 x 4 = 880 for the music and 760 + 50 x 4 = 960
    // for the effects, which is the middle of the bar.
    const ShapeRow rows[] = {
        {"music bar", s.music.bar, {400, 10}, {200, 5}, {960, 390}, lightGrey},
        {"music knob", s.music.knob, {20, 30}, {10, 15}, {880, 390}, blue},
        {"effects bar", s.effects.bar, {400, 10}, {200, 5}, {960, 640}, lightGrey},
        {"effects knob", s.effects.knob, {20, 30}, {10, 15}, {960, 640}, blue},
    };
    for (const ShapeRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.shape.getSize(), r.size);
        EXPECT_EQ(r.shape.getOrigin(), r.origin);
        // The knob's x comes from a level calculated in floats, so it gets a tolerance; y must
        // match exactly.
        EXPECT_NEAR(r.shape.getPosition().x, r.position.x, 1e-3);
        EXPECT_EQ(r.shape.getPosition().y, r.position.y);
        EXPECT_EQ(r.shape.getFillColor(), r.fill);
        EXPECT_EQ(r.shape.getOutlineColor(), black);
        EXPECT_FLOAT_EQ(r.shape.getOutlineThickness(), 1.5f);
    }
    // The way back from knob to level: (880 - 760) / 4 = 30. A level that differs here while the
    // knob's x is right points to the conversion and not to the layout.
    EXPECT_NEAR(sliderLevel(s.music), 30, 1e-3);
    EXPECT_NEAR(sliderLevel(s.effects), 50, 1e-3);
}
