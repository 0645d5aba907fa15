// The picture the frame draws for a record of the world, as a sprite to look at.
#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include "app/game.h"
#include "hud/world_pictures.h"

inline sf::Sprite pictureOf(const Game& g, const ExperienceOrb& orb) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dressOrb(s, g.assets, orb);
    return s;
}
inline sf::Sprite pictureOf(const Game& g, const Portal& portal) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dressPortal(s, g.assets, portal);
    return s;
}
inline sf::Sprite pictureOf(const Game& g, const LightningStrike& strike) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dressStrike(s, g.assets, strike);
    return s;
}
inline sf::Sprite pictureOf(const Game& g, const SlashEffect& slash) {
    sf::Sprite s(g.assets.worldBackground.getTexture());
    dressSlash(s, g.assets, slash);
    return s;
}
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
