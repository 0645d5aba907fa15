// The graphics page (display mode) and the sound page (volumes and previews).
#include <algorithm>

#include "app/frame.h"
#include "app/game.h"
#include "app/input.h"
#include "app/sound.h"
#include "app/window.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"

using namespace menu;

bool graphicsPagePass(Game& game) {
    beginPass(game);
    const sf::Vector2f mouse = game.mousePosition;
    sf::RenderWindow& window = game.assets.window;
    GraphicsPage& page = game.menus->graphicsPage;

    while (window.isOpen()) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        if (event->is<sf::Event::Closed>()) {
            playSound(game.assets, SoundId::Click);
            return false;
        }
        if (const auto* key = pressedKey(*event)) {
            if (*key == sf::Keyboard::Scan::Escape) return false;
            if (*key == sf::Keyboard::Scan::F11) toggleDisplayMode(game);
        } else if (isLeftPress(*event)) {
            // Choosing the mode already in force only clicks.
            if (isOver(page.fullscreen, mouse)) {
                playSound(game.assets, SoundId::Click);
                if (!game.assets.fullscreen) switchDisplayMode(game.assets, true);
            } else if (isOver(page.windowed, mouse)) {
                playSound(game.assets, SoundId::Click);
                if (game.assets.fullscreen) switchDisplayMode(game.assets, false);
            } else if (isOver(page.back, mouse)) {
                playSound(game.assets, SoundId::Click);
                return false;
            }
        }
    }

    setHoverLook(page.fullscreen, mouse);
    setHoverLook(page.windowed, mouse);
    setHoverLook(page.back, mouse);
    if (drawsThisPass(game)) {
        drawGraphicsPage(game);
        presentPage(game);
    }
    return window.isOpen();
}

void drawGraphicsPage(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    const GraphicsPage& page = game.menus->graphicsPage;
    window.clear(pageGrey);
    window.draw(page.title);
    drawButton(window, page.fullscreen);
    drawButton(window, page.windowed);
    drawButton(window, page.back);
}

void showGraphicsPage(Game& game) {
    while (game.assets.window.isOpen() && graphicsPagePass(game)) {
    }
}

void setEffectsVolume(Game& game, float level) {
    for (std::size_t i = 0; i < soundCount; ++i)
        sound(game.assets, static_cast<SoundId>(i)).setVolume(level * soundFiles[i].effectsFactor);
}

namespace {

bool isOverSlider(const Slider& slider, sf::Vector2f point) {
    return slider.knob.getGlobalBounds().contains(point) || slider.bar.getGlobalBounds().contains(point);
}

// The knob follows x, held on the bar.
void moveKnob(Slider& slider, float x) {
    slider.knob.setPosition({std::clamp(x, sliderLeft, sliderRight), slider.knob.getPosition().y});
}

void playMusicPreview(Game& game) {
    sf::Sound& jump = sound(game.assets, SoundId::Jump);
    jump.setLooping(false);
    jump.stop();
    startMusic(game.assets);
}

// The effects preview is the jump sound in a loop.
void playEffectsPreview(Game& game) {
    stopMusic(game.assets);
    sound(game.assets, SoundId::Jump).setLooping(true);
    playSound(game.assets, SoundId::Jump);
}

void stopEffectsPreview(Game& game) {
    sf::Sound& jump = sound(game.assets, SoundId::Jump);
    jump.setLooping(false);
    jump.stop();
}

void stopPreviews(Game& game) {
    stopMusic(game.assets);
    stopEffectsPreview(game);
}

// "ZRESETUJ": the knobs and the volumes back to what they were on entry.
void resetToEntry(Game& game, const SoundPageState& state) {
    SoundPage& page = game.menus->soundPage;
    moveKnob(page.music, state.musicEntryX);
    moveKnob(page.effects, state.effectsEntryX);
    game.assets.music.setVolume(sliderLevel(page.music));
    setEffectsVolume(game, sliderLevel(page.effects));
    stopPreviews(game);
}

// A left press: every test in turn, with the pass's mouse position. Returns
// whether the page stays open.
bool pressOnSoundPage(Game& game, SoundPageState& state, sf::Vector2f mouse) {
    SoundPage& page = game.menus->soundPage;
    if (isOverSlider(page.music, mouse)) state.draggingMusic = true;
    if (isOverSlider(page.effects, mouse)) state.draggingEffects = true;
    if (isOver(page.musicPlay, mouse)) {
        playSound(game.assets, SoundId::Click);
        playMusicPreview(game);
    }
    if (isOver(page.musicStop, mouse)) {
        playSound(game.assets, SoundId::Click);
        stopMusic(game.assets);
    }
    if (isOver(page.effectsPlay, mouse)) {
        playSound(game.assets, SoundId::Click);
        playEffectsPreview(game);
    }
    if (isOver(page.effectsStop, mouse)) {
        playSound(game.assets, SoundId::Click);
        stopEffectsPreview(game);
    }
    if (isOver(page.reset, mouse)) {
        playSound(game.assets, SoundId::Click);
        resetToEntry(game, state);
    }
    if (isOver(page.back, mouse)) {
        playSound(game.assets, SoundId::Click);
        stopPreviews(game);
        return false;
    }
    return true;
}

// After every event: a dragged knob follows the mouse and sets its volume.
// A press on a bar therefore makes the knob jump to the mouse at once.
void dragKnobs(Game& game, const SoundPageState& state, sf::Vector2f mouse) {
    SoundPage& page = game.menus->soundPage;
    if (state.draggingMusic) {
        moveKnob(page.music, mouse.x);
        game.assets.music.setVolume(sliderLevel(page.music));
    }
    if (state.draggingEffects) {
        moveKnob(page.effects, mouse.x);
        setEffectsVolume(game, sliderLevel(page.effects));
    }
}

}  // namespace

SoundPageState enterSoundPage(const Game& game) {
    const SoundPage& page = game.menus->soundPage;
    return {false, false, page.music.knob.getPosition().x, page.effects.knob.getPosition().x};
}

bool soundPagePass(Game& game, SoundPageState& state) {
    beginPass(game);
    const sf::Vector2f mouse = game.mousePosition;
    sf::RenderWindow& window = game.assets.window;
    SoundPage& page = game.menus->soundPage;

    while (window.isOpen()) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        if (event->is<sf::Event::Closed>()) {
            playSound(game.assets, SoundId::Click);
            stopPreviews(game);
            return false;
        }
        if (const auto* key = pressedKey(*event)) {
            if (*key == sf::Keyboard::Scan::Escape) {
                stopPreviews(game);
                return false;
            }
            if (*key == sf::Keyboard::Scan::F11) toggleDisplayMode(game);
        } else if (isLeftRelease(*event)) {
            state.draggingMusic = false;
            state.draggingEffects = false;
        } else if (isLeftPress(*event)) {
            if (!pressOnSoundPage(game, state, mouse)) return false;
        }
        dragKnobs(game, state, mouse);
    }

    setHoverLook(page.musicPlay, mouse);
    setHoverLook(page.musicStop, mouse);
    setHoverLook(page.effectsPlay, mouse);
    setHoverLook(page.effectsStop, mouse);
    setHoverLook(page.reset, mouse);
    setHoverLook(page.back, mouse);
    if (drawsThisPass(game)) {
        drawSoundPage(game);
        presentPage(game);
    }
    return window.isOpen();
}

void drawSoundPage(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    const SoundPage& page = game.menus->soundPage;
    window.clear(pageGrey);
    window.draw(page.title);
    window.draw(page.musicLabel);
    window.draw(page.music.bar);
    window.draw(page.music.knob);
    drawButton(window, page.musicPlay);
    drawButton(window, page.musicStop);
    window.draw(page.effectsLabel);
    window.draw(page.effects.bar);
    window.draw(page.effects.knob);
    drawButton(window, page.effectsPlay);
    drawButton(window, page.effectsStop);
    drawButton(window, page.reset);
    drawButton(window, page.back);
}

void showSoundPage(Game& game) {
    SoundPageState state = enterSoundPage(game);
    while (game.assets.window.isOpen() && soundPagePass(game, state)) {
    }
}
