// Recordings kept as test data in a compact form of the recording format: a
// pass whose input is that of the pass before (the same time step, calendar
// second, mouse, button and held keys, and no events) is only its world
// checksum; any other pass is "*", then its words as the recording format has
// them, with the time as the step from the pass before. The header is the
// recording format's.
#pragma once

#include <optional>
#include <string>

#include "recording/replay.h"

bool saveCompactRecording(const Replay& replay, const std::string& path);
std::optional<Replay> loadCompactRecording(const std::string& path);
