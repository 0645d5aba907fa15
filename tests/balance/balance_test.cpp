// The balance report tool as a program: a few seeds per starting weapon give a
// report of the right shape (table, CSV files, picture), and the same seeds
// give the same report byte for byte, whatever the number of processes. The
// figures themselves are what the tool measures and are not checked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <SFML/Graphics/Image.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "simulation/sanitizer.h"

namespace {

namespace fs = std::filesystem;

// Under the sanitizers a run takes some seconds: fewer of them there.
constexpr int seeds = underSanitizer() ? 1 : 2;
constexpr int fewProcesses = underSanitizer() ? 2 : 1;  // one process plays many runs in turn
constexpr int moreProcesses = 3;

// The starting weapons in catalogue order, with their colours.
struct Weapon {
    const char* name;
    std::array<int, 3> colour;
};
const Weapon weapons[] = {
    {"Szalik Bralt", {139, 69, 19}},           {"Piwo Bralt-owskie", {0, 255, 255}},
    {"Olowek", {200, 200, 200}},                {"Krzeslo", {129, 69, 19}},
    {"Banan", {255, 255, 0}},                   {"Podrecznik do analizy", {255, 0, 0}},
    {"Kawalki stali", {128, 128, 128}},         {"Smierdzacy zapach", {0, 255, 0}},
    {"Fiolka z laboratorium", {0, 100, 255}},   {"Piorun", {255, 255, 0}},
};

struct ToolRun {
    int status = -1;
    std::string out;  // standard output
};

// The tool with these arguments (and shell redirections), after an optional command prefix.
ToolRun runTool(const std::string& arguments, const std::string& prefix = "") {
    ToolRun run;
    const std::string command = prefix + "'" + BRALT_BALANCE_BINARY + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

// A report written into a fresh folder of the run folder.
struct Report {
    ToolRun run;
    std::string table, everyRun;
    fs::path picture;
};

Report makeReport(const std::string& name, int processes) {
    const fs::path dir = fs::current_path() / "balance-test" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    Report r;
    r.run = runTool("--seeds " + std::to_string(seeds) + " --first-seed 5 --jobs " + std::to_string(processes) +
                    " --out '" + (dir / "report").string() + "'");
    r.table = readFile(dir / "report.csv");
    r.everyRun = readFile(dir / "report-runs.csv");
    r.picture = dir / "report.png";
    return r;
}

const Report& reportInFewProcesses() {
    static const Report r = makeReport("few", fewProcesses);
    return r;
}

}  // namespace

TEST(BalanceReport, HasARowPerWeaponInEveryForm) {
    const Report& r = reportInFewProcesses();
    ASSERT_EQ(r.run.status, 0) << r.run.out;

    // The printed table: the seeds in the heading, then a row per weapon in catalogue order.
    const std::string heading = std::to_string(seeds) + " runs each (seeds 5 to " + std::to_string(4 + seeds) + ")";
    EXPECT_NE(r.run.out.find(heading), std::string::npos) << r.run.out;
    EXPECT_EQ(r.run.out.find("runs 0/"), std::string::npos) << "the progress line belongs on standard error";
    std::size_t at = 0;
    for (const Weapon& w : weapons) {
        at = r.run.out.find(std::string("\n") + w.name + " ", at);
        EXPECT_NE(at, std::string::npos) << w.name << " missing or out of order in\n" << r.run.out;
    }

    // The table as CSV: a header and ten rows of figures that agree with each other.
    const std::vector<std::string> lines = split(r.table, '\n');
    ASSERT_EQ(lines.size(), 11u) << r.table;
    EXPECT_EQ(lines[0],
              "kind,weapon,runs,wins,win_rate,survival_q1,survival_median,survival_q3,mean_level,mean_kills,"
              "died_before_90,died_before_180,died_before_270");
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(lines[k + 1]);
        const std::vector<std::string> f = split(lines[k + 1], ',');
        ASSERT_EQ(f.size(), 13u);
        EXPECT_EQ(std::stoi(f[0]), static_cast<int>(k));
        EXPECT_EQ(f[1], weapons[k].name);
        EXPECT_EQ(std::stoi(f[2]), seeds);
        const int wins = std::stoi(f[3]);
        EXPECT_GE(wins, 0);
        EXPECT_LE(wins, seeds);
        EXPECT_NEAR(std::stod(f[4]), static_cast<double>(wins) / seeds, 1e-4);
        const double q1 = std::stod(f[5]), median = std::stod(f[6]), q3 = std::stod(f[7]);
        EXPECT_GT(q1, 0);
        EXPECT_LE(q1, median);
        EXPECT_LE(median, q3);
        EXPECT_LE(q3, 300);
        EXPECT_GE(std::stod(f[8]), 1);  // level
        EXPECT_GE(std::stod(f[9]), 0);  // kills
        const double d90 = std::stod(f[10]), d180 = std::stod(f[11]), d270 = std::stod(f[12]);
        EXPECT_GE(d90, 0);
        EXPECT_LE(d90, d180);
        EXPECT_LE(d180, d270);
        EXPECT_LE(d270, 1 - std::stod(f[4]) + 1e-4);  // the winners never died
    }

    // Every run: each weapon with each seed once.
    const std::vector<std::string> runs = split(r.everyRun, '\n');
    ASSERT_EQ(runs.size(), 1u + 10 * seeds) << r.everyRun;
    EXPECT_EQ(runs[0], "kind,weapon,seed,won,survival,level,kills");
    std::set<std::pair<std::string, std::string>> played;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        const std::vector<std::string> f = split(runs[i], ',');
        ASSERT_EQ(f.size(), 7u) << runs[i];
        played.insert({f[0], f[2]});
    }
    EXPECT_EQ(played.size(), 10u * seeds);
    for (int k = 0; k < 10; ++k)
        for (int s = 5; s < 5 + seeds; ++s) EXPECT_TRUE(played.count({std::to_string(k), std::to_string(s)})) << k << " " << s;
}

TEST(BalanceReport, ThePictureShowsEveryWeaponInItsColour) {
    const Report& r = reportInFewProcesses();
    ASSERT_EQ(r.run.status, 0) << r.run.out;
    sf::Image picture;
    ASSERT_TRUE(picture.loadFromFile(r.picture)) << r.picture;
    EXPECT_EQ(picture.getSize(), sf::Vector2u(1800, 900));
    // Each weapon's curve, name and bar are drawn in its catalogue colour.
    for (const Weapon& w : weapons) {
        const sf::Color colour(static_cast<std::uint8_t>(w.colour[0]), static_cast<std::uint8_t>(w.colour[1]),
                               static_cast<std::uint8_t>(w.colour[2]));
        int pixels = 0;
        for (unsigned y = 0; y < picture.getSize().y; ++y)
            for (unsigned x = 0; x < picture.getSize().x; ++x) pixels += picture.getPixel({x, y}) == colour ? 1 : 0;
        EXPECT_GT(pixels, 1000) << w.name;
    }
}

TEST(BalanceReport, TheSameSeedsGiveTheSameReportWhateverTheProcesses) {
    const Report& few = reportInFewProcesses();
    const Report more = makeReport("more", moreProcesses);
    ASSERT_EQ(few.run.status, 0);
    ASSERT_EQ(more.run.status, 0);
    EXPECT_EQ(few.run.out, more.run.out);
    EXPECT_EQ(few.table, more.table);
    EXPECT_EQ(few.everyRun, more.everyRun);
    const std::string picture = readFile(few.picture);
    EXPECT_FALSE(picture.empty());
    EXPECT_TRUE(picture == readFile(more.picture)) << "the pictures differ";
}

TEST(BalanceReport, RefusesWhatItCannotRun) {
    const struct {
        const char* arguments;
        int status;
    } cases[] = {
        {"--seeds 0", 2},
        {"--seeds many", 2},
        {"--jobs 0", 2},
        {"--first-seed 4294967295 --seeds 2", 2},  // past the last seed
        {"--colour red", 2},
        {"--seeds", 2},
        {"--seeds 1 --run-folder /nonexistent", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(runTool(std::string(c.arguments) + " 2>/dev/null").status, c.status) << c.arguments;
    // Every worker starts the game with its window: without a display it says so.
    const ToolRun noDisplay = runTool("--seeds 1 2>&1", "env -u DISPLAY ");
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_NE(noDisplay.out.find("needs a display"), std::string::npos) << noDisplay.out;
}
