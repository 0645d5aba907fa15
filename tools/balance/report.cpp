/*
 * Turns the list of finished runs into one summary per weapon and writes summaries and runs as
 * text. Summarising takes two passes: the first adds up each weapon's runs, the second sorts the
 * survival times and turns sums into means and shares. The quartiles and the alive share both rely
 * on that ascending order. The writers pass their figures through one printf-style helper with
 * fixed decimals, so equal input gives equal text.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "plan.h"

namespace {

// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments against the format string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

std::string format(const char* fmt, ...) {
    // One call yields at most 511 characters and cuts off the rest; the plan's text is therefore
    // joined on outside it.
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

double percent(double share) { return 100 * share; }

// The value below which a share p (0 to 1) of the ascending times lie,
// interpolated linearly between the closest ranks.
double quantile(const std::vector<float>& ascending, double p) {
    // Without this, size() - 1 would wrap round to a huge index.
    if (ascending.empty()) return 0;
    // A fractional rank: for 10, 20, 30, 40 and p 0.25 it is 0.75, which gives 10 + 0.75 * 10 =
    // 17.5.
    const double h = p * static_cast<double>(ascending.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(h));
    // Held at the last element for a single time or for p = 1.
    const std::size_t above = std::min(below + 1, ascending.size() - 1);
    return ascending[below] + (h - static_cast<double>(below)) * (ascending[above] - ascending[below]);
}

}  // namespace

double aliveAfter(const WeaponSummary& s, float t) {
    if (s.runs == 0) return 0;
    // Counts times strictly above t, so a run that ends at t is no longer alive. At t = wholeRun
    // even the won runs drop out, since that is the time stored for them.
    const auto alive = s.survival.end() - std::upper_bound(s.survival.begin(), s.survival.end(), t);
    return static_cast<double>(alive) / s.runs;
}

std::vector<WeaponSummary> summarise(const std::vector<RunResult>& results) {
    std::vector<WeaponSummary> summaries(weaponCount);
    for (std::size_t w = 0; w < weaponCount; ++w) summaries[w].weapon = static_cast<WeaponKind>(w);
    for (const RunResult& r : results) {
        WeaponSummary& s = summaries[static_cast<std::size_t>(r.weapon)];
        ++s.runs;
        s.wins += r.won ? 1 : 0;
        // Holds the sum until the second pass divides it; the kills and the death counts do the
        // same.
        s.meanLevel += r.level;
        s.meanKills += r.kills;
        s.survival.push_back(r.survival);
        // The marks overlap: a death at 100 s counts before 180 and before 270, but not before 90.
        for (std::size_t m = 0; m < deathMarks.size(); ++m)
            if (!r.won && r.survival < deathMarks[m]) s.diedBefore[m] += 1;
    }
    for (WeaponSummary& s : summaries) {
        if (s.runs == 0) continue;
        // A double, so that dividing the whole number of wins keeps its fraction.
        const double runs = s.runs;
        // Must come before the quartiles, which read the times by rank.
        std::sort(s.survival.begin(), s.survival.end());
        s.winRate = s.wins / runs;
        s.meanLevel /= runs;
        s.meanKills /= runs;
        for (double& d : s.diedBefore) d /= runs;
        s.survivalQ1 = quantile(s.survival, 0.25);
        s.survivalMedian = quantile(s.survival, 0.5);
        s.survivalQ3 = quantile(s.survival, 0.75);
    }
    return summaries;
}

std::string reportTable(const std::vector<WeaponSummary>& summaries, const ReportHeading& heading) {
    std::string out = format("Starting weapons, %d runs each (seeds %u to %u)\n", heading.seeds, heading.firstSeed,
                             heading.firstSeed + static_cast<unsigned>(heading.seeds) - 1);
    out += "Plan: " + balancePlanText() + "\n\n";
    // The widths match the number format of the rows below; a share there is six wide plus its
    // percent sign, hence seven here.
    const char* row = "%-22s %5s %6s %8s %7s %7s %6s %6s %7s %7s %7s\n";
    std::array<std::string, deathMarks.size()> before;
    for (std::size_t m = 0; m < deathMarks.size(); ++m) before[m] = format("<%.0f s", deathMarks[m]);
    out += format(row, "weapon", "runs", "win %", "surv q1", "median", "q3", "level", "kills", before[0].c_str(),
                  before[1].c_str(), before[2].c_str());
    for (const WeaponSummary& s : summaries) {
        out += format("%-22s %5d %6.1f %8.1f %7.1f %7.1f %6.1f %6.0f %6.1f%% %6.1f%% %6.1f%%\n", weaponDef(s.weapon).name,
                      s.runs, percent(s.winRate), s.survivalQ1, s.survivalMedian, s.survivalQ3, s.meanLevel, s.meanKills,
                      percent(s.diedBefore[0]), percent(s.diedBefore[1]), percent(s.diedBefore[2]));
    }
    out += format("\nsurvival: quartiles in seconds (a won run counts %.0f s); level, kills: means at the end of the run;\n"
                  "%s, %s, %s: the share of the runs that died before that time\n",
                  wholeRun, before[0].c_str(), before[1].c_str(), before[2].c_str());
    return out;
}

std::string reportCsv(const std::vector<WeaponSummary>& summaries) {
    std::string out = "kind,weapon,runs,wins,win_rate,survival_q1,survival_median,survival_q3,mean_level,mean_kills";
    // The header follows deathMarks by itself, but the rows name three shares one by one, so a
    // change in the number of marks must reach them too.
    for (float mark : deathMarks) out += format(",died_before_%.0f", mark);
    out += "\n";
    for (const WeaponSummary& s : summaries)
        out += format("%d,%s,%d,%d,%.4f,%.2f,%.2f,%.2f,%.2f,%.2f,%.4f,%.4f,%.4f\n", static_cast<int>(s.weapon),
                      weaponDef(s.weapon).name, s.runs, s.wins, s.winRate, s.survivalQ1, s.survivalMedian, s.survivalQ3,
                      s.meanLevel, s.meanKills, s.diedBefore[0], s.diedBefore[1], s.diedBefore[2]);
    return out;
}

std::string runsCsv(const std::vector<RunResult>& results) {
    std::string out = "kind,weapon,seed,won,survival,level,kills\n";
    // Keeps the order of the results, which playRuns gives in job order, so the file does not
    // depend on which worker finished first.
    for (const RunResult& r : results)
        out += format("%d,%s,%u,%d,%.3f,%d,%d\n", static_cast<int>(r.weapon), weaponDef(r.weapon).name, r.seed,
                      r.won ? 1 : 0, r.survival, r.level, r.kills);
    return out;
}
