/*
 * Converts between the fixed screen space and the real window in both directions. fittedArea does
 * the arithmetic, and the views, the mouse mapping, the bars and the window copy all take their
 * rectangle from it, so what is drawn and what is clicked agree. Nothing is cached: each call
 * works from the window size it is given or reads.
 */
#include "hud/screen_fit.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <cmath>

sf::IntRect fittedArea(sf::Vector2u windowSize) {
    // Signed 64-bit values keep the products below from overflowing and let differences go
    // negative.
    const auto w = static_cast<long long>(windowSize.x), h = static_cast<long long>(windowSize.y);
    // Wider than 16:9: the full height and bars left and right; else the full width.
    const bool wide = w * screenSize.y > h * screenSize.x;
    // A 2560 x 1080 window is wide: the fitted width is 1080 * 1920 / 1080 = 1920, and the left
    // bar is (2560 - 1920) / 2 = 320 pixels.
    const long long fitW = wide ? h * screenSize.x / screenSize.y : w;
    // For 1000 x 1000 this is 1000 * 1080 / 1920 = 562, rounded down, with the area starting at y
    // = 219.
    const long long fitH = wide ? h : w * screenSize.y / screenSize.x;
    return sf::IntRect({static_cast<int>((w - fitW) / 2), static_cast<int>((h - fitH) / 2)},
                       {static_cast<int>(fitW), static_cast<int>(fitH)});
}

sf::View fittedView(sf::Vector2u windowSize, sf::Vector2f centre) {
    sf::View view(centre, {static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)});
    // A window without width or height would mean dividing by zero below; the view then keeps its
    // default full viewport.
    if (windowSize.x == 0 || windowSize.y == 0) return view;
    const sf::IntRect area = fittedArea(windowSize);
    const float w = static_cast<float>(windowSize.x), h = static_cast<float>(windowSize.y);
    // SFML rounds the viewport back to the same whole pixels.
    view.setViewport(sf::FloatRect({static_cast<float>(area.position.x) / w, static_cast<float>(area.position.y) / h},
                                   {static_cast<float>(area.size.x) / w, static_cast<float>(area.size.y) / h}));
    return view;
}

sf::View screenView(const sf::RenderWindow& window) {
    return fittedView(window.getSize(), {screenSize.x / 2.f, screenSize.y / 2.f});
}

void fitScreen(sf::RenderWindow& window) { window.setView(screenView(window)); }

sf::Vector2i windowToScreen(sf::Vector2i pixel, sf::Vector2u windowSize) {
    const sf::IntRect area = fittedArea(windowSize);
    // A tiny window can round to an empty area (1 x 1 gives height 0), and the division below
    // needs a size above zero.
    if (area.size.x <= 0 || area.size.y <= 0) return pixel;
    // Whole numbers until the one division, so that a window of 1920 x 1080 maps every pixel onto itself.
    const auto along = [](int p, int start, int size, unsigned screen) {
        const double scaled = static_cast<double>(static_cast<long long>(p - start) * screen) / size;
        // Floor, not truncation: in a 4000 x 2160 window the area starts at 80, so pixel 79 gives
        // -0.5 and must become -1. Truncating would give 0 and count the bar as part of the
        // screen.
        return static_cast<int>(std::floor(scaled));
    };
    return {along(pixel.x, area.position.x, area.size.x, screenSize.x),
            along(pixel.y, area.position.y, area.size.y, screenSize.y)};
}

void presentFrame(sf::RenderWindow& window) {
    const sf::Vector2u size = window.getSize();
    const sf::IntRect area = fittedArea(size);
    if (area.size.x != static_cast<int>(size.x) || area.size.y != static_cast<int>(size.y)) {
        // Kept so that the caller's view is back in force after the bars are drawn.
        const sf::View drawn = window.getView();
        const sf::Vector2f full(size);
        // One unit per window pixel over the full window; the fitted view could not reach the
        // bars.
        window.setView(sf::View(sf::FloatRect({0, 0}, full)));
        const sf::Vector2f start(area.position), end(area.position + area.size);
        // Left or top bar, then right or bottom bar; one pair is empty.
        sf::RectangleShape bar;
        bar.setFillColor(sf::Color::Black);
        // Equal heights mean the bars stand left and right; otherwise they lie above and below.
        const bool sideBars = area.size.y == static_cast<int>(size.y);
        bar.setSize(sideBars ? sf::Vector2f{start.x, full.y} : sf::Vector2f{full.x, start.y});
        window.draw(bar);
        bar.setPosition(sideBars ? sf::Vector2f{end.x, 0} : sf::Vector2f{0, end.y});
        bar.setSize(sideBars ? sf::Vector2f{full.x - end.x, full.y} : sf::Vector2f{full.x, full.y - end.y});
        window.draw(bar);
        window.setView(drawn);
    }
    window.display();
}

void showWindowCopy(sf::Sprite& copy, sf::Vector2u windowSize) {
    const sf::IntRect area = fittedArea(windowSize);
    copy.setTextureRect(area);
    copy.setPosition({0, 0});
    // Stretches the cut-out to 1920 x 1080 units, so the fitted area must not be empty: its size
    // is the divisor.
    copy.setScale({static_cast<float>(screenSize.x) / static_cast<float>(area.size.x),
                   static_cast<float>(screenSize.y) / static_cast<float>(area.size.y)});
}
