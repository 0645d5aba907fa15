// Fuzzing the command line's parsing: the bytes are the arguments, split at
// NUL. Whatever they are, parsing ends without a crash, what it refuses says
// in one line what is wrong, and what it accepts gives back the very
// arguments it was given when written out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

// The arguments that ask for this command line.
std::vector<std::string> argumentsOf(const CommandLine& line) {
    switch (line.command) {
        case Command::Play: return {};
        case Command::Version: return {"--version"};
        case Command::Record: return {"--record", line.file};
        case Command::Replay:
            if (line.playback == PlaybackMode::Watch) return {"--replay", line.file, "--watch"};
            if (line.playback == PlaybackMode::Profile) return {"--replay", line.file, "--profile"};
            return {"--replay", line.file};
        default: return {};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t at = 0; at < size;) {
        const std::size_t end = std::min(bytes.find('\0', at), size);
        args.push_back(std::string_view(bytes).substr(at, end - at));
        at = end + 1;
    }
    const CommandLine line = parseCommandLine(args);
    // What is refused says what is wrong, in one line.
    if ((line.command == Command::Bad) != !line.problem.empty() || line.problem.find('\n') != std::string::npos)
        std::abort();
    if (line.command == Command::Bad || line.command == Command::Help) return 0;
    const std::vector<std::string> back = argumentsOf(line);
    if (back.size() != args.size()) std::abort();
    for (std::size_t i = 0; i < args.size(); ++i)
        if (back[i] != args[i]) std::abort();
    if ((line.command == Command::Record || line.command == Command::Replay) &&
        (line.file.empty() || line.file.starts_with("--")))
        std::abort();
    return 0;
}
