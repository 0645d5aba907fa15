// The starting-weapon screen: ten cards over the still start of the run; a left
// press on a card chooses the run's first weapon and play begins.
#include <SFML/Graphics.hpp>

#include "hud/draw_frame.h"
#include "hud/hud_text.h"
#include "input/input.h"
#include "platform/window.h"
#include "screens/focus.h"
#include "screens/overlay.h"
#include "screens/screen_context.h"
#include "screens/screens.h"
#include "screens/weapon_card.h"

namespace {

constexpr float cardWidth = 300;
constexpr float cardHeight = 100;
constexpr float cardsLeft = 200;
constexpr float cardsTop = 250;
constexpr float cardStepX = 350;
constexpr float cardStepY = 150;
constexpr std::size_t cardsPerRow = 4;
constexpr float outlineNormal = 2;
constexpr float outlineHovered = 4;

// A card taken: only the first choice of a pass counts, so that play begins
// with one weapon however many presses the pass handles.
void chooseWeapon(std::optional<WeaponKind>& chosen, WeaponKind kind) {
    if (!chosen) chosen = kind;
}

// The cards' bounds, in catalogue order: the focus's targets.
std::vector<sf::FloatRect> cardFrames(const std::vector<WeaponCard>& cards) {
    std::vector<sf::FloatRect> frames;
    for (const WeaponCard& card : cards) frames.push_back(card.frame.getGlobalBounds());
    return frames;
}

// One visit of the screen: what it shows and what was chosen.
struct WeaponScreenVisit {
    const ScreenContext& screen;
    std::vector<WeaponCard>& cards;
    bool afterRestart;
    Focus focus{};
    std::optional<WeaponKind> chosen{};
};

// A window event. The screen comes up right after play (a fresh run, or a
// RESTART), so the keys go to the focus as the run's overlays take them
// (navOfPlayKey), noted in navs.
void handleWeaponScreenEvent(WeaponScreenVisit& visit, const sf::Event& event, std::vector<Nav>& navs) {
    const ScreenContext& screen = visit.screen;
    if (event.is<sf::Event::Closed>()) {
        screen.assets.window.close();
    } else if (const auto* key = event.getIf<sf::Event::KeyPressed>()) {
        // After a RESTART the screen runs inside a frame of play and ignores F11;
        // the focus still takes its keys, or a keyboard player could not go on.
        if (!visit.afterRestart && key->scancode == sf::Keyboard::Scan::F11)
            switchDisplayMode(screen.assets, !screen.assets.fullscreen);
        else if (const std::optional<Nav> nav = navOfPlayKey(*key, screen.keys))
            navs.push_back(*nav);
    } else if (const auto* press = event.getIf<sf::Event::MouseButtonPressed>()) {
        if (press->button != sf::Mouse::Button::Left) return;
        for (std::size_t i = 0; i < visit.cards.size(); ++i) {
            if (!visit.cards[i].frame.getGlobalBounds().contains(screen.mouse)) continue;
            takenByMouse(visit.focus, i);
            chooseWeapon(visit.chosen, visit.cards[i].kind);
        }
    }
}

// The outline is measured with its current thickness, so a hovered card keeps
// its thicker edge until the pointer leaves the thicker bounds.
void updateCardHover(WeaponScreenVisit& visit) {
    for (std::size_t i = 0; i < visit.cards.size(); ++i) {
        sf::RectangleShape& frame = visit.cards[i].frame;
        const bool hovered = looksHovered(visit.focus, i, frame.getGlobalBounds(), visit.screen.mouse);
        frame.setOutlineThickness(hovered ? outlineHovered : outlineNormal);
    }
}

// The cards' focus after the pass's events: its keys and pad presses; the
// pad's east button does nothing here, as Escape does nothing.
void focusCards(WeaponScreenVisit& visit, std::vector<Nav> navs) {
    for (const Nav nav : navOfPad(visit.screen.input.padPressed)) navs.push_back(nav);
    if (const auto taken = applyNavs(visit.focus, cardFrames(visit.cards), navs))
        chooseWeapon(visit.chosen, visit.cards[*taken].kind);
}

}  // namespace

std::vector<WeaponCard> buildWeaponCards(const sf::Font& font) {
    std::vector<WeaponCard> cards;
    cards.reserve(weaponCatalogue.size());
    for (std::size_t i = 0; i < weaponCatalogue.size(); ++i) {
        const WeaponDef& def = weaponCatalogue[i];
        const float x = cardsLeft + cardStepX * static_cast<float>(i % cardsPerRow);
        const float y = cardsTop + cardStepY * static_cast<float>(i / cardsPerRow);

        sf::RectangleShape frame({cardWidth, cardHeight});
        frame.setFillColor({50, 50, 50, 255});
        frame.setOutlineColor(def.colour);
        frame.setOutlineThickness(outlineNormal);
        frame.setPosition({x, y});

        const std::string name = def.name;
        sf::Text text(font, sf::String::fromUtf8(name.begin(), name.end()), 24);
        text.setFillColor(def.colour);
        centerText(text, x + cardWidth / 2, y + cardHeight / 2);

        cards.push_back({frame, text, def.kind});
    }
    return cards;
}

void drawWeaponScreen(const ScreenContext& screen, const RunScene& behind, const std::vector<WeaponCard>& cards) {
    sf::RenderWindow& window = screen.assets.window;
    window.clear({20, 20, 20, 255});
    drawWorldBehindCards(behind);
    drawOverlay(screen, {&screen.ui->weaponChoiceTitle});
    for (const WeaponCard& card : cards) {
        window.draw(card.frame);
        window.draw(card.name);
    }
}

std::optional<WeaponKind> chooseStartingWeapon(const ScreenContext& screen, std::vector<WeaponCard>& cards,
                                               const RunScene& behind, bool afterRestart) {
    sf::RenderWindow& window = screen.assets.window;
    WeaponScreenVisit visit{screen, cards, afterRestart};
    while (window.isOpen() && !visit.chosen) {
        startScreenPass(screen);
        followMouse(visit.focus, cardFrames(cards), screen.mouse);
        std::vector<Nav> navs;
        while (const auto event = nextEvent(screen.input, window)) handleWeaponScreenEvent(visit, *event, navs);
        if (window.isOpen()) focusCards(visit, std::move(navs));
        updateCardHover(visit);
        if (!drawsThisPass(screen)) continue;
        drawWeaponScreen(screen, behind, cards);
        presentFrame(window);
    }
    return visit.chosen;
}
