#include "support/shown_pixels.h"

#include <chrono>

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

sf::Image shownPixels(const sf::Window& window, const std::function<void()>& present) {
    Display* d = XOpenDisplay(nullptr);
    sf::Image image;
    if (!d) return image;
    XRaiseWindow(d, window.getNativeHandle());
    XSync(d, False);
    present();
    XSync(d, False);
    const sf::Vector2u size = window.getSize();
    XImage* x = XGetImage(d, window.getNativeHandle(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    if (x) {
        image.resize(size);
        for (unsigned y = 0; y < size.y; ++y)
            for (unsigned i = 0; i < size.x; ++i) {
                const unsigned long p = XGetPixel(x, static_cast<int>(i), static_cast<int>(y));
                image.setPixel({i, y}, sf::Color(static_cast<std::uint8_t>((p >> 16) & 0xff),
                                                 static_cast<std::uint8_t>((p >> 8) & 0xff),
                                                 static_cast<std::uint8_t>(p & 0xff)));
            }
        XDestroyImage(x);
    }
    XCloseDisplay(d);
    return image;
}

bool shownSoon(const sf::Window& window, const std::function<void()>& present,
               const std::function<bool(const sf::Image&)>& seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        if (seen(shownPixels(window, present))) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}
