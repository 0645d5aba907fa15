// Driving the real game binary: a private Xvfb, the game process, X input
// through xdotool (XTEST, as a real keyboard and mouse), close requests as a
// window manager sends them, and screenshots of the X screen.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>

#include "support/x_server.h"

// The game running in a folder, its standard output collected.
struct GameProcess {
    int pid = -1;
    int stdoutFd = -1;
    std::string output;
    std::optional<int> exitStatus;  // once it has ended
};

// A copy of the run folder made of links to its files (cheap to alter per test).
std::filesystem::path linkedRunFolder(const std::string& name);

// The game started in the folder; `preload`, when given, is put in its LD_PRELOAD.
GameProcess launchGame(const XServer& x, const std::filesystem::path& runFolder, const std::string& preload = {});
// Wait for the process to end; collects its output. False after the timeout (the game is then killed).
bool waitForExit(GameProcess& game, std::chrono::milliseconds timeout);
// The game window's X id once it is mapped and shows a first frame, or 0 after the timeout.
unsigned long waitForWindow(const XServer& x, std::chrono::milliseconds timeout);
std::string titleOf(const XServer& x, unsigned long window);
// Width and height of the window.
std::pair<int, int> windowSize(const XServer& x, unsigned long window);
// Where the window lies on the screen: its position and size in screen pixels.
sf::IntRect windowArea(const XServer& x, unsigned long window);
// Whether the window carries an icon (_NET_WM_ICON or an icon pixmap in its WM hints).
bool windowHasIcon(const XServer& x, unsigned long window);
// Ask the window to close, as a window manager does (WM_DELETE_WINDOW).
void requestClose(const XServer& x, unsigned long window);
// Run xdotool with these arguments on the server (e.g. "mousemove 960 540 click 1").
void xdotool(const XServer& x, const std::string& args);
sf::Image screenshot(const XServer& x);
// Mean difference of a sky strip between two screenshots: the camera follows
// the player, so the background scrolls when the player walks.
double skyDifference(const sf::Image& a, const sf::Image& b);
// Save a screenshot for people to look at: screenshots/NAME.png in the test's folder.
void saveScreenshot(const sf::Image& image, const std::string& name);
void pause(std::chrono::milliseconds ms);
// Whether the window bypasses the window manager: how the window library
// shows a full-screen window on a server without one.
bool isOverrideRedirect(const XServer& x, unsigned long window);
// The server's keycode of F11. xdotool, given the key's name, also holds Alt
// down around it (the keymap has F11 on a level of its own with Alt), and the
// key-binding dialog would take that Alt as the key to bind: the keycode
// sends F11 alone, as a real keyboard does.
int keycodeOfF11(const XServer& x);

using ScreenCheck = std::function<bool(const sf::Image&)>;
// The two pictures are of one size and alike pixel for pixel.
bool samePixels(const sf::Image& a, const sf::Image& b);

// The one way the tests wait for the game: screenshots, polled until one shows
// the screen or the deadline passes (generous, for a loaded 2-core machine);
// the last one taken is saved as NAME. True when the screen was seen.
bool waitForScreen(const XServer& x, const ScreenCheck& screen, const std::string& name,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20));
// A click for a screen that acts on the press event, which reads the pointer
// once per pass: the pointer moves there, and the press follows only once a
// frame drawn with the pointer there is shown (what lies under it changes its
// look), so the press is never taken at the pointer's old place.
void clickAt(const XServer& x, int px, int py);

// The game on its own X server, started in a linked copy of the run folder,
// with the pointer parked once its window shows a first frame.
struct RunningGame {
    XServer x;
    GameProcess game;
    unsigned long window = 0;  // 0 when no window came up
    explicit RunningGame(const std::string& folder, sf::Vector2u screen = {1920, 1080}, const std::string& preload = {});
    // The pointer where no screen has anything to hover or click.
    void park() const;
    // A click on a button or card of a screen that acts on the press event.
    // The screen tests the press against the pointer as its next pass reads
    // it, so leave the pointer there until the next screen is seen.
    void clickAt(int px, int py) const;
    // A click on a button that polls whether the left button is held (the
    // overlays of a run): held until the screen it leads to is seen (waitFor).
    bool holdClickAt(int px, int py, const ScreenCheck& next, const std::string& name) const;
    void key(const std::string& name) const;
    void close() const;
    // The process goes on and its window is still the one shown.
    bool stillOpen();
    bool waitFor(const ScreenCheck& screen, const std::string& name,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    // F11, then the re-created window once it shows a frame; 0 after the timeout.
    unsigned long switchMode();
    // The process ends within 20 s with status 0.
    bool endsWithStatusZero();
};

// Runs work in a forked child and hands its plain result back to the parent.
template <typename Result>
Result inChildProcess(const std::function<Result()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Result r = work();
        const ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    Result r{};
    const ssize_t got = read(fds[0], &r, sizeof r);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return got == static_cast<ssize_t>(sizeof r) ? r : Result{};
}
