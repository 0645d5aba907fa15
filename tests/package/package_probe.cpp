// Looks at and drives a game that runs elsewhere (the player package on a bare
// system), on the X server named by DISPLAY, with the end-to-end tests' own
// screen checks and clicks:
//   bralt_package_probe wait SCREEN NAME     until SCREEN shows (60 s at most); the last
//                                            screenshot is saved as screenshots/NAME.png
//   bralt_package_probe click X Y            a click that waits for the hover look first
//   bralt_package_probe hold X Y SCREEN NAME the button held until SCREEN shows
//   bralt_package_probe close                asks the game's window to close
// and writes a recording kept with the tests in the game's own format:
//   bralt_package_probe expand KEPT FILE
// Exits with 0 when the step succeeded.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "recording/replay.h"
#include "e2e_screens.h"
#include "e2e_support.h"
#include "simulation/recording_files.h"

using namespace std::chrono_literals;

namespace {

const std::map<std::string, ScreenCheck> screens = {
    {"menu", isMainMenu}, {"weapon_select", isWeaponSelect}, {"playing", isPlaying}, {"paused", isPaused}};

const ScreenCheck* screenNamed(const char* name) {
    const auto it = screens.find(name);
    if (it == screens.end()) std::cerr << "no such screen: " << name << '\n';
    return it == screens.end() ? nullptr : &it->second;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string step = argc >= 2 ? argv[1] : "";
    if (step == "expand" && argc == 4) {
        const std::optional<Replay> kept = loadCompactRecording(argv[2]);
        return kept && saveReplay(*kept, argv[3]) ? 0 : 1;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || step.empty()) {
        std::cerr << "usage: DISPLAY=:N bralt_package_probe wait|click|hold|close ... or expand KEPT FILE\n";
        return 2;
    }
    const XServer x{std::string(display)};
    if (step == "wait" && argc == 4) {
        const ScreenCheck* screen = screenNamed(argv[2]);
        return screen && waitForScreen(x, *screen, argv[3], 60s) ? 0 : 1;
    }
    if (step == "click" && argc == 4) {
        clickAt(x, std::atoi(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    if (step == "hold" && argc == 6) {
        const ScreenCheck* screen = screenNamed(argv[4]);
        if (!screen) return 1;
        xdotool(x, std::string("mousemove ") + argv[2] + " " + argv[3] + " mousedown 1");
        const bool shown = waitForScreen(x, *screen, argv[5], 60s);
        xdotool(x, "mouseup 1");
        return shown ? 0 : 1;
    }
    if (step == "close" && argc == 2) {
        const unsigned long window = waitForWindow(x, 60s);
        if (window == 0) return 1;
        requestClose(x, window);
        return 0;
    }
    std::cerr << "bralt_package_probe: unknown step\n";
    return 2;
}
