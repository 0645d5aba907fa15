// The arguments the game accepts, and what the binary answers to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/command_line.h"
#include "game_binary.h"

// Tests the command line at two levels. The first two tests pass tables of argument lists to
// parseCommandLine in this process; the others start the built binary through runGameBinary and
// compare its exit status and whole output. Status 0 goes with version and help, 2 with refused
// arguments or recording files, 4 with a display that cannot be opened. The table loops use
// EXPECT, so one failing row does not stop the rows after it.
TEST(CommandLine, EachAcceptedForm) {
    using enum Command;
    // In each row file stays empty unless the command takes one, and playback stays Check unless
    // --watch or --profile follows the replayed file.
    const struct {
        // Views are enough here: they point at string literals, which live as long as the program.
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
    };
    for (const auto& c : cases) {
        // Quoting each argument keeps its borders visible in a failure message: the row with a
        // space in its file name shows as '--record' 'my runs/run 1.txt'.
        std::string shown;
        for (const std::string_view a : c.args) shown += "'" + std::string(a) + "' ";
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.command, c.command) << shown;
        EXPECT_EQ(line.file, c.file) << shown;
        EXPECT_EQ(line.playback, c.playback) << shown;
        EXPECT_EQ(line.problem, "") << shown;
    }
}

// What a player may mistype is refused with one line that says what is wrong.
TEST(CommandLine, WhatIsRefusedSaysWhatIsWrong) {
    // Some rows settle which complaint wins. In --replay --watch run.txt the word after --replay
    // is an option, so the file counts as missing although one comes later; a lone "-" is taken as
    // a file name in the table above.
    const struct {
        std::vector<std::string_view> args;
        // The text is compared exactly. In the escaped row the argument holds a real newline, an
        // ESC byte and one backslash, and the expected text spells them out as \n, \x1b and \\.
        std::string problem;
    } cases[] = {
        {{"--bogus"}, "--bogus is not an option"},
        {{"--Version"}, "--Version is not an option"},
        {{"-version"}, "-version is not an option"},
        {{"--play", "run.txt"}, "--play is not an option"},
        {{""}, "an empty argument is not an option"},
        {{"run.txt"}, "run.txt: a file goes after --record or --replay"},
        {{"--record"}, "--record needs a file"},
        {{"--replay"}, "--replay needs a file"},
        {{"--record", ""}, "--record needs a file"},
        {{"--record", "--watch"}, "--record needs a file"},
        {{"--replay", "--watch", "run.txt"}, "--replay needs a file"},
        {{"--watch"}, "--watch goes only with --replay FILE"},
        {{"--profile", "run.txt"}, "--profile goes only with --replay FILE"},
        {{"--record", "run.txt", "--watch"}, "--watch goes only with --replay FILE"},
        {{"--record", "run.txt", "other.txt"}, "other.txt is one argument too many"},
        {{"--record", "run.txt", "--replay"}, "--record and --replay do not go together"},
        {{"--replay", "run.txt", "--look"}, "--look is not an option"},
        {{"--replay", "run.txt", "other.txt"}, "other.txt is one argument too many"},
        {{"--replay", "run.txt", "--help"}, "--replay and --help do not go together"},
        {{"--replay", "run.txt", "--watch", "--profile"}, "--watch and --profile do not go together"},
        {{"--replay", "run.txt", "--profile", "--watch"}, "--watch and --profile do not go together"},
        {{"--replay", "run.txt", "--watch", "--watch"}, "--watch is given twice"},
        {{"--replay", "run.txt", "--watch", "x"}, "x is one argument too many"},
        {{"--record", "a.txt", "--record", "b.txt"}, "--record is given twice"},
        {{"--version", "--help"}, "--version goes alone"},
        {{"--version", "x"}, "--version goes alone"},
        {{"--help", "--record", "x"}, "--help goes alone"},
        // An argument is shown on one line, and never as a command to the terminal.
        {{"--x\n\x1b[2J\\"}, "--x\\n\\x1b[2J\\\\ is not an option"},
        {{"run\t1.txt"}, "run\\t1.txt: a file goes after --record or --replay"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string_view a : c.args) shown += "'" + std::string(a) + "' ";
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.command, Command::Bad) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
        // Holds even where a good file name came before the mistake, as in --record run.txt
        // --watch.
        EXPECT_EQ(line.file, "") << shown;
    }
}

TEST(CommandLine, TheBinaryNamesItsVersionAndRefusesWhatItDoesNotAccept) {
    const ProcessResult version = runGameBinary("--version 2>&1");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("Bralt survival ") + BRALT_VERSION + "\n");
    // The comparison above would accept any version text that the build defines; this one demands
    // three numbers with dots between, and regex_match has to cover the whole output, newline
    // included.
    EXPECT_TRUE(std::regex_match(version.output, std::regex("Bralt survival [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.output;

    const std::string usage =
        "usage: bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version | --help]\n";
    const ProcessResult help = runGameBinary("--help 2>&1");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, usage);
    // Refused before any display is needed: what is wrong, then the usage line.
    for (const auto& [bad, problem] : {std::pair{"--versoin", "--versoin is not an option"},
                                       std::pair{"--record", "--record needs a file"},
                                       std::pair{"--replay x.txt --look", "--look is not an option"},
                                       std::pair{"--watch", "--watch goes only with --replay FILE"}}) {
        // The pair holds plain C strings, so bad becomes a std::string before the redirection is
        // appended. With no display, a refusal that came too late would end with status 4 instead
        // of 2.
        const ProcessResult refused = runGameBinary(std::string(bad) + " 2>&1", GameDisplay::None);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.output, std::string(problem) + "\n" + usage) << bad;
    }
}

// A recording that cannot be written, or read, is refused before the game
// starts, with the system's reason: the binary runs here without a display, so
// a game that started would say instead that it has none.
TEST(CommandLine, ARecordingFileThatCannotBeUsedIsRefusedBeforeTheGameStarts) {
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before the binary reads it.
    std::ofstream("not-a-recording.txt") << "a shopping list\n";
    const struct {
        // /dev/full opens normally but fails every write with "No space left on device", so its
        // row passes only if something is really written out before the game starts.
        std::string args;
        // This is the entire output: unlike a mistyped argument, an unusable file is not followed
        // by the usage line.
        std::string line;
    } cases[] = {
        {"--record /dev/full", "cannot write the recording to /dev/full: No space left on device\n"},
        {"--record no-such-folder/run.txt",
         "cannot write the recording to no-such-folder/run.txt: No such file or directory\n"},
        {"--record .", "cannot write the recording to .: Is a directory\n"},
        {"--replay no-such-file.txt", "cannot read the recording no-such-file.txt: No such file or directory\n"},
        {"--replay . --watch", "cannot read the recording .: Is a directory\n"},
        {"--replay not-a-recording.txt", "not a recording of this game, or a damaged one: not-a-recording.txt\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult refused = runGameBinary(c.args + " 2>&1", GameDisplay::None);
        EXPECT_EQ(refused.status, 2) << c.args;
        EXPECT_EQ(refused.output, c.line) << c.args;
    }
    // The failed --record must not have created the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
}

// Without a display the game says so in one line and ends with a status of
// its own; so does a playback, whose pictures load through the display.
TEST(CommandLine, WithoutADisplayTheGameSaysSoAndEnds) {
    // Starts with the closing bracket because both messages below share this tail; each adds its
    // own reason in front.
    const std::string needs =
        "): the game needs one, and so does playing a recording back, since its pictures load through the display's "
        "graphics\n";
    const std::string recording = std::string(BRALT_RECORDINGS_DIR) + "/old-world-check.txt";
    // The elements must share one type for the list to be deduced, hence the explicit std::string.
    // The single quotes keep a recordings path with spaces as one argument.
    for (const std::string& args : {std::string(), std::string("--record played.txt"), "--replay '" + recording + "'"}) {
        const ProcessResult none = runGameBinary(args + " 2>&1", GameDisplay::None);
        EXPECT_EQ(none.status, 4) << args;
        EXPECT_EQ(none.output, "no display could be opened (DISPLAY is not set" + needs) << args;
    }
    // Here DISPLAY is set but no server answers, which must give the same status as an unset one
    // but a different reason.
    const ProcessResult noServer = runGameBinary("2>&1", GameDisplay::Unanswered);
    EXPECT_EQ(noServer.status, 4);
    EXPECT_EQ(noServer.output, "no display could be opened (DISPLAY=:59999 does not answer" + needs);
}
