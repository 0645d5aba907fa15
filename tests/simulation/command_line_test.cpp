// The arguments the game accepts, and what the binary answers to them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/command_line.h"
#include "game_binary.h"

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

TEST(CommandLine, TheBinaryNamesItsVersionAndRefusesWhatItDoesNotAccept) {
    const ProcessResult version = runGameBinary("--version 2>&1");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("Bralt survival ") + BRALT_VERSION + "\n");
    EXPECT_TRUE(std::regex_match(version.output, std::regex("Bralt survival [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.output;

    const std::string usage =
        "usage: bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version | --help]\n";
    const ProcessResult help = runGameBinary("--help 2>&1");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, usage);
    for (const char* bad : {"--versoin", "--record", "--replay x.txt --look", "x.txt", "--record ''"}) {
        const ProcessResult refused = runGameBinary(std::string(bad) + " 2>&1");
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.output, usage) << bad;
    }
}
