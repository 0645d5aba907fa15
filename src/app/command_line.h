// What the game is asked to do by its arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recording/replay.h"

enum class Command {
    Play,     // no arguments
    Record,   // --record FILE
    Replay,   // --replay FILE [--watch | --profile]
    Version,  // --version
    Help,     // --help
    Bad,      // anything else: say what is wrong and what is accepted, and end with status 2
};

struct CommandLine {
    Command command = Command::Play;
    std::string file;                         // Record and Replay: the recording
    PlaybackMode playback = PlaybackMode::Check;  // Replay: how it is played
    std::string problem;                      // Bad: what is wrong, in one line ("--bogus is not an option")
};

// The one line that says what is accepted.
extern const char* const usageLine;

// The arguments after the program's name. A FILE may be any name but an
// empty one or one that starts with "--" (an option given in its place).
// Anything else is Bad, with the first thing wrong in its problem.
CommandLine parseCommandLine(const std::vector<std::string_view>& args);
