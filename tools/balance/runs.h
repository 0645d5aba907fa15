// Whole runs of the scripted player, headless through the game's own frame
// code, spread over forked worker processes (the game's state and worldRand() are
// per process). Each worker starts the game once (window and assets, so it
// needs a display and the run folder as working directory) and then plays the
// runs it takes from a shared counter, each from a fresh run state, with
// worldRand() seeded by the run's seed and the same hand-driven start time, so that
// a run's outcome does not depend on the worker or on the runs before it.
#pragma once

#include <string>
#include <vector>

#include "items/weapon_catalogue.h"

// A run is won by surviving this long (seconds of play); a won run counts this
// as its survival time.
inline constexpr float wholeRun = 300;

struct RunJob {
    WeaponKind weapon;
    unsigned seed;
};

struct RunResult {
    WeaponKind weapon = WeaponKind::Scarf;
    unsigned seed = 0;
    bool won = false;
    float survival = 0;  // seconds of play until the player died; wholeRun when won
    int level = 0;       // at the end of the run
    int kills = 0;
};

// The jobs of a report: every weapon in catalogue order with each seed from
// firstSeed on, interleaved so that every weapon progresses at the same pace.
std::vector<RunJob> balanceJobs(unsigned firstSeed, int seeds);

// Play every job in `processes` workers, writing a progress line to stderr.
// Returns the results in job order, or an empty list after printing on stderr
// what went wrong (a worker that did not start or died, a run without an end,
// a broken invariant of the game).
std::vector<RunResult> playRuns(const std::vector<RunJob>& jobs, int processes);
