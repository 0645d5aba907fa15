// The graphics page (display mode) and the sound page (volumes and previews).
#include <algorithm>
#include <vector>

#include "platform/sound.h"
#include "platform/window.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "screens/screen_context.h"

using namespace menu;

// The else-if chain lets one press act on at most one button. The press handler returns false only
// for the back button, which closes the page; a press on a mode button or beside them all keeps it
// open.
bool graphicsPagePass(const ScreenContext& screen, MenuPages& pages) {
    GraphicsPage& page = pages.graphicsPage;
    const std::vector<MenuButton*> buttons{&page.fullscreen, &page.windowed, &page.back};
    return pagePass(screen, pages, {
        .onClose = [&] { return leaveWithClick(screen); },
        .onKey = [&](sf::Keyboard::Scancode key) { return settingsPageKey(screen, key); },
        .onLeftPress = [&](sf::Vector2f mouse) {
            // Choosing the mode already in force only clicks.
            if (clickIfOver(screen, page.fullscreen, mouse)) {
                if (!screen.assets.fullscreen) switchDisplayMode(screen.assets, true);
            } else if (clickIfOver(screen, page.windowed, mouse)) {
                if (screen.assets.fullscreen) switchDisplayMode(screen.assets, false);
            } else if (clickIfOver(screen, page.back, mouse)) {
                return false;
            }
            return true;
        },
        .buttons = buttons,
        .focus = &page.focus,
        .draw = [&] { drawPage(screen.assets.window, nullptr, page.title, buttons); },
    });
}

void showGraphicsPage(const ScreenContext& screen, MenuPages& pages) {
    runPage(screen, pages.graphicsPage.focus, [&] { return graphicsPagePass(screen, pages); });
}

namespace {

// The knob counts as well as the bar, so a press on a part of the knob that reaches beyond the bar
// still starts a drag.
bool isOverSlider(const Slider& slider, sf::Vector2f point) {
    return slider.knob.getGlobalBounds().contains(point) || slider.bar.getGlobalBounds().contains(point);
}

// The knob follows x, held on the bar.
void moveKnob(Slider& slider, float x) {
    // The clamp keeps the level within 0..100 however far the mouse goes: x 1300 leaves the knob
    // at 1160, level 100. The knob's y is read back and kept.
    slider.knob.setPosition({std::clamp(x, sliderLeft, sliderRight), slider.knob.getPosition().y});
}

// The two previews replace each other: the looping jump sound is ended here before the music
// starts, and playEffectsPreview stops the music in turn.
void playMusicPreview(AssetCatalogue& assets) {
    sf::Sound& jump = sound(assets, SoundId::Jump);
    jump.setLooping(false);
    jump.stop();
    startMusic(assets);
}

// The effects preview is the jump sound in a loop.
void playEffectsPreview(AssetCatalogue& assets) {
    stopMusic(assets);
    sound(assets, SoundId::Jump).setLooping(true);
    playSound(assets, SoundId::Jump);
}

// The loop flag stays on the sound object after a stop, so it is cleared too; left set, the next
// jump played through playSound would repeat without end.
void stopEffectsPreview(AssetCatalogue& assets) {
    sf::Sound& jump = sound(assets, SoundId::Jump);
    jump.setLooping(false);
    jump.stop();
}

void stopPreviews(AssetCatalogue& assets) {
    stopMusic(assets);
    stopEffectsPreview(assets);
}

// The music knob moves to x and sets the music's volume; the effects knob the effects'.
void setMusicKnob(AssetCatalogue& assets, SoundPage& page, float x) {
    // The knob moves first because the volume is read back from its clamped position: x 860 gives
    // level 25, and an x left of the bar gives 0.
    moveKnob(page.music, x);
    assets.music.setVolume(sliderLevel(page.music));
}

void setEffectsKnob(AssetCatalogue& assets, SoundPage& page, float x) {
    moveKnob(page.effects, x);
    setEffectsVolume(assets, sliderLevel(page.effects));
}

// After every event: a dragged knob follows the mouse and sets its volume.
// A press on a bar therefore makes the knob jump to the mouse at once.
void dragKnobs(AssetCatalogue& assets, SoundPage& page, const SoundPageState& state, sf::Vector2f mouse) {
    // Only the mouse's x is used, so a drag goes on when the pointer slips above or below the bar;
    // it ends when the left button's release clears the flags.
    if (state.draggingMusic) setMusicKnob(assets, page, mouse.x);
    if (state.draggingEffects) setEffectsKnob(assets, page, mouse.x);
}

// "ZRESETUJ": the knobs and the volumes back to what they were on entry.
void resetToEntry(AssetCatalogue& assets, SoundPage& page, const SoundPageState& state) {
    // Going through the knob setters brings knob and volume back together. The entry positions
    // stay unchanged during the visit, so the reset can be repeated.
    setMusicKnob(assets, page, state.musicEntryX);
    setEffectsKnob(assets, page, state.effectsEntryX);
    stopPreviews(assets);
}

// A focused slider: one level (4 pixels of the bar) per press of left or right.
constexpr float levelStep = (sliderRight - sliderLeft) / 100;

// The step counts from the knob's present x, not from a whole level: a knob dragged to 761 goes to
// 765 with direction 1. At 1160 the same step changes nothing, as moveKnob clamps it.
void stepMusic(AssetCatalogue& assets, SoundPage& page, int direction) {
    setMusicKnob(assets, page, page.music.knob.getPosition().x + levelStep * static_cast<float>(direction));
}

void stepEffects(AssetCatalogue& assets, SoundPage& page, int direction) {
    setEffectsKnob(assets, page, page.effects.knob.getPosition().x + levelStep * static_cast<float>(direction));
}

// A left press: every test in turn, with the pass's mouse position. Returns
// whether the page stays open.
bool pressOnSoundPage(const ScreenContext& screen, SoundPage& page, SoundPageState& state, sf::Vector2f mouse) {
    AssetCatalogue& assets = screen.assets;
    // A press here only sets the flag; the knob moves in dragKnobs, which soundPagePass hands over
    // to run after the event.
    if (isOverSlider(page.music, mouse)) state.draggingMusic = true;
    if (isOverSlider(page.effects, mouse)) state.draggingEffects = true;
    if (clickIfOver(screen, page.musicPlay, mouse)) playMusicPreview(assets);
    if (clickIfOver(screen, page.musicStop, mouse)) stopMusic(assets);
    if (clickIfOver(screen, page.effectsPlay, mouse)) playEffectsPreview(assets);
    if (clickIfOver(screen, page.effectsStop, mouse)) stopEffectsPreview(assets);
    if (clickIfOver(screen, page.reset, mouse)) resetToEntry(assets, page, state);
    // Leaving by this button has to stop the previews itself, as the close and Escape handlers do
    // for their ways out.
    if (clickIfOver(screen, page.back, mouse)) {
        stopPreviews(assets);
        return false;
    }
    return true;
}

void drawSoundPage(sf::RenderWindow& window, const SoundPage& page) {
    window.clear(pageGrey);
    window.draw(page.title);
    window.draw(page.musicLabel);
    window.draw(page.music.bar);
    // Drawn after its bar, so that the knob lies on top of it.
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

// To be called before the first pass of a visit, since drags and steps move the knobs. The
// positions are those the previous visit left, not fixed defaults, and are what the reset returns
// to.
SoundPageState enterSoundPage(const SoundPage& page) {
    return {false, false, page.music.knob.getPosition().x, page.effects.knob.getPosition().x};
}

// The state comes from the caller by reference, so a drag begun in one pass carries on in the next
// ones.
bool soundPagePass(const ScreenContext& screen, MenuPages& pages, SoundPageState& state) {
    SoundPage& page = pages.soundPage;
    AssetCatalogue& assets = screen.assets;
    // Every way out stops the previews.
    return pagePass(screen, pages, {
        .onClose = [&] {
            playSound(assets, SoundId::Click);
            stopPreviews(assets);
            return false;
        },
        .onKey = [&](sf::Keyboard::Scancode key) {
            // settingsPageKey also serves the graphics page and is given no previews to stop, so
            // Escape stops them here first. Other keys leave them playing.
            if (key == sf::Keyboard::Scan::Escape) stopPreviews(assets);
            return settingsPageKey(screen, key);
        },
        .onLeftPress = [&](sf::Vector2f mouse) { return pressOnSoundPage(screen, page, state, mouse); },
        .onLeftRelease = [&] { state.draggingMusic = state.draggingEffects = false; },
        .afterEvent = [&](sf::Vector2f mouse) { dragKnobs(assets, page, state, mouse); },
        .buttons = {&page.musicPlay, &page.musicStop, &page.effectsPlay, &page.effectsStop, &page.reset, &page.back},
        .focus = &page.focus,
        .focusTargets = {{.slider = &page.music, .slide = [&](int direction) { stepMusic(assets, page, direction); }},
                         {.button = &page.musicPlay},
                         {.button = &page.musicStop},
                         {.slider = &page.effects, .slide = [&](int direction) { stepEffects(assets, page, direction); }},
                         {.button = &page.effectsPlay},
                         {.button = &page.effectsStop},
                         {.button = &page.reset},
                         {.button = &page.back}},
        .draw = [&] { drawSoundPage(screen.assets.window, page); },
    });
}

// The state is made once per visit, outside the loop. Made anew in each pass, it would drop a drag
// under way and the reset would return to the knobs' current positions.
void showSoundPage(const ScreenContext& screen, MenuPages& pages) {
    SoundPageState state = enterSoundPage(pages.soundPage);
    runPage(screen, pages.soundPage.focus, [&] { return soundPagePass(screen, pages, state); });
}
