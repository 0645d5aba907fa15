/*
 * Gives the game its time from the system clocks until driveTimeByHand fills the shared timeSource
 * record. From then on nowSeconds and calendarSeconds read that record, which moves only through
 * advanceTime or another driveTimeByHand.
 */
#include "world/clock.h"

#include <chrono>
#include <ctime>

namespace {

struct TimeSource {
    bool byHand = false;
    double steady = 0;
    double calendarStart = 0;
    double calendarOffset = 0;
};

TimeSource timeSource;

}  // namespace

double realSteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t realCalendarSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

double nowSeconds() { return timeSource.byHand ? timeSource.steady : realSteadySeconds(); }

std::int64_t calendarSeconds() {
    // Fractions stay in the offset and are cut only here: a start of 100 and three steps of 0.4
    // give 101, not 100.
    if (timeSource.byHand) return static_cast<std::int64_t>(timeSource.calendarStart + timeSource.calendarOffset);
    return realCalendarSeconds();
}

void driveTimeByHand(double steadySeconds, std::int64_t calendar) {
    timeSource = {true, steadySeconds, static_cast<double>(calendar), 0};
}

void advanceTime(double seconds) {
    timeSource.steady += seconds;
    timeSource.calendarOffset += seconds;
}

bool timeIsDrivenByHand() { return timeSource.byHand; }

float elapsedSeconds(const GameClock& clock) { return static_cast<float>(nowSeconds() - clock.start); }

float restartClock(GameClock& clock) {
    // One reading serves both the result and the new start, so no time is lost between laps.
    const double now = nowSeconds();
    const float elapsed = static_cast<float>(now - clock.start);
    clock.start = now;
    return elapsed;
}
