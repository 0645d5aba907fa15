/*
 * Turns a run into a text file and back, and feeds it to the game again. Both directions hang on
 * input.onPass: while recording it opens a new ReplayPass and sets the clocks from it, in playback
 * it loads the next pass into Input. A pass's checksum can be taken only once the pass is over, so
 * each call first deals with the pass before it, and the finish functions deal with the last.
 * Loading is strict: one bad word rejects the whole file.
 */
#include "app/replay.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include "world/clock.h"
#include "app/game.h"
#include "world/world_checksum.h"
#include "hud/draw_frame.h"

namespace {

constexpr const char* header = "bralt-replay 1";

// Rounds to the nearest microsecond: 1.2345678 s becomes 1234568, which fromMicros gives back as
// 1.234568. Recording drives the clocks with the rounded value too, so that playback can repeat it
// exactly.
std::int64_t toMicros(double seconds) { return std::llround(seconds * 1e6); }
double fromMicros(std::int64_t micros) { return static_cast<double>(micros) / 1e6; }

// One letter for the kind, then its numbers joined by commas, with no space or semicolon, since
// those separate words and events in the file. A left press at (40, 25) gives P0,40,25.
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

// Whole numbers joined by commas, making up all of `s`; nothing when
// anything else stands there (an empty `s` is no numbers).
std::optional<std::vector<int>> readNumbers(std::string_view s) {
    std::vector<int> numbers;
    const char* at = s.data();
    const char* end = s.data() + s.size();
    while (at != end) {
        // Every number but the first needs a comma before it. For "3,7" the loop reads 3, steps
        // over the comma and reads 7; in "3," nothing follows the comma, so from_chars fails and
        // the whole text is refused.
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
            return sf::Event::FocusGained{};
        case 'K':
            if (!takes(2)) return std::nullopt;
            // The modifier flags are not in the file, so they read as false here.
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

bool validScancode(int s) { return s >= -1 && s < static_cast<int>(sf::Keyboard::ScancodeCount); }
bool validButton(int b) { return b >= 0 && b < static_cast<int>(sf::Mouse::ButtonCount); }

// A recorded event that the game may receive (key and button numbers in range).
bool plausible(const sf::Event& e) {
    // readEvent casts the numbers to enums unchecked, so ranges are tested here; key codes and
    // mouse positions pass as they are.
    if (const auto* k = e.getIf<sf::Event::KeyPressed>()) return validScancode(static_cast<int>(k->scancode));
    if (const auto* u = e.getIf<sf::Event::KeyReleased>()) return validScancode(static_cast<int>(u->scancode));
    if (const auto* p = e.getIf<sf::Event::MouseButtonPressed>()) return validButton(static_cast<int>(p->button));
    if (const auto* r = e.getIf<sf::Event::MouseButtonReleased>()) return validButton(static_cast<int>(r->button));
    return true;
}

}  // namespace

bool saveReplay(const Replay& replay, const std::string& path) {
    std::ofstream out(path);
    out << header << ' ' << replay.seed << ' ' << replay.startMicros << '\n';
    for (const ReplayPass& p : replay.passes) {
        // std::hex stays set on the stream, so std::dec must follow before the held keys are
        // written. A pass without keys, events or pad ends in a plain k and e.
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
    return static_cast<bool>(out);
}

namespace {

// The words of a line, split at spaces.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // The last word may have no separator after it: find_first_of then gives npos, the largest
        // size_t, and min turns that into the length left.
        const std::size_t end = std::min(line.find_first_of(" \t\r"), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// A number making up all of `word` (base 16 for the checksums).
template <class T>
bool readWhole(std::string_view word, T& value, int base = 10) {
    // from_chars stops at the first character that does not fit: 12x parses as 12 but leaves the
    // pointer at x, so the word is refused.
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
    keys = *held;
    return true;
}

// The events: "e" and ";EVENT" for each.
bool readEvents(std::string_view word, std::vector<sf::Event>& events) {
    if (word.empty() || word[0] != 'e') return false;
    if (word.size() == 1) return true;
    if (word[1] != ';') return false;
    std::string_view rest = word.substr(2);
    // For "e;C;M4,5" the first turn cuts at the semicolon and reads C; the second finds none, so
    // substr(0, npos) takes M4,5 whole and the loop ends. An empty piece, as after a trailing
    // semicolon, fails in readEvent.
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

std::optional<ReplayPass> readPass(std::string_view line) {
    const std::vector<std::string_view> w = wordsOf(line);
    ReplayPass p;
    int left = 0;
    // The pad's word is there only when a control was held.
    if (w.size() == 9 && (w[8].size() < 2 || w[8][0] != 'p' || !readWhole(w[8].substr(1), p.pad, 16) ||
                          p.pad >= (1u << padControlCount)))
        return std::nullopt;
    // The word count is tested before the other words are read, and || stops at the first failure,
    // so the indexing stays in range. The order of words is the one saveReplay writes.
    if ((w.size() != 8 && w.size() != 9) || !readWhole(w[0], p.micros) || !readWhole(w[1], p.calendar) ||
        !readWhole(w[2], p.mouse.x) || !readWhole(w[3], p.mouse.y) || !readWhole(w[4], left) || left < 0 ||
        left > 1 || !readWhole(w[5], p.worldChecksum, 16) || !readKeys(w[6], p.heldKeys) ||
        !readEvents(w[7], p.events))
        return std::nullopt;
    p.leftButton = left == 1;
    return p;
}

}  // namespace

std::optional<Replay> loadReplay(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // The header: its two words, the seed and the start time, and nothing else.
    const std::vector<std::string_view> head = wordsOf(line);
    Replay replay;
    // Must finish before the getline below, which overwrites the text that head's views point
    // into.
    if (head.size() != 4 || std::string(head[0]) + ' ' + std::string(head[1]) != header ||
        !readWhole(head[2], replay.seed) || !readWhole(head[3], replay.startMicros))
        return std::nullopt;
    while (std::getline(in, line)) {
        std::optional<ReplayPass> pass = readPass(line);
        if (!pass) return std::nullopt;
        replay.passes.push_back(std::move(*pass));
    }
    return replay;
}

// The hook captures game and replay by reference, so both must stay in place until finishRecording
// clears it.
void startRecording(Game& game, Replay& replay) {
    replay = Replay{};
    replay.startMicros = toMicros(realSteadySeconds());
    replay.seed = static_cast<unsigned>(realCalendarSeconds());
    // Set before start-up, so the calendar second that startUp seeds the random numbers with is
    // the stored seed.
    driveTimeByHand(fromMicros(replay.startMicros), replay.seed);
    game.input.onPass = [&game, &replay] {
        if (!replay.passes.empty()) replay.passes.back().worldChecksum = worldChecksum(game.world);
        ReplayPass& pass = replay.passes.emplace_back();
        pass.micros = toMicros(realSteadySeconds());
        pass.calendar = realCalendarSeconds();
        driveTimeByHand(fromMicros(pass.micros), pass.calendar);
        // Set anew on each pass: emplace_back may move the vector's elements, and a pointer to the
        // earlier place would then dangle.
        game.input.recording = &pass;
    };
}

void finishRecording(Game& game, Replay& replay) {
    if (!replay.passes.empty()) replay.passes.back().worldChecksum = worldChecksum(game.world);
    game.input.recording = nullptr;
    game.input.onPass = nullptr;
}

namespace {

// Once for each pass fed: after the last one the game may run part of a pass
// more before its loops see the closed window.
void compareLastPass(Game& game, Playback& playback) {
    // next equals compared when no pass was fed since the last call, and also before the first,
    // where next - 1 would wrap. Once a mismatch is found the later passes are skipped, so the
    // first one stays noted. With next 3 and compared 2, pass 2 is checked.
    if (playback.next == playback.compared || playback.mismatch >= 0) return;
    playback.compared = playback.next;
    const std::size_t last = playback.next - 1;
    if (worldChecksum(game.world) != playback.replay->passes[last].worldChecksum)
        playback.mismatch = static_cast<long>(last);
}

// A floor frame is drawn after every tenth frame of play, so that the floor
// is timed through the whole run, under the same conditions (the machine's
// load, its caches, the clock speed) as the frames of play around it.
constexpr std::size_t floorEvery = 10;

// Frames of play are the passes of a run in progress (not of the menus or
// the starting-weapon screen).
bool inPlay(const Game& game) { return game.world.runActive && !game.menuActive; }

// One floor frame, timed on its own.
void timeFloorFrame(Game& game, FrameProfile& profile) {
    const double start = realSteadySeconds();
    drawFloorFrame(runScene(game));
    profile.floorMillis.push_back((realSteadySeconds() - start) * 1e3);
}

// Between two passes of a drawn playback: the window's own events (closing it
// stops the playback), the time the last pass took, and the recorded pace.
void betweenDrawnPasses(Game& game, Playback& playback) {
    sf::RenderWindow& window = game.assets.window;
    while (const std::optional<sf::Event> event = window.pollEvent())
        if (event->is<sf::Event::Closed>()) window.close();
    window.setFramerateLimit(0);  // again after a switch of the display mode
    if (playback.next == 0) {
        playback.wallStart = realSteadySeconds();
    } else if (playback.mode == PlaybackMode::Profile && playback.lastWasPlay) {
        const World& run = game.world;
        FrameProfile& profile = playback.profile;
        profile.frames.push_back({run.runTime, (realSteadySeconds() - playback.lastPassAt) * 1e3,
                                  run.enemies.size(), run.attacks.size(), run.orbs.size()});
        // Done before lastPassAt is set again below, so the floor frame's time does not count
        // towards the next frame of play.
        if (profile.frames.size() % floorEvery == 0) timeFloorFrame(game, profile);
    }
    const std::vector<ReplayPass>& passes = playback.replay->passes;
    if (playback.mode == PlaybackMode::Watch && playback.next < passes.size()) {
        // Due times count from the first pass, not from the previous one, so a late pass does not
        // delay the rest. If the first pass has 2000000 micros and this one 2500000, it is due 0.5
        // s after wallStart; when that is past, it is fed at once.
        const double due = playback.wallStart + fromMicros(passes[playback.next].micros - passes[0].micros);
        const double wait = due - realSteadySeconds();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    playback.lastPassAt = realSteadySeconds();
    // Taken before the pass runs: a pass counts as play when play was already on at its start.
    playback.lastWasPlay = inPlay(game);
}

}  // namespace

// Needs a Playback whose counters are at their defaults, since next and compared are not reset
// here. The game, the playback and its replay must outlive the hook.
void startPlayback(Game& game, Playback& playback) {
    const Replay& replay = *playback.replay;
    game.headless = playback.mode == PlaybackMode::Check;
    game.input = Input{};
    game.input.scripted = true;
    driveTimeByHand(fromMicros(replay.startMicros), replay.seed);
    game.input.onPass = [&game, &playback] {
        // The comparison comes first, while the world is as the last pass left it and before the
        // clocks move on.
        compareLastPass(game, playback);
        if (playback.mode != PlaybackMode::Check) betweenDrawnPasses(game, playback);
        const std::vector<ReplayPass>& passes = playback.replay->passes;
        if (playback.next >= passes.size() || !game.assets.window.isOpen()) {
            game.assets.window.close();
            return;
        }
        const ReplayPass& pass = passes[playback.next++];
        driveTimeByHand(fromMicros(pass.micros), pass.calendar);
        Input& in = game.input;
        // Keys are rebuilt from nothing on each pass, so one missing from heldKeys counts as
        // released. A -1 is skipped because bitset::set throws when out of range.
        in.keys.reset();
        for (int k : pass.heldKeys)
            if (k >= 0) in.keys.set(static_cast<std::size_t>(k));
        in.mouse = pass.mouse;
        in.leftButton = pass.leftButton;
        in.pad = pass.pad;
        in.events.assign(pass.events.begin(), pass.events.end());
    };
}

void finishPlayback(Game& game, Playback& playback) {
    compareLastPass(game, playback);
    game.input.onPass = nullptr;
}
