#include "progression/level_up.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/game.h"
#include "app/window.h"
#include "items/passives.h"
#include "items/weapon_catalogue.h"

namespace {

constexpr std::size_t maxOwnedWeapons = 3;
constexpr std::size_t maxOwnedPassives = 3;
constexpr std::size_t maxCards = 3;
constexpr float cardWidth = 300;
constexpr float cardHeight = 400;
constexpr float cardGap = 50;
constexpr float cardTop = 300;
const sf::Color cardFill{40, 40, 40, 255};
const sf::Color hoverOutline{255, 255, 0, 255};

struct OfferCandidate {
    ItemKind kind;
    std::uint32_t index;
};

const OwnedWeapon* findWeapon(const RunState& run, std::uint32_t kind) {
    for (const OwnedWeapon& w : run.ownedWeapons)
        if (w.weapon && static_cast<std::uint32_t>(w.weapon->kind) == kind) return &w;
    return nullptr;
}

const OwnedPassive* findPassive(const RunState& run, std::uint32_t kind) {
    for (const OwnedPassive& p : run.ownedPassives)
        if (static_cast<std::uint32_t>(p.def.kind) == kind) return &p;
    return nullptr;
}

// What may still be added or raised, in the fixed order: new weapons, weapon
// upgrades, new passives, passive upgrades.
std::vector<OfferCandidate> collectCandidates(const RunState& run) {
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

// An owned item at level L is raised to L + 1; anything else is new.
std::string tagLine(bool owned, int level) {
    return owned ? "Ulepsz do poz. " + std::to_string(level + 1) : "Nowy Przedmiot!";
}

LevelUpCard makeCard(Game& game, const OfferCandidate& c, float x) {
    const RunState& run = game.run;
    const sf::Font& font = game.assets.font;
    std::string name, detail;
    sf::Color colour;
    bool owned = false;
    int ownedLevel = 0;  // 0 for a new item
    if (c.kind == ItemKind::Weapon) {
        const WeaponDef& def = weaponCatalogue[c.index];
        if (const OwnedWeapon* w = findWeapon(run, c.index)) {
            owned = true;
            ownedLevel = w->level;
        }
        name = def.name;
        colour = def.colour;
        // Row L holds the text for reaching level L + 1; row 0 is the description.
        const std::size_t row = static_cast<std::size_t>(ownedLevel);
        detail = row < def.levels.size() ? def.levels[row].upgradeText : "Uzyskano maksymalny poziom";
    } else {
        const PassiveDef& def = passiveCatalogue[c.index];
        if (const OwnedPassive* p = findPassive(run, c.index)) {
            owned = true;
            ownedLevel = p->level;
        }
        name = def.name;
        colour = def.colour;
        detail = def.description;
    }

    LevelUpCard card{sf::RectangleShape({cardWidth, cardHeight}), sf::Text(font, name, 28),
                     sf::Text(font, tagLine(owned, ownedLevel) + "\n\n" + detail, 20), c.kind, c.index};
    card.frame.setFillColor(cardFill);
    card.frame.setOutlineThickness(2);
    card.frame.setOutlineColor(colour);
    card.frame.setPosition({x, cardTop});
    card.title.setFillColor(colour);
    centerText(card.title, x + cardWidth * 0.5f, 350);
    card.body.setFillColor(sf::Color::White);
    card.body.setOrigin({card.body.getLocalBounds().size.x * 0.5f, 0});
    card.body.setPosition({x + cardWidth * 0.5f, 400});
    return card;
}

}  // namespace

void buildLevelUpOffer(Game& game) {
    RunState& run = game.run;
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
    const float count = static_cast<float>(n);
    const float x0 = (1920 - ((count - 1) * cardGap + count * cardWidth)) * 0.5f;
    for (std::size_t i = 0; i < n; ++i)
        run.levelUpCards.push_back(makeCard(game, candidates[i], x0 + (cardWidth + cardGap) * static_cast<float>(i)));
    if (n > 0) run.levelUpPending = true;
}

void handleLevelUpOffer(Game& game, float mouseX, float mouseY) {
    RunState& run = game.run;
    for (LevelUpCard& card : run.levelUpCards) {
        if (card.frame.getGlobalBounds().contains({mouseX, mouseY})) {
            card.frame.setOutlineColor(hoverOutline);
            if (takeHeldLeftClick(game.input, card.frame.getGlobalBounds())) {
                applyLevelUpChoice(game, card);
                run.levelUpPending = false;
                // The time spent choosing is not frame time.
                restartClock(run.frameClock);
            }
        } else {
            card.frame.setOutlineColor(sf::Color::White);
        }
    }
}

void applyLevelUpChoice(Game& game, const LevelUpCard& card) {
    RunState& run = game.run;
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

void drawLevelUpOffer(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    // Made once; made again only if the game's font object were ever another one.
    static std::optional<sf::Text> heading;
    if (!heading || &heading->getFont() != &game.assets.font) {
        heading.emplace(game.assets.font, "LEVEL UP!", 60);
        heading->setFillColor(hoverOutline);
        centerText(*heading, 960, 150);
    }
    if (game.ui) window.draw(game.ui->dim);
    window.draw(*heading);
    for (const LevelUpCard& card : game.run.levelUpCards) {
        window.draw(card.frame);
        window.draw(card.title);
        window.draw(card.body);
    }
}
