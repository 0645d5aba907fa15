#include "plan.h"

#include "items/passives.h"

namespace {

// Three defensive passives and nothing else: the bot takes one of them
// whenever a card offers it, and otherwise raises what it owns (its starting
// weapon first of all). A second weapon joins only when every card on offer is
// an item it does not own, so the run is carried by the starting weapon.
const PassiveKind preferredPassives[] = {PassiveKind::Armor, PassiveKind::Kebab, PassiveKind::VitalityHeart};

}  // namespace

BotPlan balancePlan(WeaponKind startingWeapon) {
    BotPlan plan;
    plan.startingWeapon = startingWeapon;
    for (PassiveKind kind : preferredPassives) plan.preference.push_back(passiveChoice(kind));
    return plan;
}

std::string balancePlanText() {
    std::string text = "the same for every weapon. Cards: ";
    for (PassiveKind kind : preferredPassives) {
        text += passiveCatalogue[static_cast<std::size_t>(kind)].name;
        text += kind == preferredPassives[std::size(preferredPassives) - 1] ? "" : ", ";
    }
    return text + " whenever offered, else a level more for an owned item, a new item only when nothing else is\n"
                  "offered. Moves: the bot walks back and forth across the field, hops over enemies, flees and jumps the boss.";
}
