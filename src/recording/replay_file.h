// The file format of recordings, reading and writing a Replay; nothing here
// needs a window or the rest of the game.
//
// The first line is the header: "bralt-replay 2 check C SEED START", the
// format's version, the version C of the world checksums in the passes, the
// worldRand() seed and the steady time at start-up in microseconds. Format 1 had
// "bralt-replay 1 SEED START" and no version of its check; its checksums are
// read as of an unknown version. Then one line per pass:
//   MICROS CALENDAR MOUSEX MOUSEY LEFT CHECKSUM k[,SCANCODE...] e[;EVENT...] [pPAD]
// with the checksum in hexadecimal, and the pad's controls (PadState, in
// hexadecimal) only when any is held, so files from before the pad still read. Every line ends with a newline, so a last
// line without one is a line the writer never finished (the game was killed
// while writing it): it is dropped, and the replay says so.
#pragma once

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "input/gamepad.h"
#include "world/world_checksum.h"

struct ReplayPass {
    std::int64_t micros = 0;          // steady time at the start of the pass
    std::int64_t calendar = 0;        // calendar seconds then
    sf::Vector2i mouse;
    bool leftButton = false;
    std::vector<int> heldKeys;        // scancodes found held during the pass
    std::vector<sf::Event> events;
    PadState pad = 0;                 // the pad's controls held in the pass
    std::uint64_t worldChecksum = 0;  // of the run after the pass
};

// The check version of a recording that does not name one (format 1).
constexpr int unknownCheckVersion = 0;

struct Replay {
    unsigned seed = 0;            // the calendar second of start-up: the worldRand() seed
    std::int64_t startMicros = 0; // steady time at start-up
    int checkVersion = worldChecksumVersion;  // how the passes' world checksums were made
    std::vector<ReplayPass> passes;
    bool tornLastLine = false;    // read from a file whose last line was cut short (dropped)
};

// The whole recording as the format has it; its header line; one pass's line.
void writeReplay(std::ostream& out, const Replay& replay);
void writeHeader(std::ostream& out, const Replay& replay);
void writePass(std::ostream& out, const ReplayPass& pass);
// A recording, or nothing when anything in it is not as the format has it.
// The steady times never go back: from the start time on, pass after pass.
std::optional<Replay> readReplay(std::istream& in);

bool saveReplay(const Replay& replay, const std::string& path);
// The recording in the file, or nothing. When the file cannot be read at all,
// `cannotRead` (if given) gets the system's reason ("No such file or
// directory", "Is a directory", ...); it stays empty for a file that was read
// but is not a recording.
std::optional<Replay> loadReplay(const std::string& path, std::string* cannotRead = nullptr);
