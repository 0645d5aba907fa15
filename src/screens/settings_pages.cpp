// The graphics page (display mode) and the sound page (volumes and previews).
#include <algorithm>
#include <vector>

#include "app/game.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"

using namespace menu;

bool graphicsPagePass(Game& game) {
    GraphicsPage& page = game.menus->graphicsPage;
    const std::vector<MenuButton*> buttons{&page.fullscreen, &page.windowed, &page.back};
    return pagePass(game, {
        .onClose = [&] { return leaveWithClick(game); },
        .onKey = [&](sf::Keyboard::Scancode key) { return settingsPageKey(game, key); },
        .onLeftPress = [&](sf::Vector2f mouse) {
            // Choosing the mode already in force only clicks.
            if (clickIfOver(game, page.fullscreen, mouse)) {
                if (!game.assets.fullscreen) switchDisplayMode(game.assets, true);
            } else if (clickIfOver(game, page.windowed, mouse)) {
                if (game.assets.fullscreen) switchDisplayMode(game.assets, false);
            } else if (clickIfOver(game, page.back, mouse)) {
                return false;
            }
            return true;
        },
        .buttons = buttons,
        .focus = &page.focus,
        .draw = [&] { drawPage(game.assets.window, nullptr, page.title, buttons); },
    });
}

void showGraphicsPage(Game& game) {
    runPage(game, game.menus->graphicsPage.focus, [&] { return graphicsPagePass(game); });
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

// The music knob moves to x and sets the music's volume; the effects knob the effects'.
void setMusicKnob(Game& game, float x) {
    Slider& music = game.menus->soundPage.music;
    moveKnob(music, x);
    game.assets.music.setVolume(sliderLevel(music));
}

void setEffectsKnob(Game& game, float x) {
    Slider& effects = game.menus->soundPage.effects;
    moveKnob(effects, x);
    setEffectsVolume(game, sliderLevel(effects));
}

// After every event: a dragged knob follows the mouse and sets its volume.
// A press on a bar therefore makes the knob jump to the mouse at once.
void dragKnobs(Game& game, const SoundPageState& state, sf::Vector2f mouse) {
    if (state.draggingMusic) setMusicKnob(game, mouse.x);
    if (state.draggingEffects) setEffectsKnob(game, mouse.x);
}

// "ZRESETUJ": the knobs and the volumes back to what they were on entry.
void resetToEntry(Game& game, const SoundPageState& state) {
    setMusicKnob(game, state.musicEntryX);
    setEffectsKnob(game, state.effectsEntryX);
    stopPreviews(game);
}

// A focused slider: one level (4 pixels of the bar) per press of left or right.
constexpr float levelStep = (sliderRight - sliderLeft) / 100;

void stepMusic(Game& game, int direction) {
    setMusicKnob(game, game.menus->soundPage.music.knob.getPosition().x + levelStep * static_cast<float>(direction));
}

void stepEffects(Game& game, int direction) {
    setEffectsKnob(game, game.menus->soundPage.effects.knob.getPosition().x + levelStep * static_cast<float>(direction));
}

// A left press: every test in turn, with the pass's mouse position. Returns
// whether the page stays open.
bool pressOnSoundPage(Game& game, SoundPageState& state, sf::Vector2f mouse) {
    SoundPage& page = game.menus->soundPage;
    if (isOverSlider(page.music, mouse)) state.draggingMusic = true;
    if (isOverSlider(page.effects, mouse)) state.draggingEffects = true;
    if (clickIfOver(game, page.musicPlay, mouse)) playMusicPreview(game);
    if (clickIfOver(game, page.musicStop, mouse)) stopMusic(game.assets);
    if (clickIfOver(game, page.effectsPlay, mouse)) playEffectsPreview(game);
    if (clickIfOver(game, page.effectsStop, mouse)) stopEffectsPreview(game);
    if (clickIfOver(game, page.reset, mouse)) resetToEntry(game, state);
    if (clickIfOver(game, page.back, mouse)) {
        stopPreviews(game);
        return false;
    }
    return true;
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

}  // namespace

SoundPageState enterSoundPage(const Game& game) {
    const SoundPage& page = game.menus->soundPage;
    return {false, false, page.music.knob.getPosition().x, page.effects.knob.getPosition().x};
}

bool soundPagePass(Game& game, SoundPageState& state) {
    SoundPage& page = game.menus->soundPage;
    // Every way out stops the previews.
    return pagePass(game, {
        .onClose = [&] {
            playSound(game.assets, SoundId::Click);
            stopPreviews(game);
            return false;
        },
        .onKey = [&](sf::Keyboard::Scancode key) {
            if (key == sf::Keyboard::Scan::Escape) stopPreviews(game);
            return settingsPageKey(game, key);
        },
        .onLeftPress = [&](sf::Vector2f mouse) { return pressOnSoundPage(game, state, mouse); },
        .onLeftRelease = [&] { state.draggingMusic = state.draggingEffects = false; },
        .afterEvent = [&](sf::Vector2f mouse) { dragKnobs(game, state, mouse); },
        .buttons = {&page.musicPlay, &page.musicStop, &page.effectsPlay, &page.effectsStop, &page.reset, &page.back},
        .focus = &page.focus,
        .focusTargets = {{.slider = &page.music, .slide = [&](int direction) { stepMusic(game, direction); }},
                         {.button = &page.musicPlay},
                         {.button = &page.musicStop},
                         {.slider = &page.effects, .slide = [&](int direction) { stepEffects(game, direction); }},
                         {.button = &page.effectsPlay},
                         {.button = &page.effectsStop},
                         {.button = &page.reset},
                         {.button = &page.back}},
        .draw = [&] { drawSoundPage(game); },
    });
}

void showSoundPage(Game& game) {
    SoundPageState state = enterSoundPage(game);
    runPage(game, game.menus->soundPage.focus, [&] { return soundPagePass(game, state); });
}
