// Frame times of a run played back as fast as it can be drawn, summed up per
// 10 seconds of run time, beside the cost of a floor frame (what every frame
// of play draws whatever the world holds).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

struct FrameSample {
    float runTime = 0;   // the run time after the frame, seconds
    double millis = 0;   // the frame's wall time, from the start of its pass to the next
    std::size_t enemies = 0, attacks = 0, orbs = 0;  // alive after the frame
};

struct FrameProfile {
    std::vector<double> floorMillis;    // floor frames, drawn between frames of play
    std::vector<FrameSample> frames;    // frames of play, in order
};

// Frame count, median, 95th percentile and worst frame time, and the most
// enemies, attacks and orbs alive: for the floor, for each 10 s of run time
// (frames of several runs with the same run time fall together), and for the
// whole recording.
void printFrameProfile(const FrameProfile& profile, std::ostream& out);
