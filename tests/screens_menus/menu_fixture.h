// The menu pages under test: the started game with a pass script, a click
// sound that tells whether it was played, and helpers to point and click.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/window.h"
#include "player/movement.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "screens/screens.h"
#include "support/test_game.h"

class MenuTest : public ::testing::Test {
protected:
    Game& g = testGame();
    MenuPages& pages = *g.menus;

    void SetUp() override {
        // A looping click keeps playing once it was started: "played" is then its status.
        click().setLooping(true);
        g.input.onPass = [this] { runStep(); };
    }

    void TearDown() override { g.input.onPass = {}; }

    sf::Sound& click() { return sound(g.assets, SoundId::Click); }
    bool clicked() { return click().getStatus() == sf::SoundSource::Status::Playing; }

    // One step runs at the start of each pass of whatever loop runs then. Once
    // the steps run out, the window is closed after a few spare passes so that
    // a loop that does not end fails the test instead of hanging it. Without
    // a script, passes only count.
    void script(std::vector<std::function<void()>> steps, int spare = 20) {
        steps_ = std::move(steps);
        next_ = 0;
        passes_ = 0;
        spare_ = spare;
        scripted_ = true;
    }
    int passes() const { return passes_; }

    static sf::Vector2i centreOf(const sf::Shape& shape) { return toPixel(shape.getGlobalBounds().getCenter()); }
    static sf::Vector2i centreOf(const sf::Text& text) { return toPixel(text.getGlobalBounds().getCenter()); }
    static sf::Vector2i centreOf(const MenuButton& button) { return centreOf(button.text); }

    void pointAt(sf::Vector2i p) { g.input.mouse = p; }
    // The mouse moves there and the window reports it.
    void moveTo(sf::Vector2i p) {
        pointAt(p);
        queueEvent(g.input, sf::Event::MouseMoved{p});
    }
    void pressAt(sf::Vector2i p) {
        pointAt(p);
        queueLeftPress(g.input, p);
    }
    void press(const MenuButton& button) { pressAt(centreOf(button)); }
    void releaseAt(sf::Vector2i p) {
        pointAt(p);
        queueEvent(g.input, sf::Event::MouseButtonReleased{sf::Mouse::Button::Left, p});
    }
    void closeRequest() { queueEvent(g.input, sf::Event::Closed{}); }

    // Save what the window holds now (drawn, not yet presented).
    void saveShot(const std::string& name) {
        sf::RenderWindow& w = g.assets.window;
        sf::Texture shot(w.getSize());
        shot.update(w);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(shot.copyToImage().saveToFile("screenshots/" + name + ".png"));
    }

    void reopenWindow() {
        if (!g.assets.window.isOpen()) createGameWindow(g.assets);
    }

private:
    static sf::Vector2i toPixel(sf::Vector2f p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

    void runStep() {
        ++passes_;
        if (next_ < steps_.size()) {
            const auto step = steps_[next_++];  // a step may script anew
            if (step) step();
        } else if (scripted_ && passes_ > static_cast<int>(steps_.size()) + spare_ && g.assets.window.isOpen()) {
            ADD_FAILURE() << "the page loop did not end after " << passes_ << " passes";
            g.assets.window.close();
        }
    }

    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int passes_ = 0;
    int spare_ = 20;
    bool scripted_ = false;  // passes run without a script have no safety net
};
