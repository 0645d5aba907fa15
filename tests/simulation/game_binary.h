// The game binary run from a test, in the test's folder (the run folder).
#pragma once

#include <string>

struct ProcessResult {
    int status = -1;     // the exit status; -1 when it did not exit
    std::string output;  // what it wrote to the standard output
};

// Where the binary may open its window: on the test binary's own X server,
// nowhere (DISPLAY unset), or on a display no server answers (DISPLAY=:59999).
enum class GameDisplay { Own, None, Unanswered };

// The binary with these shell words after its name (redirections included).
ProcessResult runGameBinary(const std::string& words, GameDisplay display = GameDisplay::Own);
