/*
 * Reads the first connected joystick into a raw record and turns such a record into a set of
 * control bits. Only readJoystick touches the hardware; padStateOf depends on its argument and the
 * layout table alone, so it can be run on made-up records.
 */
#include "input/gamepad.h"

#include <SFML/Window/Joystick.hpp>

const PadLayout& padLayoutOf(unsigned vendorId) {
    for (const PadLayout& layout : padLayouts)
        if (layout.vendorId == vendorId) return layout;
    // An unknown vendor gets the last layout, so the table must not be empty and its last entry
    // serves as the fallback.
    return padLayouts.back();
}

PadState padStateOf(const RawPad& pad) {
    if (!pad.connected) return 0;
    const PadLayout& layout = padLayoutOf(pad.vendorId);
    // A button number beyond the array reads as released.
    const auto button = [&](unsigned n) { return n < pad.buttons.size() && pad.buttons[n]; };
    PadState s = padBit(PadControl::Connected);
    // Bits are only ever added, so a stick held left and a pad pressed right set both Left and
    // Right.
    const auto set = [&s](PadControl c, bool held) {
        if (held) s |= padBit(c);
    };
    set(PadControl::South, button(layout.south));
    set(PadControl::East, button(layout.east));
    set(PadControl::West, button(layout.west));
    set(PadControl::Start, button(layout.start));
    set(PadControl::Left, pad.stickX < -stickDeadZone || pad.povX < -stickDeadZone);
    set(PadControl::Right, pad.stickX > stickDeadZone || pad.povX > stickDeadZone);
    set(PadControl::Up, pad.stickY < -stickDeadZone || pad.povY < -stickDeadZone);
    set(PadControl::Down, pad.stickY > stickDeadZone || pad.povY > stickDeadZone);
    set(PadControl::Trigger, pad.trigger > triggerPressed);
    return s;
}

RawPad readJoystick() {
    RawPad pad;
    for (unsigned id = 0; id < sf::Joystick::Count; ++id) {
        if (!sf::Joystick::isConnected(id)) continue;
        using Axis = sf::Joystick::Axis;
        // An axis the device lacks reads as its resting value.
        const auto axis = [id](Axis a, float rest) {
            return sf::Joystick::hasAxis(id, a) ? sf::Joystick::getAxisPosition(id, a) : rest;
        };
        pad.connected = true;
        pad.vendorId = sf::Joystick::getIdentification(id).vendorId;
        const unsigned buttons = sf::Joystick::getButtonCount(id);
        for (unsigned b = 0; b < buttons && b < pad.buttons.size(); ++b) pad.buttons[b] = sf::Joystick::isButtonPressed(id, b);
        pad.stickX = axis(Axis::X, 0);
        pad.stickY = axis(Axis::Y, 0);
        pad.povX = axis(Axis::PovX, 0);
        pad.povY = axis(Axis::PovY, 0);
        // SFML axes run from -100 to 100 and this one rests at -100; a fallback of 0 would look
        // half pulled.
        pad.trigger = axis(Axis::R, -100);
        // Further joysticks are ignored, even when the first one is idle.
        break;
    }
    return pad;
}
