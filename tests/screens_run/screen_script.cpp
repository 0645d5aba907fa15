/*
 * Drives the game's own loops from a test through the input's onPass hook, and holds helpers for
 * points on cards and texts, window captures and reopening the window. A script installed by
 * scriptPasses counts the passes and hands each number to its step; runWeaponScreen wraps the
 * weapon screen between scriptPasses and endScript, so the hook, which keeps a reference to the
 * game, is gone afterwards. pressesPerPass makes steps for such a script, and playPresses calls
 * one itself before each frame.
 */
#include "screen_script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_lifecycle.h"
#include "platform/window.h"
#include "screens/screens.h"
#include "screens/weapon_card.h"
#include "support/test_game.h"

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
            // Reported once, though Closed is queued again in each further pass for any loop still
            // running.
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
    chooseWeaponAndBeginPlay(game, afterRestart);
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


std::function<void(int)> pressesPerPass(Game& g, std::vector<Press> presses) {
    return [&g, presses = std::move(presses), i = std::size_t{0}, rest = false](int) mutable {
        letGoOfPad(g);
        if (rest) {
            rest = false;
            return;
        }
        if (i < presses.size()) {
            give(g, presses[i]);
            rest = presses[i++].pad;
        }
    };
}

void playPresses(Game& g, const std::vector<Press>& presses) {
    const auto step = pressesPerPass(g, presses);
    // A pad press takes two passes, so two presses need four, and the extra frame lets the last
    // one take effect.
    for (std::size_t i = 0; i < 2 * presses.size() + 1; ++i) {
        step(0);
        stepFrames(g, 1);
    }
}
