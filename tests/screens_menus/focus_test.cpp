// The keyboard and gamepad focus of the menu pages: where the arrows and the
// pad move it, that it looks like the hover, and that activating it does what
// a left click on its button does.
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "support/presses.h"

namespace {

using Scan = sf::Keyboard::Scan;

class FocusTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        pointAt({5, 5});  // over nothing, and still: only keys and the pad move the focus
        holdPad(g.input, PadControl::Connected);
    }

    void give(const Press& p) { ::give(g, p); }
    void letGoOfPad() { ::letGoOfPad(g); }

    // Every press in its own pass of the page (a pad control is let go of in
    // a pass of its own), then one pass more.
    void runPasses(bool (*pass)(const ScreenContext&, MenuPages&), const std::vector<Press>& presses) {
        for (const Press& p : presses) {
            give(p);
            pass(screenContext(g), *g.menus);
            if (!p.pad) continue;
            letGoOfPad();
            pass(screenContext(g), *g.menus);
        }
        pass(screenContext(g), *g.menus);
    }

    // The buttons that show the hover look (fill and outline under the mouse).
    static std::vector<const MenuButton*> lookingHovered(const std::vector<const MenuButton*>& buttons) {
        std::vector<const MenuButton*> hovered;
        for (const MenuButton* b : buttons)
            if (b->text.getFillColor() == b->hoverFill && b->text.getOutlineThickness() == b->hoverOutline &&
                (b->hoverFill != b->fill || b->hoverOutline != b->outline))
                hovered.push_back(b);
        return hovered;
    }
    std::vector<const MenuButton*> everyButton() const {
        const MainMenuPage& m = pages.mainMenu;
        const SettingsHubPage& h = pages.settingsHub;
        const GraphicsPage& gp = pages.graphicsPage;
        const SoundPage& s = pages.soundPage;
        const ControlsPage& c = pages.controlsPage;
        std::vector<const MenuButton*> all{&m.play, &m.settings, &m.exit, &h.graphics, &h.controls,
                                           &h.sound, &h.back, &gp.fullscreen, &gp.windowed, &gp.back,
                                           &s.musicPlay, &s.musicStop, &s.effectsPlay, &s.effectsStop,
                                           &s.reset, &s.back, &c.reset, &c.back};
        for (const auto& row : c.slots)
            for (const MenuButton& b : row) all.push_back(&b);
        return all;
    }
};

}  // namespace

TEST_F(FocusTest, TheArrowsAndThePadMoveTheFocusToTheNearestButtonThatWay) {
    struct Case {
        const char* name;
        bool (*pass)(const ScreenContext&, MenuPages&);
        std::vector<Press> presses;
        const MenuButton* focused;  // the one button that looks hovered; nullptr: none
    };
    const MainMenuPage& m = pages.mainMenu;
    const ControlsPage& c = pages.controlsPage;
    const auto slot = [&](KeyAction a, int s) { return &c.slots[static_cast<int>(a)][s]; };
    const std::vector<Case> cases = {
        {"main menu, no key yet: nothing shows", mainMenuPass, {}, nullptr},
        {"main menu, the first key shows the focus on the first button", mainMenuPass, {down}, &m.play},
        {"main menu, down", mainMenuPass, {down, down}, &m.settings},
        {"main menu, down past the last stays", mainMenuPass, {down, down, down, down}, &m.exit},
        {"main menu, down and up", mainMenuPass, {down, down, down, up}, &m.settings},
        {"main menu, left and right lead nowhere", mainMenuPass, {down, left, right}, &m.play},
        {"main menu, the pad", mainMenuPass, {pad(PadControl::Down), pad(PadControl::Down)}, &m.settings},
        {"hub", settingsHubPass, {down, down, down}, &pages.settingsHub.sound},
        {"graphics page", graphicsPagePass, {down, down}, &pages.graphicsPage.windowed},
        {"controls, the first slot", controlsPagePass, {down}, slot(KeyAction::ActionJump, 0)},
        {"controls, along a row", controlsPagePass, {down, right, right}, slot(KeyAction::ActionJump, 2)},
        {"controls, left from the third column: the nearest, the second", controlsPagePass, {down, right, right, left},
         slot(KeyAction::ActionJump, 1)},
        {"controls, left from the second column: the first", controlsPagePass, {down, down, right, left},
         slot(KeyAction::ActionLeft, 0)},
        {"controls, down a column", controlsPagePass, {down, right, down, down}, slot(KeyAction::ActionRun, 1)},
        {"controls, from the last row to ZRESETUJ", controlsPagePass, {down, down, down, down, down}, &c.reset},
        {"controls, ZRESETUJ up to the middle column", controlsPagePass, {down, down, down, down, down, up},
         slot(KeyAction::ActionRight, 1)},
        {"controls, on to WYJŚCIE", controlsPagePass, {down, down, down, down, down, down}, &c.back},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetGame(g, 1);
        pointAt({5, 5});
        holdPad(g.input, PadControl::Connected);
        runPasses(k.pass, k.presses);
        const std::vector<const MenuButton*> expected =
            k.focused ? std::vector<const MenuButton*>{k.focused} : std::vector<const MenuButton*>{};
        EXPECT_EQ(lookingHovered(everyButton()), expected);
    }
}

TEST_F(FocusTest, ActivatingTheFocusDoesWhatALeftClickOnItsButtonDoes) {
    struct Case {
        const char* name;
        bool (*pass)(const ScreenContext&, MenuPages&);
        std::vector<Press> presses;  // the last one activates
        bool staysOpen;
        std::function<bool(Game&)> done;  // what the click on that button does
    };
    // The main menu is left only by GRAJ or by the window closing.
    const auto playChosen = [](Game& game) { return game.assets.window.isOpen(); };
    const std::vector<Case> cases = {
        {"GRAJ by Enter", mainMenuPass, {down, enter}, false, playChosen},
        {"GRAJ by Space", mainMenuPass, {down, key(Scan::Space)}, false, playChosen},
        {"GRAJ by the pad", mainMenuPass, {pad(PadControl::Down), south}, false,
         playChosen},
        {"GRAJ by Enter twice: the first shows the focus, on the first button", mainMenuPass, {enter, enter}, false,
         playChosen},
        {"GRAJ by Tab and Enter", mainMenuPass, {tab, enter}, false, playChosen},
        {"WYJŚCIE by Shift+Tab from the first", mainMenuPass, {tab, shiftTab, enter}, false,
         [](Game& game) { return !game.assets.window.isOpen(); }},
        {"WYJŚCIE of the main menu", mainMenuPass, {down, down, down, enter}, false,
         [](Game& game) { return !game.assets.window.isOpen(); }},
        {"WYJŚCIE of the hub", settingsHubPass, {down, down, down, down, south}, false, [](Game&) { return true; }},
        {"PEŁNY EKRAN", graphicsPagePass, {down, enter}, true, [](Game& game) { return game.assets.fullscreen; }},
        {"TRYB OKIENKOWY in a window only clicks", graphicsPagePass, {down, down, enter}, true,
         [](Game& game) { return !game.assets.fullscreen; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetGame(g, 1);
        click().setLooping(true);
        pointAt({5, 5});
        holdPad(g.input, PadControl::Connected);
        bool open = true;
        for (const Press& p : k.presses) {
            give(p);
            open = k.pass(screenContext(g), *g.menus);
            letGoOfPad();
        }
        EXPECT_EQ(open && g.assets.window.isOpen(), k.staysOpen);
        EXPECT_TRUE(clicked()) << "the click sound";
        EXPECT_TRUE(k.done(g));
        reopenWindow();
    }
    resetGame(g, 1);
}

TEST_F(FocusTest, AFocusedSlotOpensTheDialogWhichTakesAnyKeyAndThePadsEastButtonCancels) {
    std::int32_t& jump = keySlot(g.keys, KeyAction::ActionJump, 0);
    const std::int32_t before = jump;
    // Enter and Space are keys like any other to the dialog.
    for (const Scan k : {Scan::Enter, Scan::Space}) {
        // The focus starts on the first slot: the first Enter shows it, the next opens its dialog.
        script({[&] { give(enter); }, [&] { give(enter); }, [&] { give(key(k)); },
                [&] { queueKeyPress(g.input, Scan::Escape); }});
        showControlsPage(screenContext(g), *g.menus);
        EXPECT_EQ(passes(), 4);
        EXPECT_EQ(jump, static_cast<std::int32_t>(k));
    }
    jump = before;
    script({[&] { give(enter); }, [&] { give(enter); }, [&] { give(pad(PadControl::East)); },
            [&] { letGoOfPad(); queueKeyPress(g.input, Scan::Escape); }});
    showControlsPage(screenContext(g), *g.menus);
    EXPECT_EQ(passes(), 4) << "the east button ends only the dialog";
    EXPECT_EQ(jump, before);
}

TEST_F(FocusTest, AFocusedSliderStepsOneLevelPerPressAndTheOtherKeysMoveOn) {
    SoundPage& s = pages.soundPage;
    const float music = g.assets.music.getVolume();
    const float knob = s.music.knob.getPosition().x;
    SoundPageState state = enterSoundPage(g.menus->soundPage);
    const auto passWith = [&](const Press& p) {
        give(p);
        soundPagePass(screenContext(g), *g.menus, state);
        letGoOfPad();
        soundPagePass(screenContext(g), *g.menus, state);
    };
    passWith(down);  // shows the focus on the music slider
    EXPECT_FLOAT_EQ(s.music.knob.getOutlineThickness(), 3.f);
    passWith(right);
    passWith(pad(PadControl::Right));
    passWith(right);
    passWith(left);
    EXPECT_FLOAT_EQ(s.music.knob.getPosition().x, knob + 8);
    EXPECT_NEAR(g.assets.music.getVolume(), music + 2, 1e-3);

    // Down to the effects slider past the music buttons; one step left.
    const float effects = sound(g.assets, SoundId::Jump).getVolume();
    passWith(down);
    EXPECT_EQ(lookingHovered(everyButton()), std::vector<const MenuButton*>{&s.musicPlay});
    EXPECT_FLOAT_EQ(s.music.knob.getOutlineThickness(), 1.5f);
    passWith(down);
    passWith(left);
    EXPECT_FLOAT_EQ(s.effects.knob.getOutlineThickness(), 3.f);
    EXPECT_NEAR(sound(g.assets, SoundId::Jump).getVolume(), effects - 1, 1e-3);
    EXPECT_NEAR(sound(g.assets, SoundId::BossHit).getVolume(), (effects - 1) * 2, 1e-3);
}

TEST_F(FocusTest, ThePadsEastButtonDoesWhatEscapeDoes) {
    holdPad(g.input, PadControl::East);
    EXPECT_TRUE(mainMenuPass(screenContext(g), *g.menus)) << "Escape does nothing on the main menu";
    letGoOfPad();
    mainMenuPass(screenContext(g), *g.menus);  // let go, so that the next hold is a new press
    click().stop();
    holdPad(g.input, PadControl::East);
    EXPECT_FALSE(settingsHubPass(screenContext(g), *g.menus));
    EXPECT_FALSE(clicked()) << "Escape leaves the hub without a sound";
}

TEST_F(FocusTest, TheMouseMovingOverAButtonTakesTheFocusAndHidesIt) {
    const MainMenuPage& m = pages.mainMenu;
    runPasses(mainMenuPass, {down});
    EXPECT_EQ(lookingHovered(everyButton()), std::vector<const MenuButton*>{&m.play});
    pointAt(centreOf(m.exit));
    mainMenuPass(screenContext(g), *g.menus);
    EXPECT_FALSE(pages.mainMenu.focus.shown);
    EXPECT_EQ(lookingHovered(everyButton()), std::vector<const MenuButton*>{&m.exit}) << "the mouse's hover";
    // The next key shows the focus where the mouse put it; the mouse resting
    // there no longer lights its button once the focus moves on.
    runPasses(mainMenuPass, {up});
    EXPECT_EQ(lookingHovered(everyButton()), std::vector<const MenuButton*>{&m.exit});
    runPasses(mainMenuPass, {up});
    EXPECT_EQ(lookingHovered(everyButton()), std::vector<const MenuButton*>{&m.settings});
}

TEST_F(FocusTest, ASettingsPageOpenedAgainStartsItsFocusOnItsFirstButton) {
    struct Case {
        const char* name;
        void (*show)(const ScreenContext&, MenuPages&);
        std::vector<const MenuButton*> buttons;  // the page's, the first one first
    };
    const SettingsHubPage& h = pages.settingsHub;
    const GraphicsPage& gp = pages.graphicsPage;
    const ControlsPage& c = pages.controlsPage;
    std::vector<const MenuButton*> controls;  // the jump's first slot first
    for (const auto& row : c.slots)
        for (const MenuButton& b : row) controls.push_back(&b);
    controls.push_back(&c.reset);
    controls.push_back(&c.back);
    const std::vector<Case> cases = {
        {"the hub", showSettingsHub, {&h.graphics, &h.controls, &h.sound, &h.back}},
        {"the graphics page", showGraphicsPage, {&gp.fullscreen, &gp.windowed, &gp.back}},
        {"the controls page", showControlsPage, controls},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // First visit: the focus shown and moved down twice, then Escape.
        script({[&] { give(down); }, [&] { give(down); }, [&] { give(down); },
                [&] { queueKeyPress(g.input, Scan::Escape); }});
        k.show(screenContext(g), *g.menus);
        ASSERT_EQ(passes(), 4);
        // Opened again: the first key shows the focus on the first button.
        std::vector<const MenuButton*> hovered;
        script({[&] { give(down); },
                [&] {
                    hovered = lookingHovered(k.buttons);
                    queueKeyPress(g.input, Scan::Escape);
                }});
        k.show(screenContext(g), *g.menus);
        EXPECT_EQ(hovered, std::vector<const MenuButton*>{k.buttons[0]});
    }
}

// One stray press never acts: Enter, Space or the pad's south button while
// the focus is hidden only shows it (Space is the jump key, and a page that
// took it at once would switch the display mode or open a key's dialog).
TEST_F(FocusTest, AFirstEnterSpaceOrSouthOnAPageOnlyShowsTheFocus) {
    struct Case {
        const char* name;
        bool (*pass)(const ScreenContext&, MenuPages&);
        sf::Vector2i mouse;            // where the mouse rests
        const MenuButton* focused;     // the button that then looks hovered
    };
    const MainMenuPage& m = pages.mainMenu;
    const GraphicsPage& gp = pages.graphicsPage;
    const ControlsPage& c = pages.controlsPage;
    const std::vector<Case> cases = {
        {"the main menu", mainMenuPass, {5, 5}, &m.play},
        {"the hub", settingsHubPass, {5, 5}, &pages.settingsHub.graphics},
        {"the graphics page", graphicsPagePass, {5, 5}, &gp.fullscreen},
        {"the graphics page, the mouse on TRYB OKIENKOWY", graphicsPagePass, centreOf(gp.windowed), &gp.windowed},
        {"the controls page", controlsPagePass, {5, 5}, &c.slots[0][0]},
        {"the controls page, the mouse on ZRESETUJ", controlsPagePass, centreOf(c.reset), &c.reset},
    };
    for (const Case& k : cases) {
        for (const Press& p : {space, enter, south}) {
            SCOPED_TRACE(std::string(k.name) + (p.pad ? ", south" : p.key == Scan::Space ? ", Space" : ", Enter"));
            resetGame(g, 1);
            SetUp();  // the pass script and the pad again
            click().stop();
            pointAt(k.mouse);
            const std::int32_t jump = keySlot(g.keys, KeyAction::ActionJump, 0);
            script({}, 3);  // a dialog that opened would fail the test by its spare passes
            k.pass(screenContext(g), *g.menus);  // opened: the focus hidden
            give(p);
            EXPECT_TRUE(k.pass(screenContext(g), *g.menus));
            letGoOfPad();
            EXPECT_TRUE(k.pass(screenContext(g), *g.menus));
            EXPECT_EQ(passes(), 3) << "a dialog opened";
            EXPECT_FALSE(clicked()) << "a button acted";
            EXPECT_FALSE(g.assets.fullscreen);
            EXPECT_EQ(keySlot(g.keys, KeyAction::ActionJump, 0), jump);
            EXPECT_EQ(lookingHovered(everyButton()), std::vector<const MenuButton*>{k.focused});
        }
    }
    resetGame(g, 1);
}

// The mouse still on a button, a key moves the highlight to another, then a
// left press: the pass takes the button under the pointer and draws it as the
// highlighted one.
TEST_F(FocusTest, APressTakesTheButtonUnderThePointerAndThePassDrawsItHighlighted) {
    const GraphicsPage& gp = pages.graphicsPage;
    const std::vector<const MenuButton*> page{&gp.fullscreen, &gp.windowed, &gp.back};
    pointAt(centreOf(gp.windowed));
    runPasses(graphicsPagePass, {down, down});
    EXPECT_EQ(lookingHovered(page), std::vector<const MenuButton*>{&gp.back}) << "the key's highlight";
    click().stop();
    press(gp.windowed);
    EXPECT_TRUE(graphicsPagePass(screenContext(g), *g.menus)) << "the press took WYJŚCIE";
    EXPECT_TRUE(clicked());
    EXPECT_EQ(lookingHovered(page), std::vector<const MenuButton*>{&gp.windowed});
}
