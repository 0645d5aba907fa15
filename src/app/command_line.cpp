#include "app/command_line.h"

const char* const usageLine =
    "usage: bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version | --help]";

namespace {

bool isFileName(std::string_view arg) { return !arg.empty() && !arg.starts_with("--"); }

CommandLine commandOnly(Command command) {
    CommandLine line;
    line.command = command;
    return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    if (args.empty()) return commandOnly(Command::Play);
    const std::string_view first = args[0];
    if (args.size() == 1 && first == "--version") return commandOnly(Command::Version);
    if (args.size() == 1 && (first == "--help" || first == "-h")) return commandOnly(Command::Help);
    if (args.size() < 2 || !isFileName(args[1])) return commandOnly(Command::Bad);
    CommandLine line;
    line.file = std::string(args[1]);
    if (first == "--record" && args.size() == 2) {
        line.command = Command::Record;
        return line;
    }
    if (first != "--replay" || args.size() > 3) return commandOnly(Command::Bad);
    line.command = Command::Replay;
    if (args.size() == 3) {
        if (args[2] == "--watch")
            line.playback = PlaybackMode::Watch;
        else if (args[2] == "--profile")
            line.playback = PlaybackMode::Profile;
        else
            return commandOnly(Command::Bad);
    }
    return line;
}
