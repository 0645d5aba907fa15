// The game binary run from a test, in the test's folder (the run folder).
#pragma once

#include <string>

struct ProcessResult {
    int status = -1;     // the exit status; -1 when it did not exit
    std::string output;  // what it wrote to the standard output
};

// The binary with these shell words after its name (redirections included).
ProcessResult runGameBinary(const std::string& words);
