// Fuzzing the reader of recordings, the files players send with bug reports.
// Whatever the bytes, reading ends without a crash, a hang or undefined
// behaviour; what it accepts holds only what playback can take (times that
// never go back, keys, buttons and pad controls in range), and writing it out and reading
// that again gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "recording/replay_file.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool inRange(int scancode) { return scancode >= -1 && scancode < static_cast<int>(sf::Keyboard::ScancodeCount); }
bool isButton(sf::Mouse::Button b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < static_cast<int>(sf::Mouse::ButtonCount); }

std::string written(const Replay& replay) {
    std::ostringstream out;
    writeReplay(out, replay);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<Replay> replay = readReplay(in);
    if (!replay) return 0;
    require(replay->startMicros >= 0 && replay->checkVersion >= 0);
    std::int64_t last = replay->startMicros;
    for (const ReplayPass& p : replay->passes) {
        require(p.micros >= last);
        last = p.micros;
        for (const int k : p.heldKeys) require(inRange(k));
        require(p.pad < (1u << padControlCount));
        for (const sf::Event& e : p.events) {
            if (const auto* key = e.getIf<sf::Event::KeyPressed>()) require(inRange(static_cast<int>(key->scancode)));
            if (const auto* key = e.getIf<sf::Event::KeyReleased>()) require(inRange(static_cast<int>(key->scancode)));
            if (const auto* b = e.getIf<sf::Event::MouseButtonPressed>()) require(isButton(b->button));
            if (const auto* b = e.getIf<sf::Event::MouseButtonReleased>()) require(isButton(b->button));
        }
    }
    const std::string once = written(*replay);
    std::istringstream again(once);
    const std::optional<Replay> reread = readReplay(again);
    require(reread && !reread->tornLastLine && written(*reread) == once);
    return 0;
}
