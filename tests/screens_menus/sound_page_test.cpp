// The sound page: sliders, volumes, previews and "ZRESETUJ".
#include "menu_fixture.h"
#include "app/startup.h"
#include "support/expected_sounds.h"

namespace {

using Status = sf::SoundSource::Status;

float volumeOf(Game& g, SoundId id) { return sound(g.assets, id).getVolume(); }

void expectEffectsLevel(Game& g, float level) {
    for (std::size_t i = 0; i < expectedSounds.size(); ++i) {
        SCOPED_TRACE(expectedSounds[i].path);
        EXPECT_NEAR(volumeOf(g, static_cast<SoundId>(i)), level * expectedSounds[i].effectsFactor, 1e-3f);
    }
}

}  // namespace

class SoundPageTest : public MenuTest {
protected:
    SoundPage& page = pages.soundPage;
    SoundPageState state = enterSoundPage(g.menus->soundPage);

    bool pass() { return soundPagePass(screenContext(g), *g.menus, state); }
    float musicKnobX() const { return page.music.knob.getPosition().x; }
    float effectsKnobX() const { return page.effects.knob.getPosition().x; }
    // Press on the knob, move to the point and release there, a pass for each.
    void dragKnob(const Slider& slider, sf::Vector2i to) {
        pressAt(centreOf(slider.knob));
        pass();
        moveTo(to);
        pass();
        releaseAt(to);
        pass();
    }
};

TEST_F(SoundPageTest, MusicKnobDragIsClampedToTheBarAndContinuesOffItUntilRelease) {
    pressAt(centreOf(page.music.knob));
    EXPECT_TRUE(pass());
    EXPECT_TRUE(state.draggingMusic);
    EXPECT_FALSE(state.draggingEffects);

    struct Step {
        sf::Vector2i mouse;
        float knobX, volume;
    };
    for (const Step& s : {Step{{2000, 390}, 1160, 100}, Step{{-50, 100}, 760, 0}, Step{{900, 1070}, 900, 35}}) {
        moveTo(s.mouse);
        EXPECT_TRUE(pass());
        EXPECT_FLOAT_EQ(musicKnobX(), s.knobX);
        EXPECT_FLOAT_EQ(page.music.knob.getPosition().y, 390);
        EXPECT_NEAR(g.assets.music.getVolume(), s.volume, 1e-3);
    }

    // Released anywhere: the knob stays where it was.
    releaseAt({300, 300});
    EXPECT_TRUE(pass());
    EXPECT_FALSE(state.draggingMusic);
    moveTo({1100, 390});
    EXPECT_TRUE(pass());
    EXPECT_FLOAT_EQ(musicKnobX(), 900);

    // A press on the bar away from the knob moves the knob there in the same pass.
    pressAt({1100, 392});
    EXPECT_TRUE(pass());
    EXPECT_FLOAT_EQ(musicKnobX(), 1100);
    EXPECT_NEAR(g.assets.music.getVolume(), 85, 1e-3);
    releaseAt({1100, 392});
    EXPECT_TRUE(pass());
}

TEST_F(SoundPageTest, EffectsKnobSetsEveryEffectSoundThroughItsFactor) {
    // On the bar's outline at its right end: level 100, volumes above 100 pass as they are.
    pressAt({1161, 640});
    EXPECT_TRUE(pass());
    EXPECT_TRUE(state.draggingEffects);
    EXPECT_FLOAT_EQ(effectsKnobX(), 1160);
    EXPECT_FLOAT_EQ(volumeOf(g, SoundId::BossDead), 200);
    EXPECT_FLOAT_EQ(volumeOf(g, SoundId::BossHit), 200);
    EXPECT_FLOAT_EQ(volumeOf(g, SoundId::Exp), 30);
    expectEffectsLevel(g, 100);

    moveTo({860, 10});
    EXPECT_TRUE(pass());
    expectEffectsLevel(g, 25);
    releaseAt({860, 10});
    EXPECT_TRUE(pass());
}

TEST_F(SoundPageTest, ResetRestoresTheLevelsOfTheVisitsEntryAndStopsThePreviews) {
    const float entryMusic = sliderLevel(page.music);
    const float entryEffects = sliderLevel(page.effects);

    dragKnob(page.music, {1000, 390});
    dragKnob(page.effects, {800, 640});
    ASSERT_FLOAT_EQ(effectsKnobX(), 800);
    expectEffectsLevel(g, 10);

    press(page.musicPlay);
    pass();
    ASSERT_EQ(g.assets.music.getStatus(), Status::Playing);
    click().stop();
    press(page.reset);
    EXPECT_TRUE(pass());
    EXPECT_TRUE(clicked());
    EXPECT_FLOAT_EQ(musicKnobX(), state.musicEntryX);
    EXPECT_FLOAT_EQ(effectsKnobX(), state.effectsEntryX);
    EXPECT_NEAR(g.assets.music.getVolume(), entryMusic, 1e-3);
    expectEffectsLevel(g, entryEffects);
    EXPECT_EQ(g.assets.music.getStatus(), Status::Stopped);
}

TEST_F(SoundPageTest, PreviewsPlayOneAtATime) {
    // Each press clicks and leaves at most one preview playing; the effects
    // preview is the jump sound looping.
    struct Step {
        const char* name;
        MenuButton& button;
        Status music, jump;
        bool jumpLoops;
    };
    const Step steps[] = {
        {"effects play", page.effectsPlay, Status::Stopped, Status::Playing, true},
        {"music play stops the effects", page.musicPlay, Status::Playing, Status::Stopped, false},
        {"effects play stops the music", page.effectsPlay, Status::Stopped, Status::Playing, true},
        {"effects stop", page.effectsStop, Status::Stopped, Status::Stopped, false},
        {"music play", page.musicPlay, Status::Playing, Status::Stopped, false},
        {"music stop", page.musicStop, Status::Stopped, Status::Stopped, false},
    };
    sf::Sound& jump = sound(g.assets, SoundId::Jump);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        click().stop();
        press(s.button);
        EXPECT_TRUE(pass());
        EXPECT_TRUE(clicked());
        EXPECT_EQ(g.assets.music.getStatus(), s.music);
        EXPECT_EQ(jump.getStatus(), s.jump);
        EXPECT_EQ(jump.isLooping(), s.jumpLoops);
    }
}

TEST_F(MenuTest, SoundPageKnobsStartWhereTheVolumesAreWhenBuilt) {
    g.assets.music.setVolume(30);
    setEffectsVolume(g.assets, 50);
    buildScreens(g);
    EXPECT_NEAR(g.menus->soundPage.music.knob.getPosition().x, 880, 1e-3);
    EXPECT_NEAR(g.menus->soundPage.effects.knob.getPosition().x, 960, 1e-3);
}

// The page as the player sees it: cleared grey whatever the window held, then
// its elements in the order of its table: title, music label, music bar and
// knob, the music's play and stop marks, the effects' label, bar, knob and
// marks, "ZRESETUJ" and "WYJŚCIE".
TEST_F(SoundPageTest, ThePageIsDrawnInTheOrderOfItsTable) {
    sf::RenderWindow& w = g.assets.window;
    const auto picture = [&] {
        sf::Texture shot(w.getSize());
        shot.update(w);
        return shot.copyToImage();
    };
    sf::Image drawn;
    pages.beforeDisplay = [&] { drawn = picture(); };
    pointAt({5, 5});
    w.clear(sf::Color::Red);  // what the window held before
    pass();

    w.clear({128, 128, 128, 255});
    for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
             &page.title, &page.musicLabel, &page.music.bar, &page.music.knob, &page.musicPlay.text,
             &page.musicStop.text, &page.effectsLabel, &page.effects.bar, &page.effects.knob, &page.effectsPlay.text,
             &page.effectsStop.text, &page.reset.text, &page.back.text})
        w.draw(*d);
    const sf::Image expected = picture();
    ASSERT_EQ(drawn.getSize(), expected.getSize());
    int differ = 0;
    for (unsigned y = 0; y < expected.getSize().y; ++y)
        for (unsigned x = 0; x < expected.getSize().x; ++x)
            if (drawn.getPixel({x, y}) != expected.getPixel({x, y})) ++differ;
    EXPECT_EQ(differ, 0);
}
