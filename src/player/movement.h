// Key bindings and the character's movement along the field.
#pragma once

#include "app/gamepad.h"
#include "player/player.h"

struct Game;
struct Input;

// Write the default bindings into all twelve slots.
void resetKeyBindings(KeyBindings& keys);
// An action is held when one of its slots holds a scancode that is held now,
// or when the pad holds its control (isPadActionHeld).
bool isActionHeld(const KeyBindings& keys, const Input& input, KeyAction action);
// The pad beside the keys: the south button jumps, the left stick or the
// D-pad walks, the west button or the right trigger runs.
bool isPadActionHeld(PadState pad, KeyAction action);
// One movement step: keys to velocity and facing, jump, gravity, edges, ground.
void updatePlayerMovement(Game& game, float dt);
// Put the player at a position.
void placePlayer(Player& player, sf::Vector2f position);
