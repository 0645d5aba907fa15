#include "hud/world_pictures.h"

#include "app/assets.h"
#include "enemies/enemy.h"
#include "enemies/orb.h"
#include "enemies/portal.h"
#include "weapons/attack.h"

namespace {

// Texture, colour and rotation as a new sprite on the texture has them.
void start(sf::Sprite& picture, const sf::Texture& t) {
    picture.setTexture(t);
    picture.setColor(sf::Color::White);
    picture.setRotation(sf::Angle::Zero);
}

// Frame `frame` of a sheet of square frames in one row.
sf::IntRect squareFrame(int size, int frame) { return sf::IntRect({size * frame, 0}, {size, size}); }

void place(sf::Sprite& picture, sf::Vector2f origin, sf::Vector2f position, sf::Vector2f scale) {
    picture.setOrigin(origin);
    picture.setPosition(position);
    picture.setScale(scale);
}

}  // namespace

void dressEnemy(sf::Sprite& picture, const AssetCatalogue& assets, const Enemy& e, float playerX) {
    const EnemyKindDef& def = enemyKind(e.kind);
    start(picture, texture(assets, def.sheet));
    picture.setTextureRect(sf::IntRect({def.frameSize.x * e.frame, 0}, def.frameSize));
    const float s = def.scale;
    const bool rightOfPlayer = e.position.x > playerX;
    place(picture, def.origin, e.position, {(rightOfPlayer != isBoss(e)) ? -s : s, s});
}

void dressOrb(sf::Sprite& picture, const AssetCatalogue& assets, const ExperienceOrb& orb) {
    const sf::Texture& sheet = texture(assets, orb.isMagnet ? TextureId::Magnet : TextureId::ExpOrb);
    start(picture, sheet);
    picture.setTextureRect(orb.isMagnet ? sf::IntRect({0, 0}, sf::Vector2i(sheet.getSize()))
                                        : squareFrame(orbFrameSize, orb.frame));
    if (orb.fromBoss) picture.setColor(sf::Color::Red);
    place(picture, sf::Vector2f(picture.getTextureRect().size) * 0.5f, orb.position, {orbScale, orbScale});
}

void dressPortal(sf::Sprite& picture, const AssetCatalogue& assets, const Portal& portal) {
    start(picture, texture(assets, TextureId::Portal));
    picture.setTextureRect(squareFrame(portalFrameSize, portal.frame));
    place(picture, {20, 30}, portal.position, {5, 5});
}

void dressStrike(sf::Sprite& picture, const AssetCatalogue& assets, const LightningStrike& strike) {
    start(picture, texture(assets, TextureId::Lightning));
    picture.setTextureRect(squareFrame(lightningFrameSize, strike.frame));
    place(picture, {16, 56}, strike.position, {4, 4});
}

void dressSlash(sf::Sprite& picture, const AssetCatalogue& assets, const SlashEffect& slash) {
    start(picture, texture(assets, TextureId::Scarf));
    picture.setTextureRect(squareFrame(slashFrameSize, slash.frame));
    place(picture, {slashFrameSize / 2.f, slashFrameSize / 2.f}, slash.position, slashScale(slash));
}
