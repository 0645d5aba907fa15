// The arguments the game accepts, and what the binary answers to them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

#include "app/command_line.h"

TEST(CommandLine, EachAcceptedFormAndTheRestRefused) {
    using enum Command;
    const struct {
        std::vector<std::string_view> args;
        Command command;
        std::string file;
        PlaybackMode playback;
    } cases[] = {
        {{}, Play, "", PlaybackMode::Check},
        {{"--version"}, Version, "", PlaybackMode::Check},
        {{"--help"}, Help, "", PlaybackMode::Check},
        {{"-h"}, Help, "", PlaybackMode::Check},
        {{"--record", "run.txt"}, Record, "run.txt", PlaybackMode::Check},
        {{"--record", "my runs/run 1.txt"}, Record, "my runs/run 1.txt", PlaybackMode::Check},
        {{"--record", "-"}, Record, "-", PlaybackMode::Check},
        {{"--replay", "run.txt"}, Replay, "run.txt", PlaybackMode::Check},
        {{"--replay", "run.txt", "--watch"}, Replay, "run.txt", PlaybackMode::Watch},
        {{"--replay", "run.txt", "--profile"}, Replay, "run.txt", PlaybackMode::Profile},
        // Refused: what a player may mistype.
        {{"--record"}, Bad, "", PlaybackMode::Check},
        {{"--replay"}, Bad, "", PlaybackMode::Check},
        {{"--record", ""}, Bad, "", PlaybackMode::Check},
        {{"--record", "--watch"}, Bad, "", PlaybackMode::Check},
        {{"--replay", "--watch", "run.txt"}, Bad, "", PlaybackMode::Check},
        {{"--record", "run.txt", "--watch"}, Bad, "", PlaybackMode::Check},
        {{"--replay", "run.txt", "--look"}, Bad, "", PlaybackMode::Check},
        {{"--replay", "run.txt", "--watch", "--profile"}, Bad, "", PlaybackMode::Check},
        {{"--replay", "run.txt", "--watch", "--watch"}, Bad, "", PlaybackMode::Check},
        {{"--version", "--help"}, Bad, "", PlaybackMode::Check},
        {{"--version", "x"}, Bad, "", PlaybackMode::Check},
        {{"--Version"}, Bad, "", PlaybackMode::Check},
        {{"-version"}, Bad, "", PlaybackMode::Check},
        {{"run.txt"}, Bad, "", PlaybackMode::Check},
        {{"--watch"}, Bad, "", PlaybackMode::Check},
        {{"--play", "run.txt"}, Bad, "", PlaybackMode::Check},
        {{""}, Bad, "", PlaybackMode::Check},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string_view a : c.args) shown += "'" + std::string(a) + "' ";
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.command, c.command) << shown;
        EXPECT_EQ(line.file, c.file) << shown;
        EXPECT_EQ(line.playback, c.playback) << shown;
    }
}

namespace {

struct Answer {
    int status = -1;
    std::string output;  // standard output and error
};

// The game binary with these arguments (shell words): none of them opens a window.
Answer askTheBinary(const std::string& args) {
    Answer answer;
    FILE* out = popen(("'" BRALT_GAME_BINARY "' " + args + " 2>&1").c_str(), "r");
    if (!out) return answer;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) answer.output.append(buffer, n);
    const int status = pclose(out);
    answer.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return answer;
}

}  // namespace

TEST(CommandLine, TheBinaryNamesItsVersionAndRefusesWhatItDoesNotAccept) {
    const Answer version = askTheBinary("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("Bralt survival ") + BRALT_VERSION + "\n");
    EXPECT_TRUE(std::regex_match(version.output, std::regex("Bralt survival [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.output;

    const std::string usage =
        "usage: bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version | --help]\n";
    const Answer help = askTheBinary("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, usage);
    for (const char* bad : {"--versoin", "--record", "--replay x.txt --look", "x.txt", "--record ''"}) {
        const Answer refused = askTheBinary(bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.output, usage) << bad;
    }
}
