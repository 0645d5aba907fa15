/*
 * Runs the game through the shell with DISPLAY set, unset or inherited as asked, and collects its
 * standard output before taking the exit status.
 */
#include "game_binary.h"

#include <sys/wait.h>

#include <cstdio>

ProcessResult runGameBinary(const std::string& words, GameDisplay display) {
    ProcessResult result;
    const std::string env = display == GameDisplay::None         ? "env -u DISPLAY "
                            : display == GameDisplay::Unanswered ? "env DISPLAY=:59999 "
                                                                 : "";
    FILE* out = popen((env + "'" + BRALT_GAME_BINARY + "' " + words).c_str(), "r");
    if (!out) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) result.output.append(buffer, n);
    // The pipe is read to its end first, as closing it earlier could kill a game still writing.
    const int status = pclose(out);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
