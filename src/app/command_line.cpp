/*
 * Turns the program's arguments into a CommandLine, stopping at the first problem. Repeated
 * options are refused before anything else, then the first argument picks the command, and what
 * follows it is checked against that command. The helpers build the Bad results, so each refusal
 * carries one line of explanation.
 */
#include "app/command_line.h"

#include <array>

#include "platform/shown_text.h"

const char* const usageLine =
    "usage: bralt-survival [--record FILE | --replay FILE [--watch | --profile] | --version | --help]";

namespace {

// A single dash is accepted: "-run" can be a file, while "--run" and an empty argument cannot.
bool isFileName(std::string_view arg) { return !arg.empty() && !arg.starts_with("--"); }

// Both spellings of help are listed apart, so "--help -h" is not a repeat; it is refused because
// --help goes alone.
constexpr std::array<std::string_view, 7> options{"--record", "--replay", "--watch", "--profile",
                                                  "--version", "--help",   "-h"};

bool isOption(std::string_view arg) {
    for (const std::string_view o : options)
        if (arg == o) return true;
    return false;
}

CommandLine commandOnly(Command command) {
    CommandLine line;
    line.command = command;
    return line;
}

CommandLine bad(std::string problem) {
    CommandLine line = commandOnly(Command::Bad);
    line.problem = std::move(problem);
    return line;
}

// An argument that is not one of the options, said as such.
CommandLine notAnOption(std::string_view arg) {
    if (arg.empty()) return bad("an empty argument is not an option");
    if (arg.starts_with("-")) return bad(shownArgument(arg) + " is not an option");
    return bad(shownArgument(arg) + ": a file goes after --record or --replay");
}

// What is wrong with `arg`, found where nothing more may follow in a command line that starts with `command`.
CommandLine extra(std::string_view arg, std::string_view command) {
    // Tested before the general option case, which would also match but would not say where these
    // two belong.
    if (command == "--record" && (arg == "--watch" || arg == "--profile"))
        return bad(std::string(arg) + " goes only with --replay FILE");
    if (isOption(arg)) return bad(std::string(command) + " and " + std::string(arg) + " do not go together");
    if (!isFileName(arg)) return notAnOption(arg);
    return bad(shownArgument(arg) + " is one argument too many");
}

// The modes a played-back recording may be given, after its file.
CommandLine replayMode(CommandLine line, const std::vector<std::string_view>& args) {
    // The caller has already checked that a file follows --replay, so args[2] is the first
    // argument that may be missing. Without it the playback mode keeps its default, Check.
    if (args.size() == 2) return line;
    const std::string_view how = args[2];
    if (how == "--watch")
        line.playback = PlaybackMode::Watch;
    else if (how == "--profile")
        line.playback = PlaybackMode::Profile;
    else
        return extra(how, "--replay");
    if (args.size() == 3) return line;
    // A repeated mode was refused in parseCommandLine, so a second mode here is always the other
    // one.
    if (args[3] == "--watch" || args[3] == "--profile") return bad("--watch and --profile do not go together");
    return extra(args[3], "--replay");
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    if (args.empty()) return commandOnly(Command::Play);
    // Only options count as repeats: "--record a a" passes here and ends as "one argument too
    // many". Running first, this makes "--replay --replay" a repeat and not a missing file.
    for (std::size_t i = 0; i < args.size(); ++i)
        for (std::size_t j = i + 1; j < args.size(); ++j)
            if (args[i] == args[j] && isOption(args[i])) return bad(std::string(args[i]) + " is given twice");
    const std::string_view first = args[0];
    if (first == "--version" || first == "--help" || first == "-h") {
        if (args.size() > 1) return bad(std::string(first) + " goes alone");
        return commandOnly(first == "--version" ? Command::Version : Command::Help);
    }
    if (first == "--watch" || first == "--profile") return bad(std::string(first) + " goes only with --replay FILE");
    if (first != "--record" && first != "--replay") return notAnOption(first);
    // The size test comes first because args[1] may not exist. "--record --watch" also ends here,
    // since an option cannot stand in for the file.
    if (args.size() < 2 || !isFileName(args[1])) return bad(std::string(first) + " needs a file");
    CommandLine line;
    line.file = std::string(args[1]);
    if (first == "--replay") {
        line.command = Command::Replay;
        return replayMode(line, args);
    }
    line.command = Command::Record;
    // Nothing may follow the file of a recording, so a third argument is an error whatever it is.
    if (args.size() > 2) return extra(args[2], "--record");
    return line;
}
