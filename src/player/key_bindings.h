// The process-wide key bindings: up to three keys for each movement action.
#pragma once

#include <array>
#include <cstdint>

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
