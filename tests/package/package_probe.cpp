// Looks at and drives a game that runs elsewhere (the player package on a bare
// system), on the X server named by DISPLAY, with the end-to-end tests' own
// screen checks and clicks:
//   bralt_package_probe wait SCREEN NAME     until SCREEN shows (60 s at most); the last
//                                            screenshot is saved as screenshots/NAME.png
//   bralt_package_probe click X Y            a click that waits for the hover look first
//   bralt_package_probe hold X Y SCREEN NAME the button held until SCREEN shows
//   bralt_package_probe close                asks the game's window to close
// The screens and the points are the game window's, wherever that lies on the screen.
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

// Where the game's window shows on the screen, once it is there: at the origin on a bare
// X server under Linux; under Wine where Windows puts it, beside its title bar. The
// screen checks look at the window's own picture and the clicks land at its points.
sf::IntRect gameArea(const XServer& x) {
    const unsigned long window = waitForWindow(x, 60s);
    return window == 0 ? sf::IntRect({0, 0}, {1920, 1080}) : windowArea(x, window);
}

ScreenCheck inArea(const ScreenCheck& screen, sf::IntRect area) {
    return [screen, area](const sf::Image& shot) {
        sf::Image window(sf::Vector2u(area.size));
        return window.copy(shot, {0, 0}, area) && screen(window);
    };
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
        return screen && waitForScreen(x, inArea(*screen, gameArea(x)), argv[3], 60s) ? 0 : 1;
    }
    if (step == "click" && argc == 4) {
        const sf::IntRect area = gameArea(x);
        clickAt(x, area.position.x + std::atoi(argv[2]), area.position.y + std::atoi(argv[3]));
        return 0;
    }
    if (step == "hold" && argc == 6) {
        const ScreenCheck* screen = screenNamed(argv[4]);
        if (!screen) return 1;
        const sf::IntRect area = gameArea(x);
        xdotool(x, "mousemove " + std::to_string(area.position.x + std::atoi(argv[2])) + " " +
                       std::to_string(area.position.y + std::atoi(argv[3])) + " mousedown 1");
        const bool shown = waitForScreen(x, inArea(*screen, area), argv[5], 60s);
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
