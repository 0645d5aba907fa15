// The starting-weapon screen: ten cards over the still start of the run; a left
// press on a card chooses the run's first weapon and play begins.
#include <SFML/Graphics.hpp>

#include "app/run_lifecycle.h"
#include "app/pass.h"
#include "app/game.h"
#include "input/input.h"
#include "platform/window.h"
#include "hud/hud_text.h"
#include "hud/draw_frame.h"
#include "screens/focus.h"
#include "screens/overlay.h"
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

// A press on a card: only the first choice of a pass counts. After a RESTART the
// owned list is not emptied, so a second press handled in the same pass would
// otherwise append the weapon again.
void chooseWeapon(Game& game, WeaponKind kind, bool afterRestart) {
    if (game.world.runActive) return;
    if (!afterRestart) game.world.ownedWeapons.clear();
    beginPlay(game, kind);
}

// The cards' bounds, in catalogue order: the focus's targets.
std::vector<sf::FloatRect> cardFrames(const Game& game) {
    std::vector<sf::FloatRect> frames;
    for (const WeaponCard& card : game.weaponCards) frames.push_back(card.frame.getGlobalBounds());
    return frames;
}

// A window event. The screen comes up right after play (a fresh run, or a
// RESTART), so the keys go to the focus as the run's overlays take them
// (navOfPlayKey), noted in navs.
void handleWeaponScreenEvent(Game& game, Focus& focus, const sf::Event& event, bool afterRestart,
                             std::vector<Nav>& navs) {
    if (event.is<sf::Event::Closed>()) {
        game.assets.window.close();
    } else if (const auto* key = event.getIf<sf::Event::KeyPressed>()) {
        // After a RESTART the screen runs inside a frame of play and ignores F11;
        // the focus still takes its keys, or a keyboard player could not go on.
        if (!afterRestart && key->scancode == sf::Keyboard::Scan::F11)
            switchDisplayMode(game.assets, !game.assets.fullscreen);
        else if (const std::optional<Nav> nav = navOfPlayKey(*key, game.keys))
            navs.push_back(*nav);
    } else if (const auto* press = event.getIf<sf::Event::MouseButtonPressed>()) {
        if (press->button != sf::Mouse::Button::Left) return;
        for (std::size_t i = 0; i < game.weaponCards.size(); ++i) {
            if (!game.weaponCards[i].frame.getGlobalBounds().contains(game.mousePosition)) continue;
            takenByMouse(focus, i);
            chooseWeapon(game, game.weaponCards[i].kind, afterRestart);
        }
    }
}

// The outline is measured with its current thickness, so a hovered card keeps
// its thicker edge until the pointer leaves the thicker bounds.
void updateCardHover(Game& game, const Focus& focus) {
    for (std::size_t i = 0; i < game.weaponCards.size(); ++i) {
        sf::RectangleShape& frame = game.weaponCards[i].frame;
        const bool hovered = looksHovered(focus, i, frame.getGlobalBounds(), game.mousePosition);
        frame.setOutlineThickness(hovered ? outlineHovered : outlineNormal);
    }
}

// The cards' focus after the pass's events: its keys and pad presses; the
// pad's east button does nothing here, as Escape does nothing.
void focusCards(Game& game, Focus& focus, std::vector<Nav> navs, bool afterRestart) {
    for (const Nav nav : navOfPad(game.input.padPressed)) navs.push_back(nav);
    if (const auto chosen = applyNavs(focus, cardFrames(game), navs))
        chooseWeapon(game, game.weaponCards[*chosen].kind, afterRestart);
}

}  // namespace

void buildWeaponCards(Game& game) {
    game.weaponCards.clear();
    game.weaponCards.reserve(weaponCatalogue.size());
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
        sf::Text text(game.assets.font, sf::String::fromUtf8(name.begin(), name.end()), 24);
        text.setFillColor(def.colour);
        centerText(text, x + cardWidth / 2, y + cardHeight / 2);

        game.weaponCards.push_back({frame, text, def.kind});
    }
}

void drawWeaponScreen(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    window.clear({20, 20, 20, 255});
    drawWorldBehindCards(runScene(game));
    drawOverlay(game, {&game.ui->weaponChoiceTitle});
    for (const WeaponCard& card : game.weaponCards) {
        window.draw(card.frame);
        window.draw(card.name);
    }
}

void chooseStartingWeapon(Game& game, bool afterRestart) {
    sf::RenderWindow& window = game.assets.window;
    Focus focus;
    while (window.isOpen() && !game.world.runActive) {
        beginPass(game);
        followMouse(focus, cardFrames(game), game.mousePosition);
        std::vector<Nav> navs;
        while (const auto event = nextEvent(game.input, window))
            handleWeaponScreenEvent(game, focus, *event, afterRestart, navs);
        if (window.isOpen()) focusCards(game, focus, std::move(navs), afterRestart);
        updateCardHover(game, focus);
        if (game.headless || !window.isOpen()) continue;
        drawWeaponScreen(game);
        presentFrame(window);
    }
}
