/*
 * Each capture opens its own X connection, raises the window, presents and copies the pixels out;
 * shownSoon repeats that cycle until its predicate accepts.
 */
#include "support/shown_pixels.h"

#include <chrono>

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include "support/x_image.h"

sf::Image shownPixels(const sf::Window& window, const std::function<void()>& present) {
    Display* d = XOpenDisplay(nullptr);
    sf::Image image;
    if (!d) return image;
    XRaiseWindow(d, window.getNativeHandle());
    // Waits until the server has handled the raise, so that present() doesn't draw into a still
    // covered window.
    XSync(d, False);
    present();
    XSync(d, False);
    const sf::Vector2u size = window.getSize();
    XImage* x = XGetImage(d, window.getNativeHandle(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    // A failed read leaves the image empty.
    if (x) {
        image = imageOfXImage(x);
        XDestroyImage(x);
    }
    XCloseDisplay(d);
    return image;
}

bool shownSoon(const sf::Window& window, const std::function<void()>& present,
               const std::function<bool(const sf::Image&)>& seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        // Tried at least once; `seen` must cope with an empty image.
        if (seen(shownPixels(window, present))) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}
