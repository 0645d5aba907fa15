// Start-up over the real binary: the first missing asset is reported with its
// own message and ends the process with -1; a full set opens the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "startup_messages.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Deletes assets from a run folder, starts the real game there and checks its output and exit
// status. Table rows become cases, which expectMessages launches together on one X server and then
// checks one by one. The full-set test instead waits for the window, checks its title and size,
// and asks it to close.
struct MissingCase {
    std::vector<std::string> removed;
    std::string message;
};

std::vector<MissingCase> everySingleMissingFile() {
    std::vector<MissingCase> cases;
    for (const StartupMessage& row : startupMessages) cases.push_back({{row.path}, row.message});
    return cases;
}

// Runs each case's game at the same time (start-up dominates, and they do not interact).
void expectMessages(const XServer& x, const std::vector<MissingCase>& cases) {
    std::vector<GameProcess> games;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Numbered by position in the batch, so games running side by side never share a folder.
        const fs::path folder = linkedRunFolder("missing-" + std::to_string(i));
        for (const std::string& file : cases[i].removed) fs::remove(folder / file);
        games.push_back(launchGame(x, folder));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].removed.front());
        // A failed ASSERT leaves only this helper: the rest of the batch goes unchecked, but the
        // calling test carries on.
        ASSERT_TRUE(waitForExit(games[i], 60s)) << "the game did not end";
        EXPECT_EQ(games[i].output, cases[i].message + "\n");
        // An exit status keeps only the low eight bits, so -1 arrives as 255.
        EXPECT_EQ(games[i].exitStatus, 255);
    }
}

}  // namespace

TEST(Startup, EachMissingFileReportsItsOwnMessageAndExitsWithMinusOne) {
    const XServer x;
    const auto cases = everySingleMissingFile();
    ASSERT_EQ(cases.size(), 38u);
    // Batches of eight limit how many games run at once; 38 cases give four full batches and a
    // last one of six.
    for (std::size_t first = 0; first < cases.size(); first += 8) {
        const auto end = cases.begin() + static_cast<long>(std::min(first + 8, cases.size()));
        expectMessages(x, {cases.begin() + static_cast<long>(first), end});
    }
}

TEST(Startup, TwoMissingFilesReportOnlyTheFirst) {
    const XServer x;
    // The removed files are listed against their loading order, so the expected message shows that
    // loading order decides.
    expectMessages(x, {
        {{"dzwieki/boss_dead.wav", "animacje/egzamin.png"}, "Brak pliku enemy3.png!"},
        {{"dzwieki/music.ogg", "sprites/mainmenu.png"}, "Brak pliku menu_bg.png!"},
    });
}

TEST(Startup, FullSetPrintsNothingAndOpensTheWindowWhateverIconAndCursor) {
    const XServer x;
    // The first element spells out its type because the list's element type is deduced from it
    // alone.
    for (const std::vector<std::string>& removed : {std::vector<std::string>{}, {"sprites/icon.png", "sprites/kursor.png"}}) {
        const fs::path folder = linkedRunFolder("full");
        for (const std::string& file : removed) fs::remove(folder / file);
        GameProcess game = launchGame(x, folder);
        const unsigned long window = waitForWindow(x, 30s);
        ASSERT_NE(window, 0u);
        EXPECT_EQ(titleOf(x, window), "Bralt survival");
        EXPECT_EQ(windowSize(x, window), std::make_pair(1920, 1080));
        if (removed.empty()) saveScreenshot(screenshot(x), "startup");
        requestClose(x, window);
        ASSERT_TRUE(waitForExit(game, 30s));
        EXPECT_EQ(game.output, "");
        EXPECT_EQ(game.exitStatus, 0);
    }
}
