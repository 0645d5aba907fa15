// Key bindings and the character's movement along the field.
#pragma once

#include "player/player.h"

struct Game;
struct Input;

// Write the default bindings into all twelve slots.
void resetKeyBindings(KeyBindings& keys);
// An action is held when one of its slots holds a scancode that is held now.
bool isActionHeld(const KeyBindings& keys, const Input& input, KeyAction action);
// One movement step: keys to velocity and facing, jump, gravity, edges, ground.
void updatePlayerMovement(Game& game, float dt);
// Put the player at a position.
void placePlayer(Player& player, sf::Vector2f position);
