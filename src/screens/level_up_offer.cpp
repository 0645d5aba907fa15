#include "screens/level_up_offer.h"

#include <optional>
#include <string>

#include "hud/hud_text.h"
#include "hud/shared_ui.h"
#include "items/passives.h"
#include "items/weapon_catalogue.h"
#include "progression/level_up.h"
#include "screens/overlay.h"
#include "screens/screen_context.h"
#include "world/world.h"

namespace {

constexpr float cardWidth = 300;
constexpr float cardHeight = 400;
constexpr float cardGap = 50;
constexpr float cardTop = 300;
const sf::Color cardFill{40, 40, 40, 255};
const sf::Color hoverOutline{255, 255, 0, 255};

// An owned item at level L is raised to L + 1; anything else is new.
std::string tagLine(int ownedLevel) {
    return ownedLevel > 0 ? "Ulepsz do poz. " + std::to_string(ownedLevel + 1) : "Nowy Przedmiot!";
}

OfferCard lookOf(const sf::Font& font, const World& run, const LevelUpCard& c, float x) {
    const int level = ownedLevel(run, c);
    std::string name, detail;
    if (c.kind == ItemKind::Weapon) {
        const WeaponDef& def = weaponCatalogue[c.index];
        name = def.name;
        // Row L holds the text for reaching level L + 1; row 0 is the description.
        const std::size_t row = static_cast<std::size_t>(level);
        detail = row < def.levels.size() ? def.levels[row].upgradeText : "Uzyskano maksymalny poziom";
    } else {
        const PassiveDef& def = passiveCatalogue[c.index];
        name = def.name;
        detail = def.description;
    }
    const sf::Color colour = itemColour(c.kind, c.index);

    OfferCard card{sf::RectangleShape({cardWidth, cardHeight}), sf::Text(font, name, 28),
                   sf::Text(font, tagLine(level) + "\n\n" + detail, 20), c};
    card.frame.setFillColor(cardFill);
    card.frame.setOutlineThickness(2);
    card.frame.setOutlineColor(c.outline);
    card.frame.setPosition({x, cardTop});
    card.title.setFillColor(colour);
    centerText(card.title, x + cardWidth * 0.5f, 350);
    card.body.setFillColor(sf::Color::White);
    card.body.setOrigin({card.body.getLocalBounds().size.x * 0.5f, 0});
    card.body.setPosition({x + cardWidth * 0.5f, 400});
    return card;
}

// The left edge of card i of n.
float cardLeft(std::size_t n, std::size_t i) {
    const float count = static_cast<float>(n);
    // Centres the row on a width of 1920: three cards take 2 * 50 + 3 * 300 = 1000, so they start
    // at 460, 810 and 1160; a single card starts at 810.
    const float x0 = (1920 - ((count - 1) * cardGap + count * cardWidth)) * 0.5f;
    return x0 + (cardWidth + cardGap) * static_cast<float>(i);
}

}  // namespace

std::vector<OfferCard> offerCards(const sf::Font& font, const World& run) {
    const std::vector<LevelUpCard>& cards = run.levelUpCards;
    std::vector<OfferCard> out;
    for (std::size_t i = 0; i < cards.size(); ++i)
        out.push_back(lookOf(font, run, cards[i], cardLeft(cards.size(), i)));
    return out;
}

std::optional<LevelUpCard> handleLevelUpOffer(const ScreenContext& screen, Focus& focus, World& run) {
    const std::vector<OfferCard> looks = offerCards(screen.assets.font, run);
    std::vector<sf::FloatRect> frames;
    for (const OfferCard& look : looks) frames.push_back(look.frame.getGlobalBounds());
    // The offer comes up in the middle of play: the mouse and the focus
    // choose one card at most, and the pass draws the one it chose.
    const std::optional<std::size_t> chosen = overlayPass(screen, focus, frames);
    for (std::size_t i = 0; i < looks.size(); ++i)
        run.levelUpCards[i].outline = looksHovered(focus, i, frames[i], screen.mouse) ? hoverOutline : sf::Color::White;
    if (!chosen) return std::nullopt;
    return looks[*chosen].card;
}

void drawLevelUpOffer(const ScreenContext& screen, const World& run) {
    sf::RenderWindow& window = screen.assets.window;
    const sf::Font& font = screen.assets.font;
    // Made once; made again only if the game's font object were ever another one.
    static std::optional<sf::Text> heading;
    if (!heading || &heading->getFont() != &font) {
        heading.emplace(font, "LEVEL UP!", 60);
        heading->setFillColor(hoverOutline);
        centerText(*heading, 960, 150);
    }
    if (screen.ui) window.draw(screen.ui->dim);
    window.draw(*heading);
    for (const OfferCard& card : offerCards(font, run)) {
        window.draw(card.frame);
        window.draw(card.title);
        window.draw(card.body);
    }
}
