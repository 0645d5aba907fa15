// The passive catalogue and the statistics derived from the owned passives.
#include "items/passives.h"

#include <iostream>

// The descriptions are only text. The amounts applied are the constants in computePlayerStats, so
// changing one side leaves the other as it was.
const std::array<PassiveDef, passiveCount> passiveCatalogue{{
    {PassiveKind::VitalityHeart, "Serce Witalnosci", "Zwieksza Max HP (+20%)", {200, 0, 0, 255}, 5},
    {PassiveKind::EnergyDrink, "Energetyk", "Szybkostrzelnosc (-8% cooldown)", {200, 200, 0, 255}, 5},
    {PassiveKind::ThrowPower, "Moc rzutu", "Szybkosc pocisku (+10%)", {100, 100, 255, 255}, 5},
    {PassiveKind::Steroids, "Sterydy", "Obszar pocisku (+10%)", {255, 150, 0, 255}, 5},
    {PassiveKind::Stamina, "Warunek", "Czas trwania (+10%)", {100, 0, 255, 255}, 5},
    {PassiveKind::Strength, "Sila", "Obrazenia (+10%)", {0, 150, 0, 255}, 5},
    {PassiveKind::Kebab, "Odzywajacy kebs", "Regeneracja HP (+0.2/s)", {255, 100, 100, 255}, 5},
    {PassiveKind::Magnet, "Magnes", "Zasieg zbierania (+30%)", {0, 0, 255, 255}, 5},
    {PassiveKind::Armor, "Pancerz", "Redukcja obrazen (+1)", {150, 150, 150, 255}, 5},
    {PassiveKind::Duplicator, "Duplikator chat GPT", "Ilosc pociskow (+1)", {0, 255, 255, 255}, 2},
}};

namespace {

// Lower bound of the cooldown statistic, applied once after all passives are summed.
constexpr float minimumCooldown = 0.1f;

}  // namespace

// Starts from a default PlayerStats and adds up the whole list, so calling it again after a
// level-up does not stack old bonuses. Bonuses are added, not multiplied, and two entries of one
// kind would both count. Each logged value is the running total so far, not the passive's own
// share.
PlayerStats computePlayerStats(const std::vector<OwnedPassive>& owned, std::ostream& out) {
    PlayerStats s;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        const float level = static_cast<float>(owned[i].level);
        // Each step writes one line (flushed), in the order the passives were acquired.
        switch (owned[i].def.kind) {
            case PassiveKind::VitalityHeart:
                // Adds flat points, not a share of the current maximum: level 3 gives 2 * 3 = 6
                // more. For whole levels the cast back to int drops nothing.
                s.maxHp = static_cast<int>(static_cast<float>(s.maxHp) + 2.0f * level);
                out << "Max HP: " << s.maxHp << std::endl;
                break;
            case PassiveKind::EnergyDrink:
                // Level 5 takes off 5 * 0.08 = 0.4. The line below prints the value before the
                // lower bound is applied, so it can be smaller than the one returned.
                s.cooldown -= 0.08f * level;
                out << "Cooldown: " << s.cooldown << std::endl;
                break;
            case PassiveKind::ThrowPower:
                s.projectileSpeed += 0.1f * level;
                out << "Bullet speed: " << s.projectileSpeed << std::endl;
                break;
            case PassiveKind::Steroids:
                s.area += 0.1f * level;
                out << "Area: " << s.area << std::endl;
                break;
            case PassiveKind::Stamina:
                s.duration += 0.1f * level;
                out << "Duration: " << s.duration << std::endl;
                break;
            case PassiveKind::Strength:
                s.damage += 0.1f * level;
                out << "Damage: " << s.damage << std::endl;
                break;
            case PassiveKind::Kebab:
                s.regenPerSecond += 0.2f * level;
                out << "Regen: " << s.regenPerSecond << " na sekunde" << std::endl;
                break;
            case PassiveKind::Magnet:
                s.magnetRadius += 50.0f * level;
                out << "Magnet: " << s.magnetRadius << std::endl;
                break;
            case PassiveKind::Armor:
                // Armor and extraAmount add the integer level itself, not the float copy.
                s.armor += owned[i].level;
                out << "Armor: " << s.armor << std::endl;
                break;
            case PassiveKind::Duplicator:
                s.extraAmount += owned[i].level;
                // Prints one more than is stored: an extraAmount of 2 is logged as 3.
                out << "Duplicator: " << s.extraAmount + 1 << std::endl;
                break;
        }
    }
    // Enough reductions could push the sum to zero or below; bounding it after the loop makes the
    // result independent of where the cooldown passives stand in the list.
    if (s.cooldown < minimumCooldown) s.cooldown = minimumCooldown;
    return s;
}

// Same result, with the log going to standard output on every call.
PlayerStats computePlayerStats(const std::vector<OwnedPassive>& owned) { return computePlayerStats(owned, std::cout); }
