#include "progression/level_up.h"

#include <algorithm>
#include <random>
#include <vector>

#include "world/clock.h"
#include "world/world.h"
#include "items/passives.h"
#include "items/weapon_catalogue.h"

namespace {

constexpr std::size_t maxOwnedWeapons = 3;
constexpr std::size_t maxOwnedPassives = 3;
constexpr std::size_t maxCards = 3;

struct OfferCandidate {
    ItemKind kind;
    std::uint32_t index;
};

const OwnedWeapon* findWeapon(const World& run, std::uint32_t kind) {
    for (const OwnedWeapon& w : run.ownedWeapons)
        if (w.weapon && static_cast<std::uint32_t>(w.weapon->kind) == kind) return &w;
    return nullptr;
}

const OwnedPassive* findPassive(const World& run, std::uint32_t kind) {
    for (const OwnedPassive& p : run.ownedPassives)
        if (static_cast<std::uint32_t>(p.def.kind) == kind) return &p;
    return nullptr;
}

// What may still be added or raised, in the fixed order: new weapons, weapon
// upgrades, new passives, passive upgrades.
std::vector<OfferCandidate> collectCandidates(const World& run) {
    std::vector<OfferCandidate> out;
    if (run.ownedWeapons.size() < maxOwnedWeapons)
        for (std::uint32_t i = 0; i < weaponCount; ++i)
            if (!findWeapon(run, i)) out.push_back({ItemKind::Weapon, i});
    for (const OwnedWeapon& w : run.ownedWeapons)
        if (w.weapon && w.level < weaponMaxLevel) out.push_back({ItemKind::Weapon, static_cast<std::uint32_t>(w.weapon->kind)});
    if (run.ownedPassives.size() < maxOwnedPassives)
        for (std::uint32_t i = 0; i < passiveCount; ++i)
            if (!findPassive(run, i)) out.push_back({ItemKind::Passive, i});
    for (const OwnedPassive& p : run.ownedPassives)
        if (p.level < p.def.maxLevel) out.push_back({ItemKind::Passive, static_cast<std::uint32_t>(p.def.kind)});
    return out;
}

}  // namespace

void buildLevelUpOffer(World& world) {
    World& run = world;
    run.levelUpCards.clear();
    // A level gained in the frame that ended the run opens nothing: the end
    // screen owns the frame from now on, and an offer over it could not be chosen.
    if (run.gameOver) return;

    std::vector<OfferCandidate> candidates = collectCandidates(run);
    // A generator per offer, seeded with the calendar second: two offers in the
    // same second with the same candidates come out in the same order.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(calendarSeconds()));
    std::shuffle(candidates.begin(), candidates.end(), generator);

    const std::size_t n = std::min(maxCards, candidates.size());
    for (std::size_t i = 0; i < n; ++i)
        run.levelUpCards.push_back({candidates[i].kind, candidates[i].index, itemColour(candidates[i].kind, candidates[i].index)});
    if (n > 0) run.levelUpPending = true;
}

int ownedLevel(const World& run, const LevelUpCard& card) {
    if (card.kind == ItemKind::Weapon) {
        const OwnedWeapon* w = findWeapon(run, card.index);
        return w ? w->level : 0;
    }
    const OwnedPassive* p = findPassive(run, card.index);
    return p ? p->level : 0;
}

sf::Color itemColour(ItemKind kind, std::uint32_t index) {
    return kind == ItemKind::Weapon ? weaponCatalogue[index].colour : passiveCatalogue[index].colour;
}

void applyLevelUpChoice(World& world, const LevelUpCard& card) {
    World& run = world;
    if (card.kind == ItemKind::Weapon) {
        const WeaponDef& def = weaponCatalogue[card.index];
        for (OwnedWeapon& w : run.ownedWeapons) {
            if (w.weapon && w.weapon->kind == def.kind) {
                if (w.level < static_cast<int>(def.levels.size())) ++w.level;
                return;
            }
        }
        run.ownedWeapons.push_back({&def, 1, 0});
        return;
    }

    bool owned = false;
    for (OwnedPassive& p : run.ownedPassives) {
        if (static_cast<std::uint32_t>(p.def.kind) == card.index) {
            ++p.level;
            owned = true;
            break;
        }
    }
    if (!owned) run.ownedPassives.push_back({passiveCatalogue[card.index], 1});
    // Keep the same fraction of health across a change of the maximum.
    const float ratio = run.player.hp / static_cast<float>(run.stats.maxHp);
    run.stats = computePlayerStats(run.ownedPassives);
    run.player.hp = static_cast<float>(run.stats.maxHp) * ratio;
}
