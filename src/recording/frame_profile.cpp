/*
 * Turns recorded frame times into a text report. Samples are grouped into buckets of run time,
 * each group is reduced to its median, 95th percentile and worst time, and one line is printed for
 * each. The floor's summary comes first, because its median is the unit for the ratios on the last
 * line.
 */
#include "recording/frame_profile.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

namespace {

constexpr float bucketSeconds = 10;

struct Summary {
    std::size_t frames = 0;
    double median = 0, p95 = 0, worst = 0;
};

// The value below which `share` of the sorted values lie (the nearest rank).
double rank(const std::vector<double>& sorted, double share) {
    // Needs at least one value; summarise returns before calling this on an empty list. With ten
    // values, 0.5 picks the fifth and 0.95 the tenth (ceil of 9.5).
    const auto n = static_cast<double>(sorted.size());
    const std::size_t at = static_cast<std::size_t>(std::max(1.0, std::ceil(share * n))) - 1;
    return sorted[at];
}

// Takes a copy, so sorting leaves the caller's order alone.
Summary summarise(std::vector<double> millis) {
    Summary s;
    s.frames = millis.size();
    if (millis.empty()) return s;
    std::sort(millis.begin(), millis.end());
    s.median = rank(millis, 0.5);
    s.p95 = rank(millis, 0.95);
    s.worst = millis.back();
    return s;
}

void printSummary(std::ostream& out, const Summary& s) {
    out << std::setw(6) << s.frames << " frames, median " << std::setw(6) << s.median << " ms, 95% "
        << std::setw(6) << s.p95 << " ms, worst " << std::setw(7) << s.worst << " ms";
}

// The summary of these frames and the most of each kind alive among them.
void printFrames(std::ostream& out, const std::vector<const FrameSample*>& frames) {
    std::vector<double> millis;
    std::size_t enemies = 0, attacks = 0, orbs = 0;
    for (const FrameSample* f : frames) {
        millis.push_back(f->millis);
        enemies = std::max(enemies, f->enemies);
        attacks = std::max(attacks, f->attacks);
        orbs = std::max(orbs, f->orbs);
    }
    printSummary(out, summarise(millis));
    out << "; up to " << enemies << " enemies, " << attacks << " attacks, " << orbs << " orbs\n";
}

}  // namespace

void printFrameProfile(const FrameProfile& profile, std::ostream& out) {
    // These settings stay on the stream after the call.
    out << std::fixed << std::setprecision(2);
    const Summary floor = summarise(profile.floorMillis);
    out << "profile: floor (clear, background, HUD): ";
    printSummary(out, floor);
    out << '\n';

    // The pointers refer to profile.frames, which stays unchanged throughout.
    std::vector<std::vector<const FrameSample*>> buckets;
    std::vector<const FrameSample*> all;
    for (const FrameSample& f : profile.frames) {
        // A run time of 25 s falls in bucket 2, printed as 20-30; a negative one counts as 0.
        const auto b = static_cast<std::size_t>(std::max(0.f, f.runTime) / bucketSeconds);
        if (buckets.size() <= b) buckets.resize(b + 1);
        buckets[b].push_back(&f);
        all.push_back(&f);
    }
    for (std::size_t b = 0; b < buckets.size(); ++b) {
        // A stretch of run time without frames prints no line.
        if (buckets[b].empty()) continue;
        const auto from = static_cast<int>(static_cast<float>(b) * bucketSeconds);
        out << "profile: " << std::setw(3) << from << "-" << std::setw(3) << from + static_cast<int>(bucketSeconds)
            << " s: ";
        printFrames(out, buckets[b]);
    }
    out << "profile: whole run: ";
    printFrames(out, all);
    // Without floor frames the median is 0, and the ratios would divide by it.
    if (floor.median > 0 && !all.empty()) {
        std::vector<double> millis;
        for (const FrameSample* f : all) millis.push_back(f->millis);
        const Summary whole = summarise(millis);
        out << "profile: median " << whole.median / floor.median << "x the floor's, 95% " << whole.p95 / floor.median
            << "x\n";
    }
}
