// Saves the X screen named by DISPLAY as a PNG: bralt_xshot out.png
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <SFML/Graphics/Image.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const auto w = static_cast<unsigned>(attributes.width);
    const auto h = static_cast<unsigned>(attributes.height);
    // ZPixmap with AllPlanes delivers complete pixel values, which XGetPixel can then return
    // whatever the byte order of the image.
    XImage* shot = XGetImage(display, root, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!shot) {
        std::fprintf(stderr, "cannot read the screen\n");
        return 1;
    }
    sf::Image image({w, h});
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            // Reads the pixel as 8 bits each of red, green and blue from the top down: 0x3366CC
            // becomes 51, 102, 204. A screen with another pixel layout would come out in wrong
            // colours.
            const unsigned long p = XGetPixel(shot, static_cast<int>(x), static_cast<int>(y));
            image.setPixel({x, y}, sf::Color(static_cast<std::uint8_t>((p >> 16) & 0xff),
                                             static_cast<std::uint8_t>((p >> 8) & 0xff),
                                             static_cast<std::uint8_t>(p & 0xff)));
        }
    // The pixels are already copied into the SFML image, so the X resources can go before saving.
    XDestroyImage(shot);
    XCloseDisplay(display);
    // A failed save shows in the exit status, so a calling script can notice it.
    return image.saveToFile(argv[1]) ? 0 : 1;
}
