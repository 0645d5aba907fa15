/*
 * Turns a Replay into lines of text and back. Writing puts the header first and then one line per
 * pass, each a row of words separated by single spaces. Reading splits a line into words again and
 * parses each word to its end, so one bad word rejects the whole recording; only a last line
 * without its newline is dropped instead. The writers and readers mirror each other word for word,
 * so a change to one side needs the same change on the other.
 */
#include "recording/replay_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view magic = "bralt-replay";
// readHeader accepts this number and the literal "1". Raising it without adding a branch there
// would turn away files written as format 2.
constexpr int formatVersion = 2;

// The text must hold no space and no ';': wordsOf splits the line at spaces and readEvents splits
// the events at ';'. The letter alone decides how many numbers readEvent expects after it.
void writeEvent(std::ostream& out, const sf::Event& e) {
    if (e.is<sf::Event::Closed>()) {
        out << 'C';
    } else if (const auto* k = e.getIf<sf::Event::KeyPressed>()) {
        out << 'K' << static_cast<int>(k->code) << ',' << static_cast<int>(k->scancode);
    } else if (const auto* u = e.getIf<sf::Event::KeyReleased>()) {
        out << 'U' << static_cast<int>(u->code) << ',' << static_cast<int>(u->scancode);
    } else if (const auto* p = e.getIf<sf::Event::MouseButtonPressed>()) {
        out << 'P' << static_cast<int>(p->button) << ',' << p->position.x << ',' << p->position.y;
    } else if (const auto* r = e.getIf<sf::Event::MouseButtonReleased>()) {
        out << 'R' << static_cast<int>(r->button) << ',' << r->position.x << ',' << r->position.y;
    } else if (const auto* m = e.getIf<sf::Event::MouseMoved>()) {
        out << 'M' << m->position.x << ',' << m->position.y;
    } else {
        out << 'O';  // an event nothing reacts to by its kind
    }
}

}  // namespace

void writeHeader(std::ostream& out, const Replay& replay) {
    out << magic << ' ' << formatVersion << " check " << replay.checkVersion << ' ' << replay.seed << ' '
        << replay.startMicros << '\n';
}

// A pass with checksum 31, keys 22 and 3 held and one mouse move ends in "1f k,22,3 e;M640,360".
// The bare "k" and "e" are written even when nothing follows them, so the word count stays at
// eight, or nine with the pad.
void writePass(std::ostream& out, const ReplayPass& p) {
    // std::hex stays set on the stream, so std::dec must follow the checksum; otherwise the held
    // keys and events would come out in hexadecimal and be read back as decimal.
    out << p.micros << ' ' << p.calendar << ' ' << p.mouse.x << ' ' << p.mouse.y << ' ' << p.leftButton << ' '
        << std::hex << p.worldChecksum << std::dec << " k";
    for (int k : p.heldKeys) out << ',' << k;
    out << " e";
    for (const sf::Event& e : p.events) {
        out << ';';
        writeEvent(out, e);
    }
    if (p.pad != 0) out << " p" << std::hex << p.pad << std::dec;
    out << '\n';
}

namespace {

// Whole numbers joined by commas, making up all of `s`; nothing when
// anything else stands there (an empty `s` is no numbers).
std::optional<std::vector<int>> readNumbers(std::string_view s) {
    // "12,-3" gives 12, then the comma is stepped over and -3 is read. "12," fails because no
    // digits follow the comma, and "12;3" fails at the separator. A number too large for an int
    // also fails.
    std::vector<int> numbers;
    const char* at = s.data();
    const char* end = s.data() + s.size();
    while (at != end) {
        if (!numbers.empty() && *at++ != ',') return std::nullopt;
        int n = 0;
        const auto parsed = std::from_chars(at, end, n);
        if (parsed.ec != std::errc{}) return std::nullopt;
        numbers.push_back(n);
        at = parsed.ptr;
    }
    return numbers;
}

// One event as writeEvent wrote it.
std::optional<sf::Event> readEvent(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // The numbers after the letter, so "P0,640,360" gives 0, 640 and 360: the button, then the
    // position. A lone "C" leaves an empty rest, which is zero numbers and not an error.
    const std::optional<std::vector<int>> n = readNumbers(s.substr(1));
    if (!n) return std::nullopt;
    const auto takes = [&](std::size_t count) { return n->size() == count; };
    using Scan = sf::Keyboard::Scancode;
    using Key = sf::Keyboard::Key;
    using Button = sf::Mouse::Button;
    switch (s[0]) {
        case 'C':
            if (!takes(0)) return std::nullopt;
            return sf::Event::Closed{};
        case 'O':
            if (!takes(0)) return std::nullopt;
            // The writer keeps only 'O' for these events, so whichever kind it was comes back as
            // FocusGained. The event still holds its place among the others of the pass.
            return sf::Event::FocusGained{};
        case 'K':
            if (!takes(2)) return std::nullopt;
            // The four flags are the modifier keys, which the writer does not store; a replayed
            // key event reports them as not held.
            return sf::Event::KeyPressed{static_cast<Key>((*n)[0]), static_cast<Scan>((*n)[1]), false, false, false, false};
        case 'U':
            if (!takes(2)) return std::nullopt;
            return sf::Event::KeyReleased{static_cast<Key>((*n)[0]), static_cast<Scan>((*n)[1]), false, false, false, false};
        case 'P':
            if (!takes(3)) return std::nullopt;
            return sf::Event::MouseButtonPressed{static_cast<Button>((*n)[0]), {(*n)[1], (*n)[2]}};
        case 'R':
            if (!takes(3)) return std::nullopt;
            return sf::Event::MouseButtonReleased{static_cast<Button>((*n)[0]), {(*n)[1], (*n)[2]}};
        case 'M':
            if (!takes(2)) return std::nullopt;
            return sf::Event::MouseMoved{{(*n)[0], (*n)[1]}};
        default: return std::nullopt;
    }
}

// -1 is SFML's Unknown scancode, which a key event may carry. It may stand among the held keys
// too, where startPlayback skips negative values.
bool validScancode(int s) { return s >= -1 && s < static_cast<int>(sf::Keyboard::ScancodeCount); }
bool validButton(int b) { return b >= 0 && b < static_cast<int>(sf::Mouse::ButtonCount); }

// A recorded event that the game may receive (key and button numbers in range).
bool plausible(const sf::Event& e) {
    // readEvent casts the numbers to enums without looking at their range, so this check has to
    // run before an event is kept. Mouse positions are not limited.
    if (const auto* k = e.getIf<sf::Event::KeyPressed>()) return validScancode(static_cast<int>(k->scancode));
    if (const auto* u = e.getIf<sf::Event::KeyReleased>()) return validScancode(static_cast<int>(u->scancode));
    if (const auto* p = e.getIf<sf::Event::MouseButtonPressed>()) return validButton(static_cast<int>(p->button));
    if (const auto* r = e.getIf<sf::Event::MouseButtonReleased>()) return validButton(static_cast<int>(r->button));
    return true;
}

// The words of a line, split at spaces.
std::vector<std::string_view> wordsOf(std::string_view line) {
    // The words are views into the caller's line and are valid only as long as that string is
    // unchanged.
    std::vector<std::string_view> words;
    while (!line.empty()) {
        // Tabs and carriage returns separate words as well, so a line ending in "\r\n" gives the
        // same words as one ending in "\n".
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // The last word has no separator after it, and npos is then cut down to the length of what
        // remains.
        const std::size_t end = std::min(line.find_first_of(" \t\r"), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// A number making up all of `word` (base 16 for the checksums).
template <class T>
bool readWhole(std::string_view word, T& value, int base = 10) {
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and is
    // refused only by the comparison of the end pointer. It takes no leading plus sign or "0x",
    // and no minus sign for an unsigned type.
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), value, base);
    return parsed.ec == std::errc{} && parsed.ptr == word.data() + word.size() && !word.empty();
}

// The held keys: "k" and ",N" for each.
bool readKeys(std::string_view word, std::vector<int>& keys) {
    if (word.empty() || word[0] != 'k') return false;
    if (word.size() == 1) return true;
    if (word[1] != ',') return false;
    const std::optional<std::vector<int>> held = readNumbers(word.substr(2));
    if (!held) return false;
    for (const int k : *held)
        if (!validScancode(k)) return false;
    // Assigned only once every key has passed, so a refused word leaves `keys` as it was.
    keys = *held;
    return true;
}

// The events: "e" and ";EVENT" for each.
bool readEvents(std::string_view word, std::vector<sf::Event>& events) {
    if (word.empty() || word[0] != 'e') return false;
    if (word.size() == 1) return true;
    if (word[1] != ';') return false;
    std::string_view rest = word.substr(2);
    // Each turn takes the text up to the next ';', and the turn that finds none takes the rest and
    // is the last. For "C;M5,6" that is "C", then "M5,6". An empty piece, as after a trailing ';',
    // fails in readEvent.
    for (bool more = true; more;) {
        const std::size_t cut = rest.find(';');
        more = cut != std::string_view::npos;
        const std::optional<sf::Event> event = readEvent(rest.substr(0, cut));
        if (!event || !plausible(*event)) return false;
        events.push_back(*event);
        if (more) rest.remove_prefix(cut + 1);
    }
    return true;
}

// The words of a pass, each in its place; nothing else may follow them.
std::optional<ReplayPass> readPass(std::string_view line) {
    const std::vector<std::string_view> w = wordsOf(line);
    ReplayPass p;
    // Read as a number first, because only 0 and 1 are accepted for the button.
    int left = 0;
    // The pad's word is there only when a control was held.
    if (w.size() == 9 && (w[8].size() < 2 || w[8][0] != 'p' || !readWhole(w[8].substr(1), p.pad, 16) ||
                          p.pad >= (1u << padControlCount)))
        return std::nullopt;
    // The word count is tested first, which is what makes w[0] to w[7] valid in the tests after
    // it.
    if ((w.size() != 8 && w.size() != 9) || !readWhole(w[0], p.micros) || !readWhole(w[1], p.calendar) ||
        !readWhole(w[2], p.mouse.x) || !readWhole(w[3], p.mouse.y) || !readWhole(w[4], left) || left < 0 ||
        left > 1 || !readWhole(w[5], p.worldChecksum, 16) || !readKeys(w[6], p.heldKeys) ||
        !readEvents(w[7], p.events))
        return std::nullopt;
    p.leftButton = left == 1;
    return p;
}

// The header of either format: its words and nothing else.
bool readHeader(std::string_view line, Replay& replay) {
    const std::vector<std::string_view> head = wordsOf(line);
    if (head.size() < 2 || head[0] != magic) return false;
    // Index of the seed, with the start time right after it. Format 1 has it at 2 and four words
    // in all; format 2 has it at 4 and six words, and the size test at the end holds both to
    // exactly that.
    std::size_t at = 2;
    if (head[1] == "1") {
        replay.checkVersion = unknownCheckVersion;
    } else if (head[1] == std::to_string(formatVersion)) {
        if (head.size() < 4 || head[2] != "check" || !readWhole(head[3], replay.checkVersion) ||
            replay.checkVersion < 0)
            return false;
        at = 4;
    } else {
        return false;
    }
    return head.size() == at + 2 && readWhole(head[at], replay.seed) && readWhole(head[at + 1], replay.startMicros) &&
           replay.startMicros >= 0;
}

}  // namespace

void writeReplay(std::ostream& out, const Replay& replay) {
    writeHeader(out, replay);
    for (const ReplayPass& p : replay.passes) writePass(out, p);
}

std::optional<Replay> readReplay(std::istream& in) {
    std::string line;
    Replay replay;
    // getline leaves the end of the file marked when a line had no newline.
    if (!std::getline(in, line) || in.eof() || !readHeader(line, replay)) return std::nullopt;
    // Two passes may share a microsecond; only a step backwards, or a first pass before the start
    // time, is refused.
    std::int64_t lastMicros = replay.startMicros;
    while (std::getline(in, line)) {
        // A torn line is dropped without being parsed, since a number cut short could still read
        // as a valid one.
        if (in.eof()) {
            replay.tornLastLine = true;
            break;
        }
        std::optional<ReplayPass> pass = readPass(line);
        if (!pass || pass->micros < lastMicros) return std::nullopt;
        lastMicros = pass->micros;
        replay.passes.push_back(std::move(*pass));
    }
    return replay;
}

bool saveReplay(const Replay& replay, const std::string& path) {
    std::ofstream out(path);
    writeReplay(out, replay);
    return static_cast<bool>(out);
}

std::optional<Replay> loadReplay(const std::string& path, std::string* cannotRead) {
    // Read with the C library, whose failures carry the system's reason (a
    // folder opens, and its first read fails).
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bool read = f != nullptr;
    if (f) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        read = !std::ferror(f);
    }
    // Taken before fclose, which may set errno itself. It means something only when opening or
    // reading failed.
    const int reason = errno;
    if (f) std::fclose(f);
    if (!read) {
        if (cannotRead) *cannotRead = std::generic_category().message(reason);
        return std::nullopt;
    }
    std::istringstream in(text);
    return readReplay(in);
}
