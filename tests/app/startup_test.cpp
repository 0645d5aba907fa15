// Start-up on a game of its own: what it leaves in the catalogue when every file
// is there, and where it stops, with which line, when one is missing. Each case
// runs in a folder of links to the run folder's files, less the one it drops.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "world/clock.h"
#include "app/game.h"
#include "app/startup.h"
#include "platform/window.h"
#include "screens/menu_pages.h"
#include "support/captured_output.h"
#include "support/expected_sounds.h"
#include "support/test_game.h"

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include "support/x_image.h"
#include "world/random.h"

namespace {

namespace fs = std::filesystem;

struct StartUpResult {
    int status = 0;
    std::string out;
};

// Start-up of `game` in a copy of the run folder (links) without `missing`
// (none when empty).
StartUpResult startUpWithout(Game& game, const std::string& missing) {
    const fs::path runFolder = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("bralt_startup_" + std::to_string(getpid()));
    fs::remove_all(dir);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(runFolder)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), runFolder);
        if (rel == missing) continue;
        fs::create_directories((dir / rel).parent_path());
        fs::create_symlink(e.path(), dir / rel);
    }
    fs::current_path(dir);
    StartUpResult r;
    r.out = writtenTo(1, [&] { r.status = startUp(game); });
    fs::current_path(runFolder);
    fs::remove_all(dir);
    return r;
}

// The window's icon as the X server holds it for the window manager (the
// icon pixmap of its WM hints): its size and pixels; empty when it has none.
sf::Image iconOf(const sf::Window& window) {
    sf::Image icon;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return icon;
    if (XWMHints* hints = XGetWMHints(d, window.getNativeHandle())) {
        if (hints->flags & IconPixmapHint) {
            Window root = 0;
            int x = 0, y = 0;
            unsigned width = 0, height = 0, border = 0, depth = 0;
            XGetGeometry(d, hints->icon_pixmap, &root, &x, &y, &width, &height, &border, &depth);
            if (XImage* image = XGetImage(d, hints->icon_pixmap, 0, 0, width, height, AllPlanes, ZPixmap)) {
                icon = imageOfXImage(image);
                XDestroyImage(image);
            }
        }
        XFree(hints);
    }
    XCloseDisplay(d);
    return icon;
}

// The icon shows the picture of "sprites/icon.png": its size, and the colour
// of its opaque pixels.
void expectIconOf(const sf::Window& window, const char* when) {
    SCOPED_TRACE(when);
    sf::Image picture;
    ASSERT_TRUE(picture.loadFromFile(iconFile));
    const sf::Image icon = iconOf(window);
    ASSERT_EQ(icon.getSize(), picture.getSize());
    int opaque = 0, same = 0;
    for (unsigned j = 0; j < picture.getSize().y; ++j)
        for (unsigned i = 0; i < picture.getSize().x; ++i) {
            const sf::Color c = picture.getPixel({i, j});
            if (c.a != 255) continue;
            ++opaque;
            same += icon.getPixel({i, j}) == c;
        }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(same, opaque);
}

struct ShownCursor {
    sf::Vector2u size;
    sf::Vector2u hotspot;
};

// The cursor shown with the pointer inside the window, raised above the
// binary's other windows (tried until the window's own cursor shows, with a
// deadline of 10 s: a window just made may not be mapped yet).
std::optional<ShownCursor> cursorOver(const sf::Window& window, sf::Vector2u expectedSize) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return std::nullopt;
    int events = 0, errors = 0, major = 2, minor = 0;
    std::optional<ShownCursor> shown;
    if (XFixesQueryExtension(d, &events, &errors) && XFixesQueryVersion(d, &major, &minor)) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            XRaiseWindow(d, window.getNativeHandle());
            XWarpPointer(d, 0, window.getNativeHandle(), 0, 0, 0, 0, 300, 300);
            XSync(d, False);
            if (XFixesCursorImage* image = XFixesGetCursorImage(d)) {
                shown = ShownCursor{{image->width, image->height}, {image->xhot, image->yhot}};
                XFree(image);
            }
        } while ((!shown || shown->size != expectedSize) && std::chrono::steady_clock::now() < deadline);
    }
    XCloseDisplay(d);
    return shown;
}

TEST(StartUp, WithEveryFileLeavesTheCatalogueAndThePagesReady) {
    driveTimeByHand(50, 1234567);
    auto game = std::make_unique<Game>();
    const StartUpResult r = startUpWithout(*game, "");
    const int firstRand = worldRand();
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");

    const AssetCatalogue& a = game->assets;
    EXPECT_TRUE(a.window.isOpen());
    EXPECT_FALSE(a.fullscreen);
    EXPECT_EQ(a.window.getSize(), sf::Vector2u(1920, 1080));
    const sf::Texture& menu = texture(a, TextureId::MainMenu);
    const sf::Texture& field = texture(a, TextureId::Background);
    EXPECT_EQ(&a.menuBackground.getTexture(), &menu);
    EXPECT_EQ(a.menuBackground.getTextureRect(), sf::IntRect({0, 0}, sf::Vector2i(menu.getSize())));
    EXPECT_EQ(&a.worldBackground.getTexture(), &field);
    EXPECT_EQ(a.worldBackground.getTextureRect(), sf::IntRect({0, 0}, sf::Vector2i(field.getSize())));
    EXPECT_EQ(a.fieldWidth, static_cast<float>(field.getSize().x));
    EXPECT_GE(a.fieldWidth, 1920.0f);
    EXPECT_TRUE(a.music.isLooping());
    EXPECT_FLOAT_EQ(a.music.getVolume(), 30);
    for (std::size_t i = 0; i < soundCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(a.sounds[i].has_value());
        EXPECT_EQ(&a.sounds[i]->getBuffer(), &a.buffers[i]);
    }
    EXPECT_TRUE(a.icon.has_value());
    expectIconOf(a.window, "the window of start-up");
    EXPECT_TRUE(a.cursor.has_value());
    {
        // The pointer shows "sprites/kursor.png" with its hotspot at the top-left corner.
        sf::Image picture;
        ASSERT_TRUE(picture.loadFromFile(cursorFile));
        const std::optional<ShownCursor> cursor = cursorOver(a.window, picture.getSize());
        ASSERT_TRUE(cursor.has_value());
        EXPECT_EQ(cursor->size, picture.getSize());
        EXPECT_EQ(cursor->hotspot, sf::Vector2u(0, 0));
    }
    EXPECT_TRUE(game->ui.has_value());
    EXPECT_TRUE(game->menus.has_value());
    EXPECT_EQ(game->weaponCards.size(), 10u);
    EXPECT_EQ(game->world.portals.size(), 2u);

    // worldRand() is seeded with the calendar second of start-up.
    seedWorldRand(1234567);
    EXPECT_EQ(firstRand, worldRand());

    // The started game draws its passes and takes its events from the window,
    // not from a script: a scripted close request goes unread.
    int presented = 0;
    game->menus->beforeDisplay = [&] { ++presented; };
    queueEvent(game->input, sf::Event::Closed{});
    EXPECT_TRUE(mainMenuPass(screenContext(*game), *game->menus));
    EXPECT_TRUE(game->assets.window.isOpen());
    EXPECT_EQ(presented, 1);

    // A new window of either display mode gets the icon and the cursor again.
    sf::Image pointer;
    ASSERT_TRUE(pointer.loadFromFile(cursorFile));
    switchDisplayMode(game->assets, true);
    EXPECT_EQ(game->assets.window.getSize(), sf::VideoMode::getDesktopMode().size);
    expectIconOf(game->assets.window, "full screen");
    EXPECT_EQ(cursorOver(game->assets.window, pointer.getSize()).value_or(ShownCursor{}).size, pointer.getSize());
    switchDisplayMode(game->assets, false);
    EXPECT_EQ(game->assets.window.getSize(), sf::Vector2u(1920, 1080));
    expectIconOf(game->assets.window, "windowed again");
    EXPECT_EQ(cursorOver(game->assets.window, pointer.getSize()).value_or(ShownCursor{}).size, pointer.getSize());
}

// A game that a tool starts beside the tests' own (the balance tool starts one
// per worker) gets the volumes of its start-up back on every reset.
TEST(StartUp, EveryStartedGameGetsItsStartVolumesBackOnReset) {
    testGame();
    auto game = std::make_unique<Game>();
    ASSERT_EQ(startUpForTests(*game), 0);
    for (std::optional<sf::Sound>& s : game->assets.sounds) s->setVolume(3);
    game->assets.music.setVolume(3);
    resetGame(*game, 1);
    for (std::size_t i = 0; i < soundCount; ++i) {
        SCOPED_TRACE(expectedSounds[i].path);
        EXPECT_NEAR(game->assets.sounds[i]->getVolume(), expectedSounds[i].startVolume, 1e-3f);
    }
    EXPECT_NEAR(game->assets.music.getVolume(), 30, 1e-3f);
}

// A key held down past the X server's repeat delay is one press for the game:
// the window is made with key repeat off. The key goes to the window through
// the test binary's own X server (focus and pointer on it), held for 1.5 s.
TEST(StartUp, AHeldKeyIsOnePress) {
    auto game = std::make_unique<Game>();
    ASSERT_EQ(startUpWithout(*game, "").status, 0);
    sf::Window& window = game->assets.window;
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XKeyboardState keyboard{};
    XGetKeyboardControl(d, &keyboard);
    if (keyboard.global_auto_repeat != AutoRepeatModeOn) XAutoRepeatOn(d);
    const auto keycode = static_cast<unsigned>(XKeysymToKeycode(d, XK_a));
    XRaiseWindow(d, window.getNativeHandle());
    XWarpPointer(d, 0, window.getNativeHandle(), 0, 0, 0, 0, 300, 300);
    XSetInputFocus(d, window.getNativeHandle(), RevertToParent, CurrentTime);
    XSync(d, False);
    while (window.pollEvent()) {
    }
    XTestFakeKeyEvent(d, keycode, True, 0);
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    XTestFakeKeyEvent(d, keycode, False, 0);
    XSync(d, False);
    XCloseDisplay(d);
    // Every event up to the release (deadline 5 s).
    int presses = 0;
    bool released = false, lostFocus = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!released && std::chrono::steady_clock::now() < deadline) {
        while (const std::optional<sf::Event> e = window.pollEvent()) {
            if (const auto* k = e->getIf<sf::Event::KeyPressed>(); k && k->scancode == sf::Keyboard::Scan::A)
                ++presses;
            if (const auto* k = e->getIf<sf::Event::KeyReleased>(); k && k->scancode == sf::Keyboard::Scan::A)
                released = true;
            if (e->is<sf::Event::FocusLost>()) lostFocus = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(released) << "the window never got the key's release";
    EXPECT_FALSE(lostFocus);
    EXPECT_EQ(presses, 1);
}

TEST(StartUp, WithoutTheOptionalPicturesStartsWithout) {
    for (const char* file : {"sprites/icon.png", "sprites/kursor.png"}) {
        SCOPED_TRACE(file);
        auto game = std::make_unique<Game>();
        const StartUpResult r = startUpWithout(*game, file);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(game->assets.icon.has_value(), std::string(file) != "sprites/icon.png");
        EXPECT_EQ(game->assets.cursor.has_value(), std::string(file) != "sprites/kursor.png");
        EXPECT_EQ(iconOf(game->assets.window).getSize() == sf::Vector2u(), std::string(file) == "sprites/icon.png");
    }
}

TEST(StartUp, AMissingFileStopsItWithItsLine) {
    struct Case {
        const char* file;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"sprites/mainmenu.png", "Brak pliku menu_bg.png!"},
        {"sprites/background.png", "Brak pliku background.png!"},
        {"czcionka/arial.ttf", "Brak pliku arial.ttf!"},
        {"animacje/portal.png", "Brak pliku portal.png!"},
        {"animacje/exp_orb.png", "Brak pliku exp_orb.png!"},
        {"dzwieki/music.ogg", "Brak pliku music.ogg!"},
        {"dzwieki/jump_sound.wav", "Brak pliku jump_sound.wav!"},
        {"dzwieki/garlic_hit.wav", "Brak pliku garlic_hit.wav!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto game = std::make_unique<Game>();
        const StartUpResult r = startUpWithout(*game, c.file);
        EXPECT_EQ(r.status, -1);
        EXPECT_EQ(r.out, std::string(c.line) + "\n");
        EXPECT_FALSE(game->menus.has_value());
    }
}

}  // namespace
