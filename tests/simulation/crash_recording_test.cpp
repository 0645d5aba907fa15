// Recordings and the real binary on a private X server. A recording outlives
// the game: recording a run played with real X input, the game is killed
// with SIGKILL in the middle of the run; what it wrote plays back to the
// recorded world up to its last whole pass. A watched recording with a long
// pause in it still closes when asked.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e_screens.h"
#include "e2e_support.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The game binary with these arguments in `folder` on the X server; its
// standard output goes to `output`.
pid_t startGame(const XServer& x, const fs::path& folder, const std::vector<std::string>& args,
                const fs::path& output) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(output.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr) ||
            chdir(folder.c_str()) != 0)
            _exit(126);
        setenv("DISPLAY", x.display.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(BRALT_GAME_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(BRALT_GAME_BINARY, argv.data());
        _exit(127);
    }
    return pid;
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long newlines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Wait for the file to hold at least `lines` whole lines; false after the timeout.
bool waitForLines(const fs::path& file, long lines, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (newlines(contentsOf(file)) >= lines) return true;
        pause(50ms);
    }
    return false;
}

// The exit status of a process that has ended, or 128 + its signal.
int waitForStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(CrashRecording, AKilledRecordingPlaysBackAsRecordedToItsLastWholePass) {
    const XServer x;
    const fs::path folder = linkedRunFolder("killed");
    const fs::path file = folder / "killed-run.txt";
    const pid_t game = startGame(x, folder, {"--record", file.string()}, folder / "record-output.txt");
    ASSERT_NE(waitForWindow(x, 30s), 0u) << "no window came up";
    // The header is there before anything is played.
    EXPECT_TRUE(contentsOf(file).starts_with("bralt-replay 2 check ")) << contentsOf(file);

    clickAt(x, 960, 540);  // GRAJ
    ASSERT_TRUE(waitForScreen(x, isWeaponSelect, "killed_weapon_select"));
    clickAt(x, 350, 300);  // the first card
    ASSERT_TRUE(waitForScreen(x, isPlaying, "killed_playing"));
    xdotool(x, "mousemove 960 1000 keydown d");
    const sf::Image before = screenshot(x);
    EXPECT_TRUE(waitForScreen(x, walkedSince(before), "killed_walked")) << "the player never walked";
    // Some passes of play written since, with the key held.
    const long linesWhileWalking = newlines(contentsOf(file));
    ASSERT_TRUE(waitForLines(file, linesWhileWalking + 100, 30s));
    kill(game, SIGKILL);
    EXPECT_EQ(waitForStatus(game), 128 + SIGKILL);
    xdotool(x, "keyup d");

    const std::string written = contentsOf(file);
    const long wholePasses = newlines(written) - 1;
    ASSERT_GT(wholePasses, linesWhileWalking);
    EXPECT_NE(written.find(" k,"), std::string::npos) << "no pass with a held key was written";

    const fs::path output = folder / "replay-output.txt";
    const pid_t replay = startGame(x, folder, {"--replay", file.string()}, output);
    EXPECT_EQ(waitForStatus(replay), 0) << contentsOf(output);
    EXPECT_NE(contentsOf(output).find("replay: " + std::to_string(wholePasses) + " passes, the world as recorded\n"),
              std::string::npos)
        << contentsOf(output);
}

TEST(CrashRecording, AWatchedRecordingClosesDuringALongPauseInIt) {
    const XServer x;
    const fs::path folder = linkedRunFolder("paused");
    const fs::path file = folder / "paused-run.txt";
    {
        // The main menu's first pass, then one an hour later (a check of
        // unknown version: the worlds are not compared). Once the menu is
        // shown, the first pass is done and the playback waits for the second.
        std::ofstream out(file);
        out << "bralt-replay 2 check 0 7 1000000\n";
        out << "1007143 7 960 1000 0 0 k e\n";
        out << "3601007143 3607 960 1000 0 0 k e\n";
    }
    const fs::path output = folder / "watch-output.txt";
    const pid_t watching = startGame(x, folder, {"--replay", file.string(), "--watch"}, output);
    const unsigned long window = waitForWindow(x, 30s);
    ASSERT_NE(window, 0u) << "no window came up";
    ASSERT_TRUE(waitForScreen(x, isMainMenu, "paused_menu"));
    requestClose(x, window);
    const auto end = std::chrono::steady_clock::now() + 20s;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(watching, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) pause(50ms);
    if (ended != watching) {
        kill(watching, SIGKILL);
        waitpid(watching, nullptr, 0);
    }
    ASSERT_EQ(ended, watching) << "the window did not close in the pause";
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_NE(contentsOf(output).find("stopped after 1 of 2 passes played without the check"), std::string::npos)
        << contentsOf(output);
}
