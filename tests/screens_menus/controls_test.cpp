// The controls page and its key-binding dialog.
#include <vector>

#include "app/run_lifecycle.h"
#include "app/startup.h"
#include "menu_fixture.h"
#include "support/text_checks.h"

namespace {

using Scan = sf::Keyboard::Scan;

// Bindings are stored as std::int32_t, so scancodes are cast before they are compared.
// Scan::Unknown becomes -1, which is also the code of an unbound slot.
std::int32_t code(Scan s) { return static_cast<std::int32_t>(s); }

// Only the scancode carries information: the layout-dependent key code stays Unknown and the four
// modifier flags are false, so whatever the dialog does with such an event must come from the
// scancode.
sf::Event keyPress(Scan s) { return sf::Event::KeyPressed{sf::Keyboard::Key::Unknown, s, false, false, false, false}; }

// The key's text is asked of the library at run time, because descriptions depend on the platform
// and the keyboard layout and can't be written out as literals.
sf::String withDescription(const wchar_t* name, Scan s) {
    return sf::String(name) + " (" + sf::Keyboard::getDescription(s) + ")";
}

}  // namespace

// Drives the controls page and the dialog it opens through scripted passes. A step runs at the
// start of each pass, so a test decides in advance what input every turn of the loop sees, and the
// number of passes tells how long the dialog waited.
class ControlsTest : public MenuTest {
protected:
    ControlsPage& page = pages.controlsPage;

    MenuButton& button(KeyAction a, int slot) { return page.slots[static_cast<int>(a)][slot]; }
    // Returns a reference into g.keys. Writing through it changes the stored code alone; the
    // button's label keeps its old text until a dialog, a reset or a rebuild sets it.
    std::int32_t& slot(KeyAction a, int s) { return keySlot(g.keys, a, s); }

    // Clicks the slot button on the controls page; each entry of dialogPasses
    // is queued at the start of one pass of the dialog. Returns the dialog's passes.
    int runDialog(KeyAction a, int s, std::vector<std::vector<sf::Event>> dialogPasses) {
        std::vector<std::function<void()>> steps{nullptr};  // the controls page's own pass
        for (const auto& events : dialogPasses)
            steps.push_back([this, events] {
                // The list is captured by value, so each step owns its events.
                for (const sf::Event& e : events) queueEvent(g.input, e);
            });
        script(steps);
        // The script has to be in place before the page pass starts, because the dialog runs
        // inside that single call and returns only once it has closed.
        press(button(a, s));
        EXPECT_TRUE(controlsPagePass(screenContext(g), *g.menus));
        // Takes off the page's own pass: a dialog that needed two batches of events makes three
        // passes in total and gives 2.
        return passes() - 1;
    }
};

TEST_F(ControlsTest, DialogKeyRules) {
    // The mouse events aim at the very button that opened the dialog, the spot where a press that
    // wasn't ignored would matter.
    const sf::Vector2i onButton = centreOf(button(KeyAction::ActionLeft, 2));
    const sf::Event leftPress = sf::Event::MouseButtonPressed{sf::Mouse::Button::Left, onButton};
    struct Case {
        const char* name;
        std::vector<std::vector<sf::Event>> passes;
        std::int32_t expected;
        sf::String label;
        // Separates closing from waiting: 2 means the first batch left the dialog open and the
        // second one ended it.
        int dialogPasses;
    };
    const std::vector<Case> cases = {
        {"Escape keeps the slot", {{keyPress(Scan::Escape)}}, code(Scan::W), withDescription(L"LEWO", Scan::W), 1},
        {"Delete unbinds the slot", {{keyPress(Scan::Delete)}}, -1, L"LEWO (Unknown)", 1},
        {"another key is stored", {{keyPress(Scan::K)}}, code(Scan::K), withDescription(L"LEWO", Scan::K), 1},
        {"a key the library cannot name clears the slot", {{keyPress(Scan::Unknown)}}, -1, L"LEWO (Unknown)", 1},
        {"the keys it ignores keep it waiting",
         {{keyPress(Scan::PrintScreen), keyPress(Scan::ScrollLock), keyPress(Scan::Pause), keyPress(Scan::Insert),
           keyPress(Scan::Home), keyPress(Scan::PageUp), keyPress(Scan::End), keyPress(Scan::PageDown)},
          {keyPress(Scan::K)}},
         code(Scan::K), withDescription(L"LEWO", Scan::K), 2},
        {"mouse presses are ignored",
         {{leftPress, sf::Event::MouseButtonPressed{sf::Mouse::Button::Right, onButton}}, {keyPress(Scan::Escape)}},
         code(Scan::W), withDescription(L"LEWO", Scan::W), 2},
        {"a close request ends the dialog only", {{sf::Event::Closed{}}}, code(Scan::W),
         withDescription(L"LEWO", Scan::W), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 2 of this action is unbound by default, so W is put in first. Otherwise keeping the
        // slot and clearing it would both end at -1.
        slot(KeyAction::ActionLeft, 2) = code(Scan::W);
        // Silenced for every case, so a click still sounding from the previous one can't satisfy
        // the check below.
        click().stop();
        EXPECT_EQ(runDialog(KeyAction::ActionLeft, 2, c.passes), c.dialogPasses);
        EXPECT_EQ(slot(KeyAction::ActionLeft, 2), c.expected);
        EXPECT_TRUE(button(KeyAction::ActionLeft, 2).text.getString() == c.label)
            << button(KeyAction::ActionLeft, 2).text.getString().toAnsiString();
        EXPECT_TRUE(clicked());  // every opened dialog clicks
        EXPECT_TRUE(g.assets.window.isOpen());
        // Nothing else changed, and the label sits on its own point again.
        EXPECT_EQ(slot(KeyAction::ActionJump, 2), code(Scan::Space));
        EXPECT_EQ(button(KeyAction::ActionLeft, 2).text.getPosition(), sf::Vector2f(1460, 390));
    }
}

TEST_F(ControlsTest, UnboundSlotShowsTheLibrarysTextUntilADialogHasRunForIt) {
    const sf::String libraryText = withDescription(L"PRAWO", Scan::Unknown);
    EXPECT_TRUE(button(KeyAction::ActionRight, 2).text.getString() == libraryText);
    // The two texts must differ, or the label check after the dialog would prove nothing.
    EXPECT_FALSE(libraryText == sf::String(L"PRAWO (Unknown)"));

    // Escape leaves the code at -1, yet closing the dialog still rewrites the label, now with the
    // fixed word instead of the library's text.
    runDialog(KeyAction::ActionRight, 2, {{keyPress(Scan::Escape)}});
    EXPECT_EQ(slot(KeyAction::ActionRight, 2), -1);
    EXPECT_TRUE(button(KeyAction::ActionRight, 2).text.getString() == sf::String(L"PRAWO (Unknown)"));
}

TEST_F(ControlsTest, ResetRestoresAllTwelveDefaultsAndTheirLabels) {
    // Three kinds of change to undo: a replaced key, a key in a slot that is empty by default, and
    // a removed key.
    runDialog(KeyAction::ActionJump, 0, {{keyPress(Scan::K)}});
    runDialog(KeyAction::ActionLeft, 2, {{keyPress(Scan::L)}});
    runDialog(KeyAction::ActionRun, 1, {{keyPress(Scan::Delete)}});
    ASSERT_EQ(slot(KeyAction::ActionRun, 1), -1);

    click().stop();
    script({});
    press(page.reset);
    EXPECT_TRUE(controlsPagePass(screenContext(g), *g.menus));
    EXPECT_TRUE(clicked());
    // Rows follow the numeric order of KeyAction, since the loop casts its index to that type:
    // jump, left, run, right. The names below use the same order.
    const std::array<std::array<Scan, 3>, 4> defaults{{
        {Scan::Up, Scan::W, Scan::Space},
        {Scan::Left, Scan::A, Scan::Unknown},
        {Scan::Down, Scan::S, Scan::LShift},
        {Scan::Right, Scan::D, Scan::Unknown},
    }};
    const wchar_t* names[] = {L"SKOK", L"LEWO", L"BIEG", L"PRAWO"};
    for (int a = 0; a < 4; ++a)
        for (int s = 0; s < 3; ++s) {
            // One number identifies the slot in a failure: 7 is row 2, slot 1, the S key of BIEG.
            SCOPED_TRACE(a * 3 + s);
            EXPECT_EQ(slot(static_cast<KeyAction>(a), s), code(defaults[a][s]));
            EXPECT_TRUE(button(static_cast<KeyAction>(a), s).text.getString() == withDescription(names[a], defaults[a][s]));
        }
}

TEST_F(ControlsTest, BindingsStayForLaterRuns) {
    // Space is already the default third key of the jump. The dialog accepts the duplicate, so
    // holding it later triggers both actions.
    runDialog(KeyAction::ActionLeft, 2, {{keyPress(Scan::Space)}});
    newRun(g, WeaponKind::Scarf);
    releaseRun(g);
    newRun(g, WeaponKind::Pencil);
    EXPECT_EQ(slot(KeyAction::ActionLeft, 2), code(Scan::Space));
    holdKey(g.input, Scan::Space);
    EXPECT_TRUE(isActionHeld(g.keys, g.input, KeyAction::ActionLeft));
    EXPECT_TRUE(isActionHeld(g.keys, g.input, KeyAction::ActionJump));
    holdKey(g.input, Scan::Space, false);
    releaseRun(g);
    g.menuActive = true;
}

TEST_F(ControlsTest, DialogF11SwitchesTheModeAndKeepsWaiting) {
    // The two F11 presses cancel out, and the empty third batch shows that the dialog also waits
    // through a pass without input. Escape then ends it on the fourth pass.
    const int passesRun = runDialog(KeyAction::ActionJump, 1,
                                    {{keyPress(Scan::F11)}, {keyPress(Scan::F11)}, {}, {keyPress(Scan::Escape)}});
    EXPECT_EQ(passesRun, 4);
    EXPECT_FALSE(g.assets.fullscreen);
    EXPECT_TRUE(g.assets.window.isOpen());
    EXPECT_EQ(slot(KeyAction::ActionJump, 1), code(Scan::W));
}

TEST_F(ControlsTest, RightButtonOnASlotOpensNoDialog) {
    const sf::Vector2i at = centreOf(button(KeyAction::ActionJump, 0));
    pointAt(at);
    queueEvent(g.input, sf::Event::MouseButtonPressed{sf::Mouse::Button::Right, at});
    script({nullptr});
    EXPECT_TRUE(controlsPagePass(screenContext(g), *g.menus));
    // The single pass is the page's own; a dialog would have added at least one more.
    EXPECT_EQ(passes(), 1);
    EXPECT_FALSE(clicked());
}

// The dialog shows the controls page darkened, whatever the window's back
// buffer held when the slot was clicked.
TEST_F(ControlsTest, DialogShowsTheDarkenedPageNotTheStaleBackBuffer) {
    g.assets.window.clear(sf::Color::Red);  // stands for whatever the buffer holds after display
    sf::Image shown;
    bool inDialog = false;
    // The picture is taken before display, while the back buffer still holds the finished frame.
    // The flag skips the controls page's own pass, which goes through the same hook.
    pages.beforeDisplay = [&] {
        if (!inDialog) return;
        sf::Texture shot(g.assets.window.getSize());
        shot.update(g.assets.window);
        shown = shot.copyToImage();
    };
    // The second step starts the dialog's first pass, whose frame is captured. The third turns
    // capturing off before closing, so the picture comes from that first frame.
    script({nullptr, [&] { inDialog = true; }, [&] {
                inDialog = false;
                queueKeyPress(g.input, Scan::Escape);
            }});
    press(button(KeyAction::ActionRun, 0));
    EXPECT_TRUE(controlsPagePass(screenContext(g), *g.menus));
    // If nothing was captured the image is empty, and reading a pixel from it would be out of
    // bounds, so the test stops here.
    ASSERT_EQ(shown.getSize(), g.assets.window.getSize());
    // Grey 128 tinted by 50/255.
    const sf::Color corner = shown.getPixel({5, 5});
    // 128 * 50 / 255 is about 25.1; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(corner.r, 25, 1);
    EXPECT_NEAR(corner.g, 25, 1);
    EXPECT_NEAR(corner.b, 25, 1);
    // The tint (50, 50, 50) itself: the title's red fill and the white outlines.
    const sf::FloatRect whole({0, 0}, sf::Vector2f(shown.getSize()));
    EXPECT_GT(pixelsOf(shown, whole, {50, 0, 0}), 100);
    EXPECT_GT(pixelsOf(shown, whole, {50, 50, 50}), 20);
}

TEST_F(MenuTest, BuildingThePagesSetsTheDefaultBindingsAndTheLibrarysLabels) {
    // A binding other than the default is planted first, so the rebuild has something to
    // overwrite.
    keySlot(g.keys, KeyAction::ActionJump, 0) = static_cast<std::int32_t>(Scan::K);
    buildScreens(g);
    EXPECT_EQ(keySlot(g.keys, KeyAction::ActionJump, 0), static_cast<std::int32_t>(Scan::Up));
    // The slot that held K is labelled from the default, not from K.
    EXPECT_TRUE(g.menus->controlsPage.slots[static_cast<int>(KeyAction::ActionJump)][0].text.getString() ==
                withDescription(L"SKOK", Scan::Up));
    EXPECT_TRUE(g.menus->controlsPage.slots[static_cast<int>(KeyAction::ActionLeft)][2].text.getString() ==
                withDescription(L"LEWO", Scan::Unknown));
    EXPECT_TRUE(g.menus->controlsPage.slots[static_cast<int>(KeyAction::ActionRun)][2].text.getString() ==
                withDescription(L"BIEG", Scan::LShift));
}
