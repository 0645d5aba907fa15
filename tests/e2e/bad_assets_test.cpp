// Broken asset files over the real binary: an empty file, the file cut to half
// its length, and random bytes of its length, in place of each file the game
// reads. Start-up reports the row's message and ends with -1; a broken player
// sheet ends the process with -1 and no message when a run is set up.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "e2e_screens.h"
#include "e2e_support.h"
#include "startup_messages.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

enum class Breakage { Empty, Truncated, RandomBytes };
constexpr Breakage breakages[] = {Breakage::Empty, Breakage::Truncated, Breakage::RandomBytes};

const char* nameOf(Breakage b) {
    switch (b) {
        case Breakage::Empty: return "empty";
        case Breakage::Truncated: return "truncated";
        case Breakage::RandomBytes: return "random";
    }
    return "";
}

std::vector<char> contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the folder's link to the file with a broken copy.
void breakFile(const fs::path& folder, const std::string& file, Breakage how, unsigned seed) {
    std::vector<char> bytes = contents(fs::path(BRALT_RUN_DIR) / file);
    switch (how) {
        case Breakage::Empty: bytes.clear(); break;
        case Breakage::Truncated: bytes.resize(bytes.size() / 2); break;
        case Breakage::RandomBytes: {
            std::mt19937 random(seed);
            for (char& c : bytes) c = static_cast<char>(random());
            break;
        }
    }
    fs::remove(folder / file);
    std::ofstream(folder / file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct BrokenCase {
    std::string file;
    Breakage how;
    std::string message;
};

}  // namespace

TEST(BadAssets, EveryBrokenStartUpFileReportsItsRowAndExitsWithMinusOne) {
    std::vector<BrokenCase> cases;
    for (const StartupMessage& row : startupMessages)
        for (Breakage b : breakages) cases.push_back({row.path, b, row.message});

    const XServer x;
    const std::size_t batch = 8;
    for (std::size_t first = 0; first < cases.size(); first += batch) {
        const std::size_t end = std::min(first + batch, cases.size());
        std::vector<fs::path> folders;
        std::vector<GameProcess> games;
        for (std::size_t i = first; i < end; ++i) {
            folders.push_back(linkedRunFolder("broken-" + std::to_string(i)));
            breakFile(folders.back(), cases[i].file, cases[i].how, static_cast<unsigned>(i));
            games.push_back(launchGame(x, folders.back()));
        }
        for (std::size_t i = first; i < end; ++i) {
            SCOPED_TRACE(cases[i].file + " " + nameOf(cases[i].how));
            GameProcess& game = games[i - first];
            // Now and then a process among several starting at once on the software
            // renderer stalls while opening its window or audio device; such a case
            // runs again on its own.
            if (!waitForExit(game, 60s)) {
                std::printf("note: %s (%s) stalled among others; running it again alone\n", cases[i].file.c_str(),
                            nameOf(cases[i].how));
                game = launchGame(x, folders[i - first]);
                ASSERT_TRUE(waitForExit(game, 60s)) << "the game did not end";
            }
            EXPECT_EQ(game.output, cases[i].message + "\n");
            EXPECT_EQ(game.exitStatus, 255);
        }
    }
}

TEST(BadAssets, ABrokenPlayerSheetEndsTheProcessSilentlyWhenARunIsSetUp) {
    const XServer x;
    unsigned seed = 1;
    for (const char* sheet : playerSheets)
        for (Breakage b : breakages) {
            SCOPED_TRACE(std::string(sheet) + " " + nameOf(b));
            const fs::path folder = linkedRunFolder("sheet");
            breakFile(folder, sheet, b, seed++);
            GameProcess game = launchGame(x, folder);
            ASSERT_NE(waitForWindow(x, 30s), 0u);
            ASSERT_TRUE(waitForScreen(x, isMainMenu, "broken_sheet_menu"));
            clickAt(x, 960, 540);  // GRAJ
            ASSERT_TRUE(waitForExit(game, 30s)) << "the game did not end";
            EXPECT_EQ(game.output, "");
            EXPECT_EQ(game.exitStatus, 255);
        }
}
