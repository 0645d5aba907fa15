// The sound page: sliders, volumes, previews and "ZRESETUJ".
#include "menu_fixture.h"

namespace {

using Status = sf::SoundSource::Status;

float volumeOf(Game& g, SoundId id) { return sound(g.assets, id).getVolume(); }

void expectEffectsLevel(Game& g, float level) {
    for (std::size_t i = 0; i < soundCount; ++i) {
        SCOPED_TRACE(soundFiles[i].path);
        EXPECT_FLOAT_EQ(volumeOf(g, static_cast<SoundId>(i)), level * soundFiles[i].effectsFactor);
    }
}

}  // namespace

class SoundPageTest : public MenuTest {
protected:
    SoundPage& page = pages.soundPage;
    SoundPageState state = enterSoundPage(g);

    bool pass() { return soundPagePass(g, state); }
    float musicKnobX() const { return page.music.knob.getPosition().x; }
    float effectsKnobX() const { return page.effects.knob.getPosition().x; }

    void TearDown() override {
        // Leave the page as it was entered.
        press(page.reset);
        pass();
        MenuTest::TearDown();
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

    pressAt(centreOf(page.music.knob));
    pass();
    moveTo({1000, 390});
    pass();
    releaseAt({1000, 390});
    pass();
    pressAt(centreOf(page.effects.knob));
    pass();
    moveTo({800, 640});
    pass();
    releaseAt({800, 640});
    pass();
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
    sf::Sound& jump = sound(g.assets, SoundId::Jump);
    press(page.effectsPlay);
    pass();
    EXPECT_EQ(jump.getStatus(), Status::Playing);
    EXPECT_TRUE(jump.isLooping());

    press(page.musicPlay);
    pass();
    EXPECT_EQ(g.assets.music.getStatus(), Status::Playing);
    EXPECT_EQ(jump.getStatus(), Status::Stopped);
    EXPECT_FALSE(jump.isLooping());

    press(page.effectsPlay);
    pass();
    EXPECT_EQ(g.assets.music.getStatus(), Status::Stopped);
    EXPECT_EQ(jump.getStatus(), Status::Playing);

    press(page.effectsStop);
    pass();
    EXPECT_EQ(jump.getStatus(), Status::Stopped);
    EXPECT_FALSE(jump.isLooping());

    press(page.musicPlay);
    pass();
    click().stop();
    press(page.musicStop);
    pass();
    EXPECT_TRUE(clicked());
    EXPECT_EQ(g.assets.music.getStatus(), Status::Stopped);
}

TEST_F(MenuTest, SoundPageKnobsStartWhereTheVolumesAreWhenBuilt) {
    g.assets.music.setVolume(30);
    setEffectsVolume(g, 50);
    buildMenuPages(g);
    EXPECT_NEAR(g.menus->soundPage.music.knob.getPosition().x, 880, 1e-3);
    EXPECT_NEAR(g.menus->soundPage.effects.knob.getPosition().x, 960, 1e-3);
}
