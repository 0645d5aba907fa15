// bralt_balance: the scripted player over many seeds with each of the ten
// starting weapons, headless through the game's own frame code, and a report
// of how each weapon fares (a table, CSV files and a picture).
//
// It starts the game in every worker, so it needs a display (under Xvfb:
// `source scripts/xvfb.sh && bralt_start_xvfb` first) and the run folder with
// the generated assets.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "chart.h"
#include "report.h"
#include "runs.h"

namespace {

// Printed to standard output with status 0 for --help, and to standard error with status 2 when
// parse rejects the arguments. The defaults quoted here are typed by hand, so a change to Options
// has to be repeated in this text.
constexpr const char* usage =
    "usage: bralt_balance [--seeds S] [--first-seed N] [--jobs P] [--out PREFIX] [--run-folder DIR]\n"
    "\n"
    "Plays the scripted player headless through the game's frame code, S runs (seeds N to N+S-1)\n"
    "with each of the ten starting weapons, in P processes, and reports per weapon the win rate,\n"
    "the quartiles of the survival time, the level and kills at the end and the share of deaths\n"
    "before 90, 180 and 270 s.\n"
    "\n"
    "  --seeds S        runs per weapon (default 100)\n"
    "  --first-seed N   the first worldRand() seed (default 1)\n"
    "  --jobs P, -j P   worker processes (default: the number of cores)\n"
    "  --out PREFIX     writes PREFIX.csv (the table), PREFIX-runs.csv (every run) and\n"
    "                   PREFIX.png (survival curves and win rates); default: balance\n"
    "  --run-folder DIR the game's run folder with the generated assets (default: this build's)\n"
    "\n"
    "The table goes to standard output, the progress line to standard error. The same seeds give\n"
    "the same report, byte for byte, whatever the number of processes. Every worker starts the\n"
    "game with its window, so a display is needed: run it under Xvfb where there is no screen.\n";

// A jobs value of 0 means that no --jobs was given; parse accepts 1 to 1024 only, so it cannot
// come from the command line. main then asks defaultJobs.
struct Options {
    int seeds = 100;
    unsigned firstSeed = 1;
    int jobs = 0;
    std::string out = "balance";
    std::string runFolder = BRALT_RUN_DIR;
};

// The whole text must be one decimal number: end == text catches text without digits, and *end
// catches a tail, as in "12x". A number too big for long comes back from strtol as the largest
// long, which the range test then refuses.
std::optional<long> number(const char* text, long lowest, long highest) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < lowest || value > highest) return std::nullopt;
    return value;
}

// Reads the flags as pairs, with ++i stepping over the value; a flag given twice keeps its last
// value. An empty result covers an unknown flag, a missing value and a number out of range alike,
// and main answers each with the usage.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        // Every flag past this point takes a value. --help has none, so it must be handled above
        // or it would be refused as the last argument.
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        if (flag == "--seeds") {
            const auto n = number(value, 1, 10'000);
            if (!n) return std::nullopt;
            o.seeds = static_cast<int>(*n);
        } else if (flag == "--first-seed") {
            const auto n = number(value, 0, 4'000'000'000L);
            if (!n) return std::nullopt;
            o.firstSeed = static_cast<unsigned>(*n);
        } else if (flag == "--jobs" || flag == "-j") {
            const auto n = number(value, 1, 1024);
            if (!n) return std::nullopt;
            o.jobs = static_cast<int>(*n);
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--run-folder") {
            o.runFolder = value;
        } else {
            return std::nullopt;
        }
    }
    // The last seed of the run must fit in 32 bits, because balanceJobs adds in unsigned and a
    // wrap would carry on from seed 0. The sum is made in 64 bits so that it cannot wrap before
    // the comparison: 4000000000 with 10000 seeds ends at 4000009999, which fits.
    if (static_cast<unsigned long long>(o.firstSeed) + static_cast<unsigned>(o.seeds) - 1 > 0xFFFFFFFFULL)
        return std::nullopt;
    return o;
}

// The stream is closed before it is tested, since buffered text may only fail to reach the disk at
// that point. A failed open shows up in the same test.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(file);
}

// sysconf gives -1 when the count is unknown; one worker is used then.
int defaultJobs() {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? static_cast<int>(cores) : 1;
}

}  // namespace

// Everything that can fail cheaply is checked before the runs, which take the time. Status 2 means
// bad arguments, 1 any later failure. Standard output carries only the table, so it can be
// redirected by itself.
int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    const Options& o = *options;
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none. Asking here gives a clear message; a worker silences its
    // standard error while it starts the game.
    if (!display || !*display) {
        std::fputs("bralt_balance needs a display (DISPLAY is not set): start Xvfb first, e.g.\n"
                   "  source scripts/xvfb.sh && bralt_start_xvfb\n",
                   stderr);
        return 1;
    }
    // The outputs are named from where the tool was started; the game runs in its run folder.
    const std::filesystem::path out = std::filesystem::absolute(o.out);
    // The endings are appended to the text, not swapped in as extensions, so a prefix with a dot
    // survives: "v1.2" gives "v1.2.csv".
    const std::filesystem::path tableCsv = out.string() + ".csv";
    const std::filesystem::path everyRunCsv = out.string() + "-runs.csv";
    const std::filesystem::path picture = out.string() + ".png";
    std::error_code error;
    if (!std::filesystem::is_directory(out.parent_path(), error)) {
        std::fprintf(stderr, "no folder %s for the report\n", out.parent_path().c_str());
        return 1;
    }
    // This must come before playRuns, as the forked workers inherit the working directory and load
    // the assets from it. The chart's font is found there too.
    std::filesystem::current_path(o.runFolder, error);
    if (error) {
        std::fprintf(stderr, "cannot enter the run folder %s: %s\n", o.runFolder.c_str(), error.message().c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const std::vector<RunJob> jobs = balanceJobs(o.firstSeed, o.seeds);
    const int processes = o.jobs > 0 ? o.jobs : defaultJobs();
    const std::vector<RunResult> results = playRuns(jobs, processes);
    // playRuns has already said what went wrong, and it returns nothing rather than a partial set,
    // so the weapons are compared over equal numbers of runs.
    if (results.empty()) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // playRuns starts no more workers than there are jobs, hence the min: one seed with ten
    // weapons and 16 processes asked for is reported as 10.
    std::fprintf(stderr, "%zu runs in %.1f s with %d processes\n", results.size(), seconds,
                 std::min(processes, static_cast<int>(jobs.size())));

    const std::vector<WeaponSummary> summaries = summarise(results);
    const ReportHeading heading{o.firstSeed, o.seeds};
    std::fputs(reportTable(summaries, heading).c_str(), stdout);
    // Into a pipe or file the table would otherwise sit in the buffer until exit, after the
    // messages that follow on standard error.
    std::fflush(stdout);
    // The second file is not tried when the first fails. writeFile has already named the path.
    const bool written = writeFile(tableCsv, reportCsv(summaries)) && writeFile(everyRunCsv, runsCsv(results));
    if (!written) return 1;
    if (!drawBalanceChart(summaries, heading, picture)) {
        std::fprintf(stderr, "cannot draw or write %s\n", picture.c_str());
        return 1;
    }
    std::fprintf(stderr, "wrote %s, %s and %s\n", tableCsv.c_str(), everyRunCsv.c_str(), picture.c_str());
    return 0;
}
