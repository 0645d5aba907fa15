/*
 * Builds every shared text and rectangle in one constructor, through two small factories that set
 * size, colour and place. The font is only referred to, so it must outlive the whole object. The
 * end title has its own factory because it is also rebuilt later.
 */
#include "hud/shared_ui.h"

#include "hud/hud_text.h"

namespace {

// With `centred`, `at` is the middle of the text as measured from this string; a different string
// set later is not centred again. Otherwise `at` is where the text's untouched origin goes.
sf::Text makeText(const sf::Font& font, const sf::String& s, unsigned size, sf::Color fill, sf::Vector2f at,
                  bool centred) {
    sf::Text t(font, s, size);
    t.setFillColor(fill);
    if (centred)
        centerText(t, at.x, at.y);
    else
        t.setPosition(at);
    return t;
}

sf::RectangleShape makeRect(sf::Vector2f size, sf::Color fill) {
    sf::RectangleShape r(size);
    r.setFillColor(fill);
    return r;
}

const sf::Color white = sf::Color::White;
const sf::Color cyan{0, 255, 255, 255};

// Used by the constructor and by resetEndTitle, so both give the same title.
sf::Text makeEndTitle(const sf::Font& font) {
    return makeText(font, "GAME OVER", 100, {255, 0, 0, 255}, {960, 440}, true);
}

}  // namespace

SharedUi::SharedUi(const sf::Font& font)
    : hudBar(makeRect({1920, 100}, {0, 0, 0, 150})),
      dim(makeRect({1920, 1080}, {0, 0, 0, 200})),
      hudHealth(makeText(font, "", 30, white, {20, 10}, false)),
      hudLevel(makeText(font, "", 25, cyan, {20, 50}, false)),
      hudTimer(makeText(font, "", 40, white, {0, 0}, false)),
      hudWeapons(makeText(font, "", 18, white, {1520, 10}, false)),
      hudPassives(makeText(font, "", 18, white, {1720, 10}, false)),
      weaponChoiceTitle(makeText(font, "WYBIERZ BRON STARTOWA", 60, white, {960, 100}, true)),
      pauseTitle(makeText(font, "PAUZA", 80, {255, 255, 0, 255}, {960, 340}, true)),
      pauseHint(makeText(font, L"ESC - Wznów", 30, {0, 255, 0, 255}, {960, 590}, true)),
      pauseRestart(makeText(font, "RESTART GAME", 40, white, {960, 660}, true)),
      pauseMenu(makeText(font, "MENU GLOWNE", 40, white, {960, 730}, true)),
      statistics(makeText(font, "", 25, cyan, {1520, 200}, false)),
      endTitle(makeEndTitle(font)),
      endRestart(makeText(font, "RESTART", 60, white, {960, 640}, true)) {}

// Replaces the whole text, which drops any change to its string, colour, size or place. The font
// is taken from the old title before it is overwritten.
void resetEndTitle(SharedUi& ui) { ui.endTitle = makeEndTitle(ui.endTitle.getFont()); }
