// The picture the frame draws for a record of the world, as a sprite to look at.
#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include "app/game.h"
#include "hud/world_pictures.h"

// A sprite of the world's texture, dressed by `dress` for `record`.
template <typename Record>
sf::Sprite dressedPicture(const Game& g, const Record& record,
                          void (*dress)(sf::Sprite&, const AssetCatalogue&, const Record&)) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dress(s, g.assets, record);
    return s;
}

inline sf::Sprite pictureOf(const Game& g, const ExperienceOrb& orb) { return dressedPicture(g, orb, dressOrb); }
inline sf::Sprite pictureOf(const Game& g, const Portal& portal) { return dressedPicture(g, portal, dressPortal); }
inline sf::Sprite pictureOf(const Game& g, const LightningStrike& strike) {
    return dressedPicture(g, strike, dressStrike);
}
inline sf::Sprite pictureOf(const Game& g, const SlashEffect& slash) { return dressedPicture(g, slash, dressSlash); }
// Facing the player of the game's run.
inline sf::Sprite pictureOf(const Game& g, const Enemy& enemy) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dressEnemy(s, g.assets, enemy, g.world.player.position.x);
    return s;
}
inline sf::CircleShape pictureOf(const Game& g, const Attack& attack) {
    sf::CircleShape c(0.f, 30);
    dressAttack(c, g.assets, attack);
    return c;
}
inline sf::CircleShape pictureOf(const Game&, const AreaEffect& area) {
    sf::CircleShape c(0.f, 30);
    dressArea(c, area);
    return c;
}
inline sf::Sprite pictureOf(const Game& g, const Player& player) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dressPlayer(s, g.pictures.playerSheets, player);
    return s;
}
