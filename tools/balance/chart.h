// The balance report's picture: the survival curve of every starting weapon
// (the share of its runs still alive over the run time), labelled with the
// weapon's name in its catalogue colour, and the win rates as bars. Drawn with
// SFML into a render texture (a display is needed) with the game's font from
// the run folder.
#pragma once

#include <filesystem>
#include <vector>

#include "report.h"

inline constexpr unsigned chartWidth = 1800;
inline constexpr unsigned chartHeight = 900;

// Draw the chart and save it as a PNG; false when the font, the drawing or
// the file fails.
bool drawBalanceChart(const std::vector<WeaponSummary>& summaries, const ReportHeading& heading,
                      const std::filesystem::path& png);
