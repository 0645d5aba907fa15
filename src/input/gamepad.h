// Gamepads: what the game reads of the first connected pad, as a few held
// controls. The raw buttons and axes of the common pads are mapped by one table.
#pragma once

#include <array>
#include <cstdint>

// The pad's controls the game uses, one bit each of PadState.
enum class PadControl : std::uint16_t {
    Connected,
    South,  // jump; activates the focused button
    East,   // does what Escape does on the screen
    West,   // held: run
    Start,  // pauses and resumes a run
    Up,     // left stick or D-pad
    Down,
    Left,
    Right,
    Trigger,  // the right trigger held: run
};
inline constexpr int padControlCount = 10;

using PadState = std::uint16_t;

constexpr PadState padBit(PadControl c) { return static_cast<PadState>(1u << static_cast<unsigned>(c)); }
constexpr bool padHeld(PadState state, PadControl c) { return (state & padBit(c)) != 0; }

// Which raw button numbers a family of pads gives its face buttons and Start,
// as the joystick driver numbers them.
struct PadLayout {
    unsigned vendorId;  // USB vendor; 0: every pad not listed
    const char* family;
    unsigned south, east, west, start;
};

// Xbox pads (and the pads that copy them, the default) number the face
// buttons bottom, right, left, top; PlayStation and Nintendo pads bottom,
// right, top, left, and Start after the two pairs of shoulder buttons.
inline constexpr std::array<PadLayout, 4> padLayouts{{
    {0x045E, "Microsoft Xbox", 0, 1, 2, 7},
    {0x054C, "Sony PlayStation", 0, 1, 3, 9},
    {0x057E, "Nintendo Switch Pro", 0, 1, 3, 9},
    {0, "other (Xbox layout)", 0, 1, 2, 7},
}};

inline constexpr float stickDeadZone = 30;  // of 100: the stick counts past it
inline constexpr float triggerPressed = 50; // of -100 (released) .. 100 (fully pressed)

// One pad as the joystick library reports it: axes from -100 to 100.
struct RawPad {
    bool connected = false;
    unsigned vendorId = 0;
    std::array<bool, 32> buttons{};
    float stickX = 0, stickY = 0;  // the left stick; y grows downwards
    float povX = 0, povY = 0;      // the D-pad; y grows downwards
    float trigger = -100;          // the right trigger
};

// The layout for a vendor: its row of padLayouts, else the last one.
const PadLayout& padLayoutOf(unsigned vendorId);
// The controls held on a raw pad (nothing when it is not connected).
PadState padStateOf(const RawPad& pad);
// The first connected pad, read from the joystick library.
RawPad readJoystick();
