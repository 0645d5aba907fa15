// While a run is recorded, what SFML reports of the real keyboard, mouse and
// window is noted in the pass: the events, the mouse position, the keys found
// held and a held left button. The input comes from the X server itself
// (XTest), on a window of the test's own on the binary's own X server.
// Positions are noted in screen space: the 400 x 300 window shows the
// 1920 x 1080 screen in its 400 x 225 middle (from row 37), so its pixel
// (40, 50) is the screen's (192, 62).
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "world/clock.h"
#include "app/game.h"
#include "input/input.h"
#include "app/game_recording.h"
#include "world/world_checksum.h"

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

TEST(InputRecording, NotesWhatTheRealInputReports) {
    sf::RenderWindow window(sf::VideoMode({400, 300}), "recording");
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    const auto keycode = static_cast<unsigned>(XKeysymToKeycode(d, XK_space));
    Input input;
    input.noted.emplace();
    const InputNotes& pass = *input.noted;

    // The pointer on the window at (40, 50), the space bar and the left button held.
    XRaiseWindow(d, window.getNativeHandle());
    XWarpPointer(d, 0, window.getNativeHandle(), 0, 0, 0, 0, 40, 50);
    XSetInputFocus(d, window.getNativeHandle(), RevertToParent, CurrentTime);
    XSync(d, False);
    while (window.pollEvent()) {
    }
    XTestFakeKeyEvent(d, keycode, True, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XSync(d, False);
    // Events as the game reads them, until the key press has come (deadline 5 s).
    bool gotKey = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!gotKey && std::chrono::steady_clock::now() < deadline) {
        while (const std::optional<sf::Event> e = nextEvent(input, window))
            if (const auto* k = e->getIf<sf::Event::KeyPressed>(); k && k->scancode == sf::Keyboard::Scan::Space)
                gotKey = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (gotKey) {
        EXPECT_TRUE(isKeyHeld(input, static_cast<std::int32_t>(sf::Keyboard::Scan::Space)));
        EXPECT_TRUE(isLeftButtonHeld(input));
        EXPECT_EQ(readMousePosition(input, window), sf::Vector2f(192, 62));
    }
    XTestFakeButtonEvent(d, 1, False, 0);
    XTestFakeKeyEvent(d, keycode, False, 0);
    XSync(d, False);
    XCloseDisplay(d);
    ASSERT_TRUE(gotKey) << "the window never got the key";

    EXPECT_TRUE(std::any_of(pass.events.begin(), pass.events.end(), [](const sf::Event& e) {
        const auto* k = e.getIf<sf::Event::KeyPressed>();
        return k && k->scancode == sf::Keyboard::Scan::Space;
    })) << "the key's press is not among the pass's events";
    EXPECT_EQ(pass.heldKeys, std::vector<int>{static_cast<int>(sf::Keyboard::Scan::Space)});
    EXPECT_TRUE(pass.leftButton);
    EXPECT_TRUE(std::any_of(pass.events.begin(), pass.events.end(), [](const sf::Event& e) {
        const auto* p = e.getIf<sf::Event::MouseButtonPressed>();
        return p && p->position == sf::Vector2i(192, 62);
    })) << "the press is not among the pass's events at its place in screen space";
    EXPECT_EQ(pass.mouse, sf::Vector2i(192, 62));
}

// A recording starts from the real clocks and drives the game's time by hand
// from there: start-up then seeds worldRand() with the recorded calendar second, and
// every pass moves time to the real clock's reading, which it keeps.
TEST(InputRecording, StartsFromTheRealClocksAndNotesEachPassTime) {
    auto game = std::make_unique<Game>();
    Replay replay;
    const std::int64_t calendarBefore = realCalendarSeconds();
    startRecording(replay);
    recordPasses(*game, replay);
    EXPECT_TRUE(timeIsDrivenByHand());
    EXPECT_GE(static_cast<std::int64_t>(replay.seed), calendarBefore);
    EXPECT_EQ(calendarSeconds(), static_cast<std::int64_t>(replay.seed));
    EXPECT_DOUBLE_EQ(nowSeconds(), static_cast<double>(replay.startMicros) / 1e6);

    ASSERT_TRUE(game->input.onPass);
    game->input.onPass();
    ASSERT_EQ(replay.passes.size(), 1u);
    const ReplayPass& pass = replay.passes[0];
    EXPECT_GE(pass.micros, replay.startMicros);
    EXPECT_GE(pass.calendar, calendarBefore);
    EXPECT_DOUBLE_EQ(nowSeconds(), static_cast<double>(pass.micros) / 1e6);
    EXPECT_EQ(calendarSeconds(), pass.calendar);
    EXPECT_TRUE(game->input.noted);
    // Nothing of the input is noted before the game reads it.
    EXPECT_FALSE(pass.leftButton);
    EXPECT_TRUE(pass.heldKeys.empty());
    EXPECT_TRUE(pass.events.empty());

    finishRecording(*game, replay);
    EXPECT_EQ(replay.passes[0].worldChecksum, worldChecksum(game->world));
    EXPECT_FALSE(game->input.noted);
    EXPECT_FALSE(game->input.onPass);
}

// Recording into a file: the header is there at once, and each pass reaches
// the file as soon as the world after it is known (when the next pass starts,
// or when the recording finishes), so a crash loses only the pass in progress.
TEST(InputRecording, WritesTheHeaderAtOnceAndEachPassOnceItsWorldIsKnown) {
    auto game = std::make_unique<Game>();
    const std::string path = std::filesystem::temp_directory_path() / ("recording-" + std::to_string(::getpid()) + ".txt");
    const auto lines = [&] {
        std::ifstream in(path);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    };
    RecordingFile file;
    ASSERT_TRUE(openRecordingFile(file, path));
    Replay replay;
    startRecording(replay, &file);
    recordPasses(*game, replay, &file);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "bralt-replay 2 check 3 " + std::to_string(replay.seed) + " " +
                              std::to_string(replay.startMicros));
    game->input.onPass();
    EXPECT_EQ(lines().size(), 1u) << "a pass written before its world is known";
    game->input.onPass();
    game->input.onPass();
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(replay.passes.size(), 1u) << "passes already written are kept in memory";
    game->world.runTime = 12.5f;  // the world after the last pass differs from the others'
    finishRecording(*game, replay, &file);
    ASSERT_TRUE(closeRecordingFile(file));

    const std::optional<Replay> written = loadReplay(path);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->passes.size(), 3u);
    EXPECT_FALSE(written->tornLastLine);
    EXPECT_EQ(written->seed, replay.seed);
    EXPECT_EQ(written->passes[1].worldChecksum, written->passes[0].worldChecksum);
    EXPECT_EQ(written->passes[2].worldChecksum, worldChecksum(game->world));
    EXPECT_NE(written->passes[2].worldChecksum, written->passes[1].worldChecksum);
    EXPECT_LE(written->passes[0].micros, written->passes[2].micros);
    std::filesystem::remove(path);

    RecordingFile nowhere;
    EXPECT_FALSE(openRecordingFile(nowhere, "/no-such-folder/run.txt"));
    EXPECT_FALSE(closeRecordingFile(nowhere));
}
