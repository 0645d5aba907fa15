// The character of a run and the process-wide key bindings.
#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <cstdint>

#include "app/no_texture.h"

// Movement constants.
inline constexpr float groundTop = 1010;        // top edge of the ground strip
inline constexpr float playerStartY = 981;
inline constexpr float runFactor = 1.7f;
inline constexpr float jumpVelocity = -1100;
inline constexpr float gravity = 2500;
inline constexpr float sideMargin = 30;
inline constexpr float standingHeight = 30;

struct Player {
    sf::Sprite sprite{noTexture()};   // texture = current sheet; origin (64, 64)
    sf::CircleShape hitbox{15.f, 30}; // never drawn; its position is the player's position
    sf::Vector2f velocity;            // pixels per second
    int facing = 1;                   // +1 right, -1 left
    bool onGround = false;
    bool isTurning = false;
    bool isStopping = false;
    bool isHurt = false;
    bool isDead = false;
    int animFrame = 0;
    float animTimer = 0;              // seconds since the current frame began
    float hp = 10;
};

enum class KeyAction { ActionJump, ActionLeft, ActionRun, ActionRight };
inline constexpr int keySlots = 3;
inline constexpr std::int32_t unboundKey = -1;

// Three scancode slots (SFML 3 Keyboard::Scancode numbers) for each action, in
// KeyAction order; -1 is unbound. Duplicates are allowed.
struct KeyBindings {
    std::array<std::array<std::int32_t, keySlots>, 4> slots{};
};

inline std::int32_t& keySlot(KeyBindings& k, KeyAction a, int slot) { return k.slots[static_cast<int>(a)][slot]; }
inline std::int32_t keySlot(const KeyBindings& k, KeyAction a, int slot) { return k.slots[static_cast<int>(a)][slot]; }
