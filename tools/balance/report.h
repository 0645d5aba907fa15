// The balance report: per starting weapon, the outcome of its runs, as a
// printed table and as CSV. Every figure is written with a fixed number of
// decimals, so the same runs give the same text byte for byte.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runs.h"

// Deaths are counted before each of these run times (seconds).
inline constexpr std::array<float, 3> deathMarks = {90, 180, 270};

struct WeaponSummary {
    WeaponKind weapon = WeaponKind::Scarf;
    int runs = 0;
    int wins = 0;
    double winRate = 0;
    // Quartiles of the survival time (linear interpolation between the
    // closest ranks of the sorted times).
    double survivalQ1 = 0, survivalMedian = 0, survivalQ3 = 0;
    double meanLevel = 0, meanKills = 0;  // at the end of the run
    std::array<double, deathMarks.size()> diedBefore{};  // share of the runs
    std::vector<float> survival;  // every run's survival time, ascending
};

// One summary per weapon of the catalogue, in catalogue order; a weapon
// without results has runs 0 and zeros elsewhere.
std::vector<WeaponSummary> summarise(const std::vector<RunResult>& results);
// The share of the runs still alive after t seconds.
double aliveAfter(const WeaponSummary& s, float t);

struct ReportHeading {
    unsigned firstSeed = 1;
    int seeds = 0;
};

// The table for the terminal: a heading with the seeds and the plan, then one
// row per weapon.
std::string reportTable(const std::vector<WeaponSummary>& summaries, const ReportHeading& heading);
// The same table as CSV, one header line and one line per weapon.
std::string reportCsv(const std::vector<WeaponSummary>& summaries);
// Every run as CSV, in the order of the results.
std::string runsCsv(const std::vector<RunResult>& results);
