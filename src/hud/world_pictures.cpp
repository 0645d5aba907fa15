/*
 * Translates world records into ready-to-draw sprites and circles without changing the records.
 * Sprites first go through start, which clears what the last record left, then get their frame
 * rectangle, and finally place sets origin, position and scale. Circles go through placeCircle and
 * then get a texture or a plain colour. Sprites and circles only refer to their textures, so the
 * assets and sheets must stay alive until drawing is done.
 */
#include "hud/world_pictures.h"

#include "assets/assets.h"
#include "world/attack.h"
#include "world/enemy.h"
#include "world/orb.h"
#include "world/player.h"
#include "world/portal.h"
#include "enemies/enemy_kinds.h"

namespace {

// Texture, colour and rotation as a new sprite on the texture has them.
void start(sf::Sprite& picture, const sf::Texture& t) {
    // The texture rectangle is not reset here, so each caller must set its own afterwards or a
    // reused sprite would show the previous record's frame.
    picture.setTexture(t);
    picture.setColor(sf::Color::White);
    picture.setRotation(sf::Angle::Zero);
}

// Frame `frame` of a sheet of square frames in one row.
sf::IntRect squareFrame(int size, int frame) { return sf::IntRect({size * frame, 0}, {size, size}); }

void place(sf::Sprite& picture, sf::Vector2f origin, sf::Vector2f position, sf::Vector2f scale) {
    // The origin is in unscaled frame pixels; it is the point that lands on `position` and about
    // which scaling and mirroring happen.
    picture.setOrigin(origin);
    picture.setPosition(position);
    picture.setScale(scale);
}

// The picture of each circle kind of attack.
TextureId attackPicture(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::Beer: return TextureId::Beer;
        case WeaponKind::Pencil: return TextureId::Pencil;
        case WeaponKind::Chair: return TextureId::Chair;
        case WeaponKind::Banana: return TextureId::Banana;
        case WeaponKind::Textbook: return TextureId::Textbook;
        case WeaponKind::SteelShards: return TextureId::Steel;
        default: break;
    }
    // Any kind without a case above is shown as the flask, including one added later.
    return TextureId::Flask;
}

// The circle's size, place, turn and scale. Drawing only: SFML turns the
// picture with the C library's sine and cosine, while the hit area's box is
// the world's own (placedBounds), so a last-place difference moves a pixel of
// the picture at most and never the world.
void placeCircle(sf::CircleShape& circle, float radius, sf::Vector2f position, sf::Angle rotation, sf::Vector2f scale) {
    circle.setRadius(radius);
    // Changing the radius does not move the origin, so it is set again each time to keep
    // `position` at the circle's centre.
    circle.setOrigin({radius, radius});
    circle.setPosition(position);
    circle.setRotation(rotation);
    circle.setScale(scale);
}

}  // namespace

void dressEnemy(sf::Sprite& picture, const AssetCatalogue& assets, const Enemy& e, float playerX) {
    const EnemyKindDef& def = enemyKind(e.kind);
    start(picture, texture(assets, def.sheet));
    // Frames lie side by side but need not be square: with a width of 64, frame 3 starts at x =
    // 192.
    picture.setTextureRect(sf::IntRect({def.frameSize.x * e.frame, 0}, def.frameSize));
    const float s = def.scale;
    // An enemy exactly level with the player counts as not right of it.
    const bool rightOfPlayer = e.position.x > playerX;
    // The != acts as an exclusive or: an ordinary enemy on the right gives true != false and is
    // mirrored, a boss there gives true != true and is not. The negative x scale flips the picture
    // about its origin, so the enemy stays in place.
    place(picture, def.origin, e.position, {(rightOfPlayer != isBoss(e)) ? -s : s, s});
}

void dressOrb(sf::Sprite& picture, const AssetCatalogue& assets, const ExperienceOrb& orb) {
    const sf::Texture& sheet = texture(assets, orb.isMagnet ? TextureId::Magnet : TextureId::ExpOrb);
    start(picture, sheet);
    picture.setTextureRect(orb.isMagnet ? sf::IntRect({0, 0}, sf::Vector2i(sheet.getSize()))
                                        : squareFrame(orbFrameSize, orb.frame));
    // Needs no undoing: start sets white again for the next orb.
    if (orb.fromBoss) picture.setColor(sf::Color::Red);
    // The origin is half of the rectangle just set, so this must follow setTextureRect; it suits
    // both the orb frame and the magnet's own size.
    place(picture, sf::Vector2f(picture.getTextureRect().size) * 0.5f, orb.position, {orbScale, orbScale});
}

void dressPortal(sf::Sprite& picture, const AssetCatalogue& assets, const Portal& portal) {
    start(picture, texture(assets, TextureId::Portal));
    picture.setTextureRect(squareFrame(portalFrameSize, portal.frame));
    // At scale 5 the origin (20, 30) puts the frame's top left corner 100 units left of the
    // portal's position and 150 above it.
    place(picture, {20, 30}, portal.position, {5, 5});
}

void dressStrike(sf::Sprite& picture, const AssetCatalogue& assets, const LightningStrike& strike) {
    start(picture, texture(assets, TextureId::Lightning));
    picture.setTextureRect(squareFrame(lightningFrameSize, strike.frame));
    // At scale 4 the frame's top edge lies 56 * 4 = 224 units above the strike's position, so most
    // of that reach is upwards.
    place(picture, {16, 56}, strike.position, {4, 4});
}

void dressSlash(sf::Sprite& picture, const AssetCatalogue& assets, const SlashEffect& slash) {
    start(picture, texture(assets, TextureId::Scarf));
    picture.setTextureRect(squareFrame(slashFrameSize, slash.frame));
    place(picture, {slashFrameSize / 2.f, slashFrameSize / 2.f}, slash.position, slashScale(slash));
}

void dressAttack(sf::CircleShape& circle, const AssetCatalogue& assets, const Attack& attack) {
    placeCircle(circle, attack.radius, attack.position, attack.rotation, attack.scale);
    // `true` resets the texture rectangle to the whole new picture; a reused circle would
    // otherwise keep the one from a picture of another size.
    circle.setTexture(&texture(assets, attackPicture(attack.kind)), true);
    circle.setFillColor(sf::Color::White);
}

void dressArea(sf::CircleShape& circle, const AreaEffect& area) {
    placeCircle(circle, area.radius, area.position, sf::Angle::Zero, {1, 1});
    // Drops the picture a reused circle may still carry, so that only the fill colour shows.
    circle.setTexture(nullptr);
    // Every kind other than Stench gets the blue; alpha 100 of 255 lets the field show through.
    circle.setFillColor(area.kind == WeaponKind::Stench ? sf::Color{0, 150, 0, 100} : sf::Color{0, 0, 255, 100});
}

void dressPlayer(sf::Sprite& picture, const std::array<sf::Texture, playerSheetCount>& sheets, const Player& p) {
    // The record picks the sheet, and shownFrame picks the frame within it.
    start(picture, sheets[index(p.sheet)]);
    picture.setTextureRect(squareFrame(playerFrameSize, p.shownFrame));
    place(picture, {64, 64}, p.position, p.pictureScale);
}
