/*
 * Turns plain run values into the strings of the heads-up display and centres finished texts. The
 * string builders keep no state and only read their arguments, so they can be called in any order.
 */
#include "hud/hud_text.h"

namespace {

// Pads numbers below ten only; 100 or more keeps all its digits.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string hudHealthString(float hp, int maxHp) {
    return "HP: " + std::to_string(static_cast<int>(hp)) + "/" + std::to_string(maxHp);
}

std::string hudLevelString(int level, int experience, int experienceToNext) {
    return "LVL: " + std::to_string(level) + " (" + std::to_string(experience) + "/" +
           std::to_string(experienceToNext) + ")";
}

std::string hudTimerString(float runTime) {
    const int t = static_cast<int>(runTime);
    // Minutes never roll over into hours: 3725 s gives "62:05".
    return twoDigits(t / 60) + ":" + twoDigits(t % 60);
}

std::string hudWeaponList(const std::vector<OwnedWeapon>& weapons) {
    std::string s = "Bronie:\n";
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        // The name is read through this pointer, so an entry without a weapon gets no line.
        if (!weapons[i].weapon) continue;
        s += weapons[i].weapon->name;
        s += " " + std::to_string(weapons[i].level) + "\n";
    }
    return s;
}

std::string hudPassiveList(const std::vector<OwnedPassive>& passives) {
    std::string s = "Pasywki:\n";
    for (std::size_t i = 0; i < passives.size(); ++i) {
        s += passives[i].def.name;
        s += " " + std::to_string(passives[i].level) + "\n";
    }
    return s;
}

void centerText(sf::Text& text, float x, float y) {
    // The bounds follow the string and character size, so centre again after changing either.
    const sf::FloatRect b = text.getLocalBounds();
    text.setOrigin({b.size.x * 0.5f, b.size.y * 0.5f});
    text.setPosition({x, y});
}
