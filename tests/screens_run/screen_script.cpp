#include "screen_script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/window.h"
#include "screens/screens.h"
#include "screens/weapon_card.h"

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

sf::Vector2i cardPoint(const Game& game, std::size_t index) {
    const sf::Vector2f c = game.weaponCards.at(index).frame.getGlobalBounds().getCenter();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

sf::Vector2i textPoint(const sf::Text& text) {
    const sf::Vector2f c = text.getGlobalBounds().getCenter();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

void reopenWindow(Game& game) {
    if (!game.assets.window.isOpen()) switchDisplayMode(game.assets, false);
}

void scriptPasses(Game& game, std::function<void(int pass)> step) {
    game.input.onPass = [&game, step = std::move(step), pass = 0]() mutable {
        ++pass;
        if (pass > 200) {
            if (pass == 201) ADD_FAILURE() << "the loop did not end";
            queueEvent(game.input, sf::Event::Closed{});
            return;
        }
        step(pass);
    };
}

void endScript(Game& game) {
    game.input.onPass = nullptr;
    reopenWindow(game);
}

void runWeaponScreen(Game& game, bool afterRestart, std::function<void(int pass)> step) {
    scriptPasses(game, std::move(step));
    chooseStartingWeapon(game, afterRestart);
    endScript(game);
}

sf::Image captureWindow(Game& game, const std::string& name) {
    sf::RenderWindow& window = game.assets.window;
    sf::Texture shot(window.getSize());
    shot.update(window);
    sf::Image image = shot.copyToImage();
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(image.saveToFile("screenshots/" + name + ".png"));
    return image;
}

sf::Image shownPixels(const sf::Window& window, sf::IntRect area) {
    sf::Image image;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return image;
    XRaiseWindow(d, window.getNativeHandle());
    XSync(d, False);
    XImage* x = XGetImage(d, window.getNativeHandle(), area.position.x, area.position.y,
                          static_cast<unsigned>(area.size.x), static_cast<unsigned>(area.size.y), AllPlanes, ZPixmap);
    if (x) {
        image.resize(sf::Vector2u(area.size));
        for (int y = 0; y < area.size.y; ++y)
            for (int i = 0; i < area.size.x; ++i) {
                const unsigned long p = XGetPixel(x, i, y);
                image.setPixel({static_cast<unsigned>(i), static_cast<unsigned>(y)},
                               sf::Color(static_cast<std::uint8_t>((p >> 16) & 0xff),
                                         static_cast<std::uint8_t>((p >> 8) & 0xff),
                                         static_cast<std::uint8_t>(p & 0xff)));
            }
        XDestroyImage(x);
    }
    XCloseDisplay(d);
    return image;
}
