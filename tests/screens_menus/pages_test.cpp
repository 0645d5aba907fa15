// The main menu, the settings hub and the graphics page: ways out, what they
// play, hover looks, and the pictures of every page.
#include <chrono>
#include <cmath>
#include <map>

#include "menu_fixture.h"
#include "support/shown_pixels.h"
#include "support/text_checks.h"

namespace {

// Runs the menu pages against the shared test game and checks what they leave behind: the window,
// the sounds, the key slots, the button colours and the drawn pixels. Some tests call a page's
// whole loop and feed it by a script, one step at the start of each pass, nested pages included.
// Others queue the input first and then call a single pass. Tables of function pointers let one
// test body serve several pages. The click sound loops once started, so a test that looks for a
// second click has to stop the first.
enum class Way { Close, Escape, BackButton };

// A close request and the back button click, Escape leaves silently.
struct WayOut {
    Way way;
    bool clicks;
};
const WayOut waysOut[] = {{Way::Close, true}, {Way::Escape, false}, {Way::BackButton, true}};

// A row of the ways-out test. The back button comes from a function and not a pointer, because the
// table is a constant of the file while the pages belong to the game that the fixture gets.
struct SettingsPage {
    const char* name;
    void (*show)(const ScreenContext&, MenuPages&);
    MenuButton& (*back)(MenuPages&);
};

MenuButton& hubBack(MenuPages& p) { return p.settingsHub.back; }
MenuButton& graphicsBack(MenuPages& p) { return p.graphicsPage.back; }
MenuButton& soundBack(MenuPages& p) { return p.soundPage.back; }
MenuButton& controlsBack(MenuPages& p) { return p.controlsPage.back; }

// The test below compares the name "sound" to decide whether to check the music, so renaming that
// row would drop the check without any failure.
const SettingsPage settingsPages[] = {
    {"hub", showSettingsHub, hubBack},
    {"graphics", showGraphicsPage, graphicsBack},
    {"sound", showSoundPage, soundBack},
    {"controls", showControlsPage, controlsBack},
};

}  // namespace

// Four pages by three ways out make twelve rounds, each on the game as the round before left it.
TEST_F(MenuTest, EverySettingsPageIsLeftOnePageBackByCloseEscapeOrItsButton) {
    for (const SettingsPage& page : settingsPages) {
        for (const WayOut& out : waysOut) {
            SCOPED_TRACE(std::string(page.name) + " way " + std::to_string(static_cast<int>(out.way)));
            // A click from the round before would still be looping and would make a silent Escape
            // look like a click.
            click().stop();
            startMusic(g.assets);  // the sound page's ways out also stop the music preview
            pointAt({5, 5});
            // The step runs inside the page's first pass, so the input arrives while the loop is
            // already going. The back button's press also moves the mouse off the empty spot set
            // above.
            script({[&] {
                if (out.way == Way::Close) closeRequest();
                if (out.way == Way::Escape) queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
                if (out.way == Way::BackButton) press(page.back(pages));
            }});
            page.show(screenContext(g), *g.menus);
            // One pass means that the page ended in the very pass that got the input. A page that
            // missed it would go on into the spare passes.
            EXPECT_EQ(passes(), 1);
            // On a settings page a close request leaves the page and keeps the window, unlike on
            // the main menu.
            EXPECT_TRUE(g.assets.window.isOpen());
            EXPECT_EQ(clicked(), out.clicks);
            if (std::string(page.name) == "sound") {
                EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
            }
            stopMusic(g.assets);
        }
    }
}

TEST_F(MenuTest, MainMenuCloseEndsTheGameSilently) {
    script({[&] { closeRequest(); }});
    EXPECT_FALSE(showMainMenu(screenContext(g), *g.menus)) << "play was chosen";
    EXPECT_FALSE(g.assets.window.isOpen());
    EXPECT_FALSE(clicked());
}

// The time is taken around the whole loop, drawing included, so only a lower limit is checked; a
// slow machine cannot fail it.
TEST_F(MenuTest, MainMenuExitClicksWaitsAndClosesTheWindow) {
    script({[&] { press(pages.mainMenu.exit); }});
    const auto start = std::chrono::steady_clock::now();
    showMainMenu(screenContext(g), *g.menus);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(g.assets.window.isOpen());
    EXPECT_TRUE(clicked());
    EXPECT_GE(waited, std::chrono::milliseconds(150));
}

TEST_F(MenuTest, MainMenuIgnoresEscapeAndTheRightButtonThenPlayLeavesIt) {
    bool stillOpen = false;
    // The first step queues two inputs that must do nothing, and the second looks at the outcome
    // before it presses play. Exactly two passes then show that it was the left press that ended
    // the menu.
    script({
        [&] {
            queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
            const sf::Vector2i at = centreOf(pages.mainMenu.play);
            pointAt(at);
            queueEvent(g.input, sf::Event::MouseButtonPressed{sf::Mouse::Button::Right, at});
        },
        [&] {
            // Read here and not after the loop, because play's own click would by then hide a
            // wrong one.
            stillOpen = g.assets.window.isOpen() && !clicked();
            press(pages.mainMenu.play);
        },
    });
    EXPECT_TRUE(showMainMenu(screenContext(g), *g.menus)) << "play was not chosen";
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(passes(), 2);
    EXPECT_TRUE(g.assets.window.isOpen());
    EXPECT_TRUE(clicked());
}

// Each hub button opens its own page: the step on the nested page does what
// only that page can do, then leaves it.
TEST_F(MenuTest, HubButtonsOpenTheirPagesAndReturnToTheHub) {
    bool musicPlayed = false;
    // Nested loops draw on the same script, so the order of the steps is the path through the
    // pages: main menu, hub, two on sound, hub, two on graphics, hub, controls, dialog, controls,
    // hub, main menu. That makes 13 passes; a page that opened wrongly or stayed too long would
    // shift all later steps.
    script({
        [&] { press(pages.mainMenu.settings); },
        [&] { press(pages.settingsHub.sound); },
        [&] { press(pages.soundPage.musicPlay); },
        [&] {
            // The music has to be looked at before the Escape below is handled, since leaving the
            // sound page stops it.
            musicPlayed = g.assets.music.getStatus() == sf::SoundSource::Status::Playing;
            queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
        },
        [&] { press(pages.settingsHub.graphics); },
        [&] { press(pages.graphicsPage.fullscreen); },
        [&] { queueKeyPress(g.input, sf::Keyboard::Scan::Escape); },
        [&] { press(pages.settingsHub.controls); },
        [&] { press(pages.controlsPage.slots[static_cast<int>(KeyAction::ActionRun)][2]); },
        [&] { queueKeyPress(g.input, sf::Keyboard::Scan::K); },  // the key-binding dialog
        [&] { queueKeyPress(g.input, sf::Keyboard::Scan::Escape); },
        [&] { press(pages.settingsHub.back); },
        [&] { press(pages.mainMenu.play); },
    });
    EXPECT_TRUE(showMainMenu(screenContext(g), *g.menus)) << "play was not chosen";
    EXPECT_EQ(passes(), 13);
    EXPECT_TRUE(musicPlayed);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_TRUE(g.assets.fullscreen);
    EXPECT_EQ(keySlot(g.keys, KeyAction::ActionRun, 2), static_cast<std::int32_t>(sf::Keyboard::Scan::K));
    EXPECT_TRUE(g.assets.window.isOpen());
}

TEST_F(MenuTest, GraphicsButtonsSwitchOnlyToTheOtherModeAndF11TogglesOnEveryPage) {
    GraphicsPage& page = pages.graphicsPage;
    ASSERT_FALSE(g.assets.fullscreen);
    press(page.windowed);
    // The press above is only queued, so this is still the handle from before the pass. An equal
    // handle afterwards shows that choosing the current mode clicks but keeps the window.
    const auto windowHandle = g.assets.window.getNativeHandle();
    EXPECT_TRUE(graphicsPagePass(screenContext(g), *g.menus));
    EXPECT_TRUE(clicked());
    EXPECT_EQ(g.assets.window.getNativeHandle(), windowHandle);  // not re-created

    press(page.fullscreen);
    EXPECT_TRUE(graphicsPagePass(screenContext(g), *g.menus));
    EXPECT_TRUE(g.assets.fullscreen);
    const auto fullHandle = g.assets.window.getNativeHandle();
    // The press that switched to fullscreen left the click looping; without this stop the check
    // after the next press would prove nothing.
    click().stop();
    press(page.fullscreen);
    EXPECT_TRUE(graphicsPagePass(screenContext(g), *g.menus));
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(g.assets.fullscreen);
    EXPECT_EQ(g.assets.window.getNativeHandle(), fullHandle);

    press(page.windowed);
    EXPECT_TRUE(graphicsPagePass(screenContext(g), *g.menus));
    EXPECT_FALSE(g.assets.fullscreen);

    // F11 twice on a page: back in the window, and the page goes on.
    queueKeyPress(g.input, sf::Keyboard::Scan::F11);
    // The two F11 presses go to different pages, the hub and then the main menu, so the mode is
    // seen to belong to the game and not to a page.
    EXPECT_TRUE(settingsHubPass(screenContext(g), *g.menus));
    EXPECT_TRUE(g.assets.fullscreen);
    queueKeyPress(g.input, sf::Keyboard::Scan::F11);
    EXPECT_TRUE(mainMenuPass(screenContext(g), *g.menus));
    EXPECT_FALSE(g.assets.fullscreen);
    EXPECT_TRUE(g.assets.window.isOpen());
}

namespace {

// What a button looks like with the mouse away and over it. Each row changes one thing: either the
// fill, with the outline at 1.5 both times, or, for the white buttons of the sound page, the
// outline from 1.5 to 3.
struct HoverCase {
    const char* name;
    bool (*pass)(const ScreenContext&, MenuPages&);
    MenuButton& (*button)(MenuPages&);
    sf::Color fill, hoverFill;
    float outline, hoverOutline;
};

// The pages' colours.
const sf::Color orange{255, 165, 0, 255}, brown{139, 64, 0, 255};
const sf::Color teal{0, 128, 128, 255}, blue{0, 0, 255, 255};
const sf::Color lavender{147, 112, 219, 255}, purple{128, 0, 128, 255};
const sf::Color olive{107, 142, 35, 255}, green{0, 128, 0, 255};
const sf::Color white{255, 255, 255, 255}, grey{128, 128, 128, 255};

// Gives the sound page the two-argument form that the tables need. The state is new on every call,
// so nothing it holds lasts from one pass to the next; a test that needs that must keep its own
// state.
bool soundPass(const ScreenContext& screen, MenuPages& pages) {
    SoundPageState state = enterSoundPage(pages.soundPage);
    return soundPagePass(screen, pages, state);
}

const HoverCase hoverCases[] = {
    {"GRAJ", mainMenuPass, [](MenuPages& p) -> MenuButton& { return p.mainMenu.play; }, orange, brown,
     1.5f, 1.5f},
    {"main WYJSCIE", mainMenuPass, [](MenuPages& p) -> MenuButton& { return p.mainMenu.exit; }, orange,
     brown, 1.5f, 1.5f},
    {"hub DZWIEK", settingsHubPass, [](MenuPages& p) -> MenuButton& { return p.settingsHub.sound; }, teal,
     blue, 1.5f, 1.5f},
    {"hub WYJSCIE", settingsHubPass, [](MenuPages& p) -> MenuButton& { return p.settingsHub.back; }, orange,
     brown, 1.5f, 1.5f},
    {"PELNY EKRAN", graphicsPagePass, [](MenuPages& p) -> MenuButton& { return p.graphicsPage.fullscreen; },
     lavender, purple, 1.5f, 1.5f},
    {"graphics WYJSCIE", graphicsPagePass, [](MenuPages& p) -> MenuButton& { return p.graphicsPage.back; },
     teal, blue, 1.5f, 1.5f},
    {"music play", soundPass, [](MenuPages& p) -> MenuButton& { return p.soundPage.musicPlay; }, white,
     white, 1.5f, 3.0f},
    {"sound ZRESETUJ", soundPass, [](MenuPages& p) -> MenuButton& { return p.soundPage.reset; }, white,
     white, 1.5f, 3.0f},
    {"sound WYJSCIE", soundPass, [](MenuPages& p) -> MenuButton& { return p.soundPage.back; }, teal,
     blue, 1.5f, 1.5f},
    {"slot", controlsPagePass, [](MenuPages& p) -> MenuButton& { return p.controlsPage.slots[1][2]; }, olive,
     green, 1.5f, 1.5f},
    {"controls ZRESETUJ", controlsPagePass, [](MenuPages& p) -> MenuButton& { return p.controlsPage.reset; },
     olive, green, 1.5f, 1.5f},
    {"controls WYJSCIE", controlsPagePass, [](MenuPages& p) -> MenuButton& { return p.controlsPage.back; },
     teal, blue, 1.5f, 1.5f},
};

}  // namespace

// Only the mouse position is set and no event is queued, so the look must come from comparing
// position and bounds in each pass.
TEST_F(MenuTest, HoverLookFollowsTheMouseEveryPassWithoutEvents) {
    for (const HoverCase& c : hoverCases) {
        SCOPED_TRACE(c.name);
        const sf::Text& text = c.button(pages).text;
        pointAt(centreOf(text));
        EXPECT_TRUE(c.pass(screenContext(g), *g.menus));
        EXPECT_EQ(text.getFillColor(), c.hoverFill);
        EXPECT_FLOAT_EQ(text.getOutlineThickness(), c.hoverOutline);

        // Just outside the right edge of the bounds is no longer over it.
        const sf::FloatRect b = text.getGlobalBounds();
        // Rounding up gives the first whole pixel outside: an edge at 700.4 becomes 701, and one
        // at exactly 700 stays 700, which is outside too because the right edge does not count.
        // The height stays at the centre, so only the horizontal position decides.
        g.input.mouse = {static_cast<int>(std::ceil(b.position.x + b.size.x)), centreOf(text).y};
        EXPECT_TRUE(c.pass(screenContext(g), *g.menus));
        EXPECT_EQ(text.getFillColor(), c.fill);
        EXPECT_FLOAT_EQ(text.getOutlineThickness(), c.outline);
    }
}

// Leaving a page ends the pass it is left in: the later events stay queued
// for whatever runs next and the page is not drawn.
TEST_F(MenuTest, LeavingAPageEndsThePassItIsLeftIn) {
    struct Case {
        const char* name;
        bool (*pass)(const ScreenContext&, MenuPages&);
        MenuButton& (*leave)(MenuPages&);
        int drawn;
    };
    // The main menu is not in this table: after play it still handles the rest of its pass and is
    // drawn.
    const Case cases[] = {
        {"hub", settingsHubPass, hubBack, 0},
        {"graphics", graphicsPagePass, graphicsBack, 0},
        {"sound", soundPass, soundBack, 0},
        {"controls", controlsPagePass, controlsBack, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int drawn = 0;
        pages.beforeDisplay = [&] { ++drawn; };
        press(c.leave(pages));
        // Queued behind the press, so it is reached only if the page goes on after being left; the
        // display mode would then change.
        queueKeyPress(g.input, sf::Keyboard::Scan::F11);
        EXPECT_FALSE(c.pass(screenContext(g), *g.menus));
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(g.input.events.size(), 1u);  // the F11 is still waiting
        EXPECT_FALSE(g.assets.fullscreen);
        // Otherwise the waiting F11 would come first in the next page's pass and switch the mode.
        g.input.events.clear();
    }
}

TEST_F(MenuTest, ButtonBoundsHoldTheLeftTopEdgesButNotTheRightBottom) {
    const MenuButton& b = pages.mainMenu.play;
    const sf::FloatRect r = b.text.getGlobalBounds();
    EXPECT_TRUE(isOver(b, r.position));
    // The other coordinate is moved one pixel inside, so that only the edge under test can make
    // the answer false.
    EXPECT_FALSE(isOver(b, {r.position.x + r.size.x, r.position.y + 1}));
    EXPECT_FALSE(isOver(b, {r.position.x + 1, r.position.y + r.size.y}));
}

// Pictures of every page, saved to be looked at (Polish letters and layout),
// and checked: the page's background, the hovered button in its hover colour
// and a button beside it in its normal one.
TEST_F(MenuTest, ScreenshotsOfEveryPage) {
    // The hook below files each picture under the name held here at that moment, so it must be set
    // before the pass that draws.
    std::string name;
    std::map<std::string, sf::Image> shots;
    // Called when the page is drawn but not yet presented, which is when the window's contents can
    // be copied. One copy goes to disk, the other is kept for the pixel checks.
    pages.beforeDisplay = [&] {
        saveShot(name);
        sf::Texture shot(g.assets.window.getSize());
        shot.update(g.assets.window);
        shots[name] = shot.copyToImage();
    };

    // Holds references to the buttons, so the table can only be built inside the test, once the
    // pages exist.
    struct Shot {
        const char* name;
        bool (*pass)(const ScreenContext&, MenuPages&);
        const MenuButton& hovered;
        sf::Color hoverFill;
        const MenuButton& other;
        sf::Color otherFill;
    };
    const Shot cases[] = {
        {"main_menu", mainMenuPass, pages.mainMenu.settings, brown, pages.mainMenu.play, orange},
        {"settings_hub", settingsHubPass, pages.settingsHub.sound, blue, pages.settingsHub.graphics, teal},
        {"graphics_page", graphicsPagePass, pages.graphicsPage.fullscreen, purple, pages.graphicsPage.windowed,
         lavender},
        {"sound_page", soundPass, pages.soundPage.back, blue, pages.soundPage.reset, white},
        {"controls_page", controlsPagePass, pages.controlsPage.slots[0][1], green, pages.controlsPage.reset, olive},
    };
    for (const Shot& c : cases) {
        SCOPED_TRACE(c.name);
        name = c.name;
        pointAt(centreOf(c.hovered));
        // A page that did not paint its whole background would leave red in the corner checked
        // below.
        g.assets.window.clear(sf::Color::Red);  // whatever the window held before the page
        c.pass(screenContext(g), *g.menus);
        // Stops the test if the hook never ran; the lookup below would otherwise insert an empty
        // image and read a pixel from it.
        ASSERT_TRUE(shots.count(c.name));
        const sf::Image& image = shots[c.name];
        EXPECT_GT(pixelsOf(image, c.hovered.text.getGlobalBounds(), c.hoverFill), 100);
        EXPECT_GT(pixelsOf(image, c.other.text.getGlobalBounds(), c.otherFill), 100);
        const sf::Color corner = image.getPixel({3, 1076});
        // The main menu has a picture behind it, so the expected colour is read from the texture
        // at the same place; the other pages are plain grey.
        if (name == "main_menu")
            EXPECT_EQ(corner, texture(g.assets, TextureId::MainMenu).copyToImage().getPixel({3, 1076}));
        else
            EXPECT_EQ(corner, grey);
    }
    // The sound page's knobs stand at their levels: music 30, effects 50.
    const sf::Image& soundShot = shots["sound_page"];
    // A level is 4 pixels wide, so the effects knob, 20 levels higher, stands 80 pixels further
    // right: 880 and 960.
    EXPECT_EQ(soundShot.getPixel({880, 390}), blue);
    EXPECT_EQ(soundShot.getPixel({960, 640}), blue);

    // The dialog: the page darkened behind the white prompt.
    name = "binding_dialog";
    // The empty first step belongs to the controls page's pass, in which the press queued below
    // opens the dialog. The second is the dialog's first pass, drawn under the name set above. The
    // third changes the name before Escape ends the dialog, so that the frames still to come do
    // not overwrite the dialog's picture.
    script({nullptr, [&] {}, [&] {
                name = "controls_after_dialog";
                queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
            }});
    press(pages.controlsPage.slots[static_cast<int>(KeyAction::ActionJump)][0]);
    controlsPagePass(screenContext(g), *g.menus);
    ASSERT_TRUE(shots.count("binding_dialog"));
    const sf::Image& dialog = shots["binding_dialog"];
    const sf::Color dark = dialog.getPixel({3, 1076});
    // The page's grey of 128 is dimmed to 50/255 of its brightness: 6400 / 255 is 25 in whole
    // numbers, with 1 either way for rounding.
    EXPECT_NEAR(dark.r, 128 * 50 / 255, 1);
    EXPECT_EQ(dark.r, dark.g);
    EXPECT_EQ(dark.g, dark.b);
    EXPECT_GT(pixelsOf(dialog, pages.controlsPage.bindingPrompt.getGlobalBounds(), white), 500);
    EXPECT_EQ(pixelsOf(dialog, pages.controlsPage.reset.text.getGlobalBounds(), olive), 0) << "not darkened";
}

TEST_F(MenuTest, PolishTextsKeepTheirLettersAndTitlesTheirSpacing) {
    // The string counts characters: 7 here, where the UTF-8 form has 8 bytes because Ś takes two.
    EXPECT_EQ(pages.mainMenu.exit.text.getString().getSize(), 7u);  // "WYJŚCIE", not its UTF-8 bytes
    EXPECT_EQ(pages.settingsHub.sound.text.getString(), sf::String(L"DŹWIĘK"));
    EXPECT_EQ(pages.graphicsPage.fullscreen.text.getString(), sf::String(L"PEŁNY EKRAN"));
    EXPECT_EQ(pages.mainMenu.title.getString(), sf::String(" Bralt Vuzaduzu"));

    const std::u32string s = pages.controlsPage.title.getString().toUtf32();
    // No-break and ordinary spaces alternate and look alike in an editor. The front has 8 and 7 of
    // them, the back 7 and 7; the two size checks catch a slip in these literals before the title
    // is compared.
    const std::u32string front = U"\u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0";
    const std::u32string back = U"\u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 \u00A0 ";
    EXPECT_EQ(front.size(), 15u);
    EXPECT_EQ(back.size(), 14u);
    EXPECT_EQ(s, front + U"STEROWANIE" + back);
}

// A pass draws its page, runs the hook (screenshots, frame checks) and only
// then presents: the hook does not see the player shown the pass's picture,
// and the player sees it after the pass. The picture: the hub with "DŹWIĘK"
// under the mouse in blue over the grey page.
TEST_F(MenuTest, APassShowsItsPageAfterTheHookHasSeenIt) {
    sf::RenderWindow& w = g.assets.window;
    const sf::FloatRect sound = pages.settingsHub.sound.text.getGlobalBounds();
    // The size is compared first, so the pixel is read only from an image as large as the window.
    const auto showsHub = [&](const sf::Image& shown) {
        return shown.getSize() == w.getSize() && shown.getPixel({3, 1070}) == grey &&
               pixelsOf(shown, sound, blue) > 100;
    };
    // Puts a plain red frame on the screen first, so that a hub picture left from earlier cannot
    // be taken for this pass's.
    ASSERT_TRUE(shownSoon(
        w,
        [&] {
            w.clear(sf::Color::Red);
            w.display();
        },
        [](const sf::Image& shown) { return shown.getSize().x > 3 && shown.getPixel({3, 1070}) == sf::Color::Red; }));

    // Starts as true so that a hook that never runs fails the check after the pass.
    bool hubInHook = true;
    // The empty function draws and presents nothing, so the hook reads what is on the screen
    // without changing it.
    pages.beforeDisplay = [&] { hubInHook = showsHub(shownPixels(w, [] {})); };
    pointAt(centreOf(pages.settingsHub.sound));
    EXPECT_TRUE(settingsHubPass(screenContext(g), *g.menus));
    EXPECT_FALSE(hubInHook);

    pages.beforeDisplay = {};
    EXPECT_TRUE(shownSoon(w, [&] { settingsHubPass(screenContext(g), *g.menus); }, showsHub));
}
