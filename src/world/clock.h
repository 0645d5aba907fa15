// Time for the game's clocks. The game reads the real steady clock and the
// calendar; tests and replays drive both by hand so that a run is repeatable.
#pragma once

#include <cstdint>

// Seconds on the steady clock (or on the hand-driven one).
double nowSeconds();
// Calendar time in whole seconds, as time() gives it (or the hand-driven value).
std::int64_t calendarSeconds();

// Switch to hand-driven time, starting at the given values.
void driveTimeByHand(double steadySeconds = 0, std::int64_t calendar = 0);
// Move hand-driven time on; the calendar follows in whole seconds.
void advanceTime(double seconds);
bool timeIsDrivenByHand();
// The real clocks, whichever drives the game.
double realSteadySeconds();
std::int64_t realCalendarSeconds();

// A clock that measures time since its last restart.
struct GameClock {
    double start = nowSeconds();
};

float elapsedSeconds(const GameClock& clock);
// Restart the clock; returns the seconds it showed before.
float restartClock(GameClock& clock);
