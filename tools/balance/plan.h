// The one plan the scripted player follows in every balance run, so that the
// starting weapons are compared and not the plans.
#pragma once

#include <string>

#include "bot.h"

// The plan for a run with this starting weapon: the same card preferences and
// the same movement for every weapon.
BotPlan balancePlan(WeaponKind startingWeapon);
// The plan in one line, for the report.
std::string balancePlanText();
