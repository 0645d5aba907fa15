// Pixels read back from the X server as an image: the test displays are 24-bit
// TrueColor, red, green and blue from the high byte down.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <cstdint>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Every pixel of `shot`, opaque.
inline sf::Image imageOfXImage(XImage* shot) {
    const auto width = static_cast<unsigned>(shot->width), height = static_cast<unsigned>(shot->height);
    sf::Image image({width, height});
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(shot, static_cast<int>(x), static_cast<int>(y));
            image.setPixel({x, y}, sf::Color(static_cast<std::uint8_t>((p >> 16) & 0xff),
                                             static_cast<std::uint8_t>((p >> 8) & 0xff),
                                             static_cast<std::uint8_t>(p & 0xff)));
        }
    return image;
}
