// The pictures of the world's plain records, made when drawing: the texture
// by the record's kind, the frame rectangle from its frame index, the
// mirroring from its facing. Each dresses a sprite or shape from scratch
// (every property that the picture shows is set), so one object can be
// reused for any number of records.
#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>

#include "assets/asset_tables.h"

struct AreaEffect;
struct AssetCatalogue;
struct Player;
struct Attack;
struct Enemy;
struct ExperienceOrb;
struct LightningStrike;
struct Portal;
struct SlashEffect;

// The shown frame of the player's current sheet, centred on its position at its picture's scale.
void dressPlayer(sf::Sprite& picture, const std::array<sf::Texture, playerSheetCount>& sheets, const Player& player);
// On the kind's sheet at its frame and position, facing the player: ordinary
// sheets face right and are mirrored when the enemy stands right of the
// player, the boss's sheet faces left and is mirrored otherwise.
void dressEnemy(sf::Sprite& picture, const AssetCatalogue& assets, const Enemy& enemy, float playerX);
// Its frame of the orb sheet (a magnet: the whole magnet picture), centred on
// its position at scale 1.5, the boss's orb tinted red.
void dressOrb(sf::Sprite& picture, const AssetCatalogue& assets, const ExperienceOrb& orb);
void dressPortal(sf::Sprite& picture, const AssetCatalogue& assets, const Portal& portal);
void dressStrike(sf::Sprite& picture, const AssetCatalogue& assets, const LightningStrike& strike);
void dressSlash(sf::Sprite& picture, const AssetCatalogue& assets, const SlashEffect& slash);
// A flying record of a circle kind: its circle with its kind's whole picture
// as the texture, turned and scaled as the record is.
void dressAttack(sf::CircleShape& circle, const AssetCatalogue& assets, const Attack& attack);
// The aura green, a puddle blue, both see-through, without a texture.
void dressArea(sf::CircleShape& circle, const AreaEffect& area);
