#include "hud/world_pictures.h"

#include "app/assets.h"
#include "enemies/enemy.h"

namespace {

// Texture, colour and rotation as a new sprite on the texture has them.
void start(sf::Sprite& picture, const sf::Texture& t) {
    picture.setTexture(t);
    picture.setColor(sf::Color::White);
    picture.setRotation(sf::Angle::Zero);
}

}  // namespace

void dressEnemy(sf::Sprite& picture, const AssetCatalogue& assets, const Enemy& e, float playerX) {
    const EnemyKindDef& def = enemyKind(e.kind);
    start(picture, texture(assets, def.sheet));
    picture.setTextureRect(sf::IntRect({def.frameSize.x * e.frame, 0}, def.frameSize));
    picture.setOrigin(def.origin);
    picture.setPosition(e.position);
    const float s = def.scale;
    const bool rightOfPlayer = e.position.x > playerX;
    picture.setScale({(rightOfPlayer != isBoss(e)) ? -s : s, s});
}
