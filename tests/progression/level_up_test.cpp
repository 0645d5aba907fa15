// The level-up offer: candidates, shuffle, card layout, choice and drawing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frame.h"
#include "world/clock.h"
#include "enemies/orbs.h"
#include "items/passives.h"
#include "progression/experience.h"
#include "progression/level_up.h"
#include "screens/level_up_offer.h"
#include "support/test_game.h"
#include "support/pictures.h"

namespace {

using Item = std::pair<ItemKind, std::uint32_t>;

// Names an item by its kind and catalogue index, the same two values a LevelUpCard carries, so
// expectations and offers compare directly.
Item weaponItem(WeaponKind k) { return {ItemKind::Weapon, static_cast<std::uint32_t>(k)}; }
Item passiveItem(PassiveKind k) { return {ItemKind::Passive, static_cast<std::uint32_t>(k)}; }

// A weapon already in the run gets its level set in place. A second entry for the Scarf that
// newRun gives would count as another owned weapon.
void ownWeapon(Game& g, WeaponKind k, int level) {
    for (OwnedWeapon& w : g.world.ownedWeapons)
        if (w.weapon->kind == k) {
            w.level = level;
            return;
        }
    g.world.ownedWeapons.push_back({&weaponDef(k), level, 0});
}

// Appends without looking for an existing entry, so name a passive once per run. The catalogue is
// indexed by the enum value, so both must keep the same order. The stats are left as they were.
void ownPassive(Game& g, PassiveKind k, int level) {
    g.world.ownedPassives.push_back({passiveCatalogue[static_cast<std::size_t>(k)], level});
}

// A fresh run started with the Scarf that owns these items at these levels
// (the Scarf itself may be among the weapons, to set its level).
void runOwning(Game& g, std::initializer_list<std::pair<WeaponKind, int>> weapons,
               std::initializer_list<std::pair<PassiveKind, int>> passives) {
    newRun(g, WeaponKind::Scarf);
    for (const auto& [kind, level] : weapons) ownWeapon(g, kind, level);
    for (const auto& [kind, level] : passives) ownPassive(g, kind, level);
}

// Keeps the order of the cards, which the test of the shuffle compares; tests that only care about
// membership put the result in a set.
std::vector<Item> offered(const Game& g) {
    std::vector<Item> out;
    for (const LevelUpCard& c : g.world.levelUpCards) out.push_back({c.kind, c.index});
    return out;
}

std::string str(const sf::Text& t) { return t.getString().toAnsiString(); }

// Every item offered over many offers (one per calendar second), checking
// that no offer repeats an item.
std::set<Item> offeredOverManySeconds(Game& g, int offers) {
    std::set<Item> seen;
    for (int i = 0; i < offers; ++i) {
        // A whole second gives the shuffle a new calendar second; without this step the same offer
        // would come back each time.
        advanceTime(1.0);
        buildLevelUpOffer(g.world);
        const std::vector<Item> items = offered(g);
        // A set drops repeats, so it is smaller than the list exactly when one item was on two
        // cards.
        EXPECT_EQ(std::set<Item>(items.begin(), items.end()).size(), items.size()) << "an item offered twice";
        seen.insert(items.begin(), items.end());
    }
    return seen;
}

// The white is only filler for the card's colour: the tests that use this look at the owned items
// and the stats.
LevelUpCard choice(const Game&, Item item) { return {item.first, item.second, sf::Color::White}; }

}  // namespace

TEST(LevelUpOffer, AStartingWeaponAloneOffersEverythingElseAndItsUpgrade) {
    Game& g = testGame();
    newRun(g, WeaponKind::Pencil);
    // The whole catalogue is expected, the Pencil included, since at level 1 it can still be
    // raised.
    std::set<Item> expected;
    for (std::size_t i = 0; i < weaponCount; ++i) expected.insert({ItemKind::Weapon, static_cast<std::uint32_t>(i)});
    for (std::size_t i = 0; i < passiveCount; ++i) expected.insert({ItemKind::Passive, static_cast<std::uint32_t>(i)});
    // With three cards in each of 300 offers, a candidate missing from all of them is very
    // unlikely. Equality also catches an item that should not be offered.
    EXPECT_EQ(offeredOverManySeconds(g, 300), expected);
    EXPECT_EQ(g.world.levelUpCards.size(), 3u);
    EXPECT_TRUE(g.world.levelUpPending);

    // New items show "Nowy Przedmiot!" and their description; the owned weapon its next row.
    bool sawNewWeapon = false, sawNewPassive = false, sawUpgrade = false;
    // The shuffle decides which cards turn up, so offers are built until one card of each sort was
    // seen. After 60 without them the check below the loop fails.
    for (int i = 0; i < 60 && !(sawNewWeapon && sawNewPassive && sawUpgrade); ++i) {
        advanceTime(1.0);
        buildLevelUpOffer(g.world);
        for (const OfferCard& c : offerCards(g.assets.font, g.world)) {
            if (Item{c.card.kind, c.card.index} == weaponItem(WeaponKind::Beer)) {
                sawNewWeapon = true;
                EXPECT_EQ(str(c.title), "Piwo Bralt-owskie");
                EXPECT_EQ(str(c.body), "Nowy Przedmiot!\n\nStrzela w najblizszego wroga");
            } else if (Item{c.card.kind, c.card.index} == passiveItem(PassiveKind::Magnet)) {
                sawNewPassive = true;
                EXPECT_EQ(str(c.title), "Magnes");
                EXPECT_EQ(c.title.getFillColor(), sf::Color(0, 0, 255, 255));
                EXPECT_EQ(str(c.body), "Nowy Przedmiot!\n\nZasieg zbierania (+30%)");
            } else if (Item{c.card.kind, c.card.index} == weaponItem(WeaponKind::Pencil)) {
                sawUpgrade = true;
                EXPECT_EQ(str(c.body), "Ulepsz do poz. 2\n\nIlosc +1");
            }
        }
    }
    EXPECT_TRUE(sawNewWeapon && sawNewPassive && sawUpgrade);
}

TEST(LevelUpOffer, ThreeWeaponsOwnedOfferOnlyUpgradesBelowLevelSeven) {
    Game& g = testGame();
    // With the Scarf these make three weapons, so no new one may appear. Beer at 7 is at its top
    // and drops out. Among the passives the Duplicator is full at 2, while Kebab at 4 has one
    // level to go.
    runOwning(g, {{WeaponKind::Beer, 7}, {WeaponKind::Pencil, 3}}, {{PassiveKind::Duplicator, 2}, {PassiveKind::Kebab, 4}});
    std::set<Item> expected{weaponItem(WeaponKind::Scarf), weaponItem(WeaponKind::Pencil),
                            passiveItem(PassiveKind::Kebab)};
    // Only two passives are owned here, so the ones not owned yet are still candidates beside the
    // Kebab upgrade.
    for (std::size_t i = 0; i < passiveCount; ++i)
        if (i != static_cast<std::size_t>(PassiveKind::Duplicator) && i != static_cast<std::size_t>(PassiveKind::Kebab))
            expected.insert({ItemKind::Passive, static_cast<std::uint32_t>(i)});
    EXPECT_EQ(offeredOverManySeconds(g, 200), expected);
}

TEST(LevelUpOffer, CardsAreCentredForThreeTwoAndOneCandidates) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    buildLevelUpOffer(g.world);
    ASSERT_EQ(g.world.levelUpCards.size(), 3u);
    // Cards are 300 wide with gaps of 50. Three of them take 3 x 300 + 2 x 50 = 1000 of the 1920
    // pixels, so the first starts at 460 and each next one 350 further.
    const float xs[] = {460, 810, 1160};
    for (std::size_t i = 0; i < 3; ++i) {
        const OfferCard c = offerCards(g.assets.font, g.world)[i];
        EXPECT_EQ(c.frame.getPosition(), sf::Vector2f(xs[i], 300));
        EXPECT_EQ(c.frame.getSize(), sf::Vector2f(300, 400));
        EXPECT_EQ(c.frame.getFillColor(), sf::Color(40, 40, 40, 255));
        EXPECT_EQ(c.frame.getOutlineThickness(), 2.0f);
        EXPECT_EQ(c.frame.getOutlineColor(), c.title.getFillColor());
        EXPECT_EQ(c.title.getCharacterSize(), 28u);
        EXPECT_EQ(c.body.getCharacterSize(), 20u);
        EXPECT_EQ(c.body.getFillColor(), sf::Color::White);
        const sf::FloatRect tb = c.title.getLocalBounds();
        // The title is centred both ways on a point 50 below the card's top edge.
        EXPECT_EQ(c.title.getOrigin(), sf::Vector2f(tb.size.x * 0.5f, tb.size.y * 0.5f));
        EXPECT_EQ(c.title.getPosition(), sf::Vector2f(xs[i] + 150, 350));
        // The body is centred only across. Its origin stays at the top, so longer descriptions
        // grow downwards from 400 and do not move up into the title.
        EXPECT_EQ(c.body.getOrigin(), sf::Vector2f(c.body.getLocalBounds().size.x * 0.5f, 0));
        EXPECT_EQ(c.body.getPosition(), sf::Vector2f(xs[i] + 150, 400));
    }

    // Two candidates left: a weapon at level 3 and a passive at level 1.
    runOwning(g, {{WeaponKind::Scarf, 7}, {WeaponKind::Beer, 7}, {WeaponKind::Banana, 3}},
              {{PassiveKind::VitalityHeart, 5}, {PassiveKind::EnergyDrink, 5}, {PassiveKind::Duplicator, 1}});
    // Three weapons and three passives are owned, so nothing new can be offered. Only Banana and
    // the Duplicator are below their top level.
    buildLevelUpOffer(g.world);
    ASSERT_EQ(g.world.levelUpCards.size(), 2u);
    // Two cards take 2 x 300 + 50 = 650, and half of the remaining 1270 pixels is 635.
    EXPECT_EQ(offerCards(g.assets.font, g.world)[0].frame.getPosition(), sf::Vector2f(635, 300));
    EXPECT_EQ(offerCards(g.assets.font, g.world)[1].frame.getPosition(), sf::Vector2f(985, 300));
    for (const OfferCard& c : offerCards(g.assets.font, g.world)) {
        // Which of the two cards comes first depends on the shuffle, so the expected text is
        // picked by the card's kind and not by its place.
        if (c.card.kind == ItemKind::Passive)
            EXPECT_EQ(str(c.body), "Ulepsz do poz. 2\n\nIlosc pociskow (+1)");
        else
            EXPECT_EQ(str(c.body), "Ulepsz do poz. 4\n\nIlosc +1 przebicie +1");
    }

    // One left: the Banana upgrade, at 810, in the weapon's colour.
    g.world.ownedPassives.back().level = 2;
    // The Duplicator was added last and has now reached its top level of 2, which leaves Banana
    // alone. A single card starts at (1920 - 300) / 2 = 810.
    buildLevelUpOffer(g.world);
    ASSERT_EQ(g.world.levelUpCards.size(), 1u);
    const OfferCard only = offerCards(g.assets.font, g.world)[0];
    EXPECT_EQ(offered(g), std::vector<Item>{weaponItem(WeaponKind::Banana)});
    EXPECT_EQ(only.frame.getPosition(), sf::Vector2f(810, 300));
    EXPECT_EQ(str(only.title), "Banan");
    EXPECT_EQ(only.frame.getOutlineColor(), sf::Color(255, 255, 0, 255));
}

TEST(LevelUpOffer, NothingLeftRaisesTheLevelButOpensNoOffer) {
    Game& g = testGame();
    // Every owned item is at its top level and both lists hold three, so neither an upgrade nor a
    // new item is left.
    runOwning(g, {{WeaponKind::Scarf, 7}, {WeaponKind::Beer, 7}, {WeaponKind::Flask, 7}},
              {{PassiveKind::Armor, 5}, {PassiveKind::Magnet, 5}, {PassiveKind::Duplicator, 2}});
    // A pitch other than 1 shows that the level-up sound is still handled when no offer opens.
    sound(g.assets, SoundId::LevelUp).setPitch(2.0f);
    // 50 is the first threshold, so this call gains exactly one level.
    addExperience(g.world, 50);
    drainWorldEvents(g);  // the frame answers the world's events
    EXPECT_EQ(g.world.level, 2);
    EXPECT_EQ(g.world.experienceToNext, 60);
    EXPECT_FLOAT_EQ(sound(g.assets, SoundId::LevelUp).getPitch(), 1.0f);
    EXPECT_TRUE(g.world.levelUpCards.empty());
    EXPECT_FALSE(g.world.levelUpPending);
}

TEST(LevelUpOffer, ALevelGainedAfterTheRunEndedOpensNoOffer) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    // Set before the experience arrives, as when an orb is collected after the end. The level and
    // its threshold must still change; only the offer is held back.
    g.world.gameOver = true;
    addExperience(g.world, 50);
    EXPECT_EQ(g.world.level, 2);
    EXPECT_EQ(g.world.experience, 0);
    EXPECT_EQ(g.world.experienceToNext, 60);
    EXPECT_FALSE(g.world.levelUpPending);
    // The frame keeps the end screen's branch and draws no offer over it.
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.levelUpPending);
}

TEST(LevelUpOffer, TheOrderDependsOnlyOnTheCalendarSecond) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    advanceTime(1.0);
    buildLevelUpOffer(g.world);
    const std::vector<Item> first = offered(g);
    advanceTime(0.001);  // still within the same second of the hand-driven calendar
    buildLevelUpOffer(g.world);
    // The vectors are compared, so the same three items in another order would fail too.
    EXPECT_EQ(offered(g), first);

    std::set<std::vector<Item>> orders;
    for (int i = 0; i < 10; ++i) {
        advanceTime(1.0);
        buildLevelUpOffer(g.world);
        orders.insert(offered(g));
    }
    // Different seconds may happen to give the same order, so the test asks for more than one
    // order among the ten and not for ten.
    EXPECT_GT(orders.size(), 1u);
}

TEST(LevelUpOffer, ChoosingAddsOrRaisesTheItem) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    // The Chair is not owned yet, so it is appended behind the Scarf at level 1 with its cooldown
    // at 0. Choosing it again raises that same entry.
    applyLevelUpChoice(g.world, choice(g, weaponItem(WeaponKind::Chair)));
    ASSERT_EQ(g.world.ownedWeapons.size(), 2u);
    EXPECT_EQ(g.world.ownedWeapons[1].weapon, &weaponDef(WeaponKind::Chair));
    EXPECT_EQ(g.world.ownedWeapons[1].level, 1);
    EXPECT_EQ(g.world.ownedWeapons[1].cooldownTimer, 0.0f);
    applyLevelUpChoice(g.world, choice(g, weaponItem(WeaponKind::Chair)));
    EXPECT_EQ(g.world.ownedWeapons[1].level, 2);
    g.world.ownedWeapons[0].level = 7;
    // At level 7 the choice changes nothing: no level 8 and no second entry.
    applyLevelUpChoice(g.world, choice(g, weaponItem(WeaponKind::Scarf)));
    EXPECT_EQ(g.world.ownedWeapons[0].level, 7);
    EXPECT_EQ(g.world.ownedWeapons.size(), 2u);
    EXPECT_EQ(g.world.stats.maxHp, 10);

    // A passive that raises the maximum keeps the health fraction: 5 of 10, then 6 of 12.
    g.world.player.hp = 5;
    applyLevelUpChoice(g.world, choice(g, passiveItem(PassiveKind::VitalityHeart)));
    ASSERT_EQ(g.world.ownedPassives.size(), 1u);
    EXPECT_EQ(g.world.ownedPassives[0].def.kind, PassiveKind::VitalityHeart);
    EXPECT_EQ(g.world.ownedPassives[0].level, 1);
    EXPECT_EQ(g.world.stats.maxHp, 12);
    EXPECT_FLOAT_EQ(g.world.player.hp, 6.0f);
    // The second level adds 2 to the maximum again, and the health goes from 6 of 12 to 7 of 14,
    // still one half.
    applyLevelUpChoice(g.world, choice(g, passiveItem(PassiveKind::VitalityHeart)));
    EXPECT_EQ(g.world.ownedPassives[0].level, 2);
    EXPECT_EQ(g.world.stats.maxHp, 14);
    EXPECT_FLOAT_EQ(g.world.player.hp, 7.0f);
    applyLevelUpChoice(g.world, choice(g, passiveItem(PassiveKind::Magnet)));
    EXPECT_EQ(g.world.ownedPassives.size(), 2u);
    EXPECT_EQ(g.world.stats.magnetRadius, 150.0f);
    // Choosing another passive must not count the hearts again: the maximum stays at 14.
    EXPECT_EQ(g.world.stats.maxHp, 14);
}

// Through real frames: two level-ups in one frame, the frozen world, the hover
// outline and a choice by the held button.
TEST(LevelUpOffer, TwoLevelUpsInOneFrameLeaveOneOfferChosenByTheHeldButton) {
    Game& g = testGame(4);
    newRun(g, WeaponKind::Scarf);
    // One short of the first threshold, so the first orb alone is enough for a level.
    g.world.experience = 49;
    const sf::Vector2f at = g.world.player.position;
    dropLoot(g.world, at, false, false);
    dropLoot(g.world, at, false, false);
    g.world.orbs[1].value = 100;
    dropLoot(g.world, at + sf::Vector2f(60, -60), false, false);  // inside the radius, not yet touching
    stepFrames(g, 1);
    EXPECT_EQ(g.world.level, 3);
    // The first orb makes 59, which gives level 2 and leaves 9. The second makes 109, which gives
    // level 3 and leaves 49. Both level-ups fall in one frame, but only one offer is pending.
    EXPECT_EQ(g.world.experience, 49 + 10 - 50 + 100 - 60);
    EXPECT_TRUE(g.world.levelUpPending);
    ASSERT_EQ(g.world.levelUpCards.size(), 3u);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    // The orb left over is about 85 pixels from the character, within the pull of the magnet. It
    // would move if the world ran on, so its position shows whether the world is frozen.
    const sf::Vector2f frozen = g.world.orbs[0].position;

    // Hover the middle card: yellow outline there, white on the others; nothing moves.
    g.input.mouse = {960, 500};
    // The point (960, 500) lies in the middle card, which covers 810 to 1110 across and 300 to 700
    // down.
    stepFrames(g, 3);
    EXPECT_EQ(offerCards(g.assets.font, g.world)[0].frame.getOutlineColor(), sf::Color::White);
    EXPECT_EQ(offerCards(g.assets.font, g.world)[1].frame.getOutlineColor(), sf::Color::Yellow);
    EXPECT_EQ(offerCards(g.assets.font, g.world)[2].frame.getOutlineColor(), sf::Color::White);
    EXPECT_EQ(g.world.orbs[0].position, frozen);
    EXPECT_TRUE(g.world.levelUpPending);

    // Copied before the click, because the choice closes the offer and the cards need not outlive
    // it.
    const Item chosen{g.world.levelUpCards[1].kind, g.world.levelUpCards[1].index};
    const std::size_t items = g.world.ownedWeapons.size() + g.world.ownedPassives.size();
    const int scarfLevel = g.world.ownedWeapons[0].level;
    g.input.leftButton = true;
    const float runTime = g.world.runTime;
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.levelUpPending);
    // The shuffle decides what the middle card holds. The Scarf is the only item owned, so its
    // card raises a level and any other card adds one entry.
    if (chosen == weaponItem(WeaponKind::Scarf))
        EXPECT_EQ(g.world.ownedWeapons[0].level, scarfLevel + 1);
    else
        EXPECT_EQ(g.world.ownedWeapons.size() + g.world.ownedPassives.size(), items + 1);
    EXPECT_EQ(g.world.runTime, runTime);  // the frame of the choice does not advance the world
}

// The choice restarts the frame clock: the time the player spent over the
// cards after the frame began does not reach the next frame's step.
TEST(LevelUpOffer, TimeSpentChoosingIsNotFrameTime) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    buildLevelUpOffer(g.world);
    ASSERT_TRUE(g.world.levelUpPending);
    stepFrames(g, 1);  // the offer is up
    const float runTime = g.world.runTime;
    // A long think while the frame that takes the card polls the button.
    g.input.mouse = {960, 500};
    g.input.leftButton = true;
    // The hook moves the time on in the middle of the frame, when the button is read. Time added
    // before the frame would count as its ordinary length and prove nothing.
    g.input.onButtonPoll = [] { advanceTime(20); };
    playFrame(g);
    // Removed at once; otherwise each later poll would add another 20 seconds.
    g.input.onButtonPoll = nullptr;
    ASSERT_FALSE(g.world.levelUpPending);
    // Zero is only possible if the clock was restarted after the poll, since the 20 seconds passed
    // during it.
    EXPECT_EQ(elapsedSeconds(g.frameClock), 0);

    g.input.leftButton = false;
    stepFrames(g, 1);
    // The run moves on by one ordinary step and not by the 20 seconds spent over the cards.
    EXPECT_NEAR(g.world.runTime - runTime, testDt, 1e-4);
}

TEST(LevelUpOffer, DrawsTheDimTheHeadingAndTheCards) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    buildLevelUpOffer(g.world);
    ASSERT_EQ(g.world.levelUpCards.size(), 3u);
    sf::RenderWindow& window = g.assets.window;
    // In the default view the layout's coordinates are the window's pixels, which the pixel checks
    // below depend on.
    window.setView(window.getDefaultView());
    window.clear({100, 100, 100, 255});
    drawLevelUpOffer(screenContext(g), g.world);
    // The picture is copied before display(), since the back buffer's contents are not defined
    // after the swap.
    sf::Texture shot(window.getSize());
    shot.update(window);
    const sf::Image img = shot.copyToImage();
    window.display();

    const sf::Color dimmed = img.getPixel({100, 900});
    // The dim lets 55/255 of the grey through: 100 becomes about 21.6, and the tolerance covers
    // the rounding of the blend.
    EXPECT_NEAR(dimmed.r, 100 * 55 / 255.0, 1.5);
    EXPECT_EQ(img.getPixel({480, 680}), sf::Color(40, 40, 40, 255));
    // The outline lies outside the card. Pixel 459 is the last one left of the first card at 460,
    // and 1460 is the first one past the third card, 1160 + 300.
    EXPECT_EQ(img.getPixel({459, 500}), offerCards(g.assets.font, g.world)[0].frame.getOutlineColor());
    EXPECT_EQ(img.getPixel({1460, 500}), offerCards(g.assets.font, g.world)[2].frame.getOutlineColor());
    // Only pure yellow counts, so the blended edges of the letters are left out. The bound shows
    // that the heading is there, not its exact shape.
    int yellow = 0;
    for (unsigned y = 110; y < 190; ++y)
        for (unsigned x = 760; x < 1160; ++x)
            if (img.getPixel({x, y}) == sf::Color::Yellow) ++yellow;
    EXPECT_GT(yellow, 200);

    // The heading is centred on (960, 150) as centerText centres: the middle of
    // its local bounds there, so its ink lies offset by the bounds' left and top.
    const sf::FloatRect hb = sf::Text(g.assets.font, "LEVEL UP!", 60).getLocalBounds();
    // Starts as an empty box turned inside out, so the first pixel that differs sets all four
    // sides. The rows end at 290, above the cards' outlines at 298.
    unsigned left = 1920, right = 0, top = 1080, bottom = 0;
    for (unsigned y = 40; y < 290; ++y)
        for (unsigned x = 0; x < 1920; ++x)
            if (img.getPixel({x, y}) != dimmed) {
                left = std::min(left, x);
                // The + 1 makes right and bottom the edges past the last pixel, so right - left is
                // the full width and the mean is the true middle.
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    EXPECT_NEAR((left + right) / 2.0, 960 + hb.position.x, 0.5);
    EXPECT_NEAR((top + bottom) / 2.0, 150 + hb.position.y, 0.5);
    EXPECT_NEAR(right - left, hb.size.x, 1.5);

    // Each card's title in its item's colour and its body in white, inside their bounds.
    for (const OfferCard& c : offerCards(g.assets.font, g.world)) {
        SCOPED_TRACE(str(c.title));
        // Counts the pixels inside the text's bounds that have exactly its fill colour. Smoothed
        // edges do not match, so the limits below are far under the area of the letters.
        const auto count = [&](const sf::Text& t) {
            const sf::FloatRect b = t.getGlobalBounds();
            int n = 0;
            for (auto y = static_cast<unsigned>(b.position.y); y < static_cast<unsigned>(b.position.y + b.size.y); ++y)
                for (auto x = static_cast<unsigned>(b.position.x); x < static_cast<unsigned>(b.position.x + b.size.x); ++x)
                    n += img.getPixel({x, y}) == t.getFillColor();
            return n;
        };
        EXPECT_GT(count(c.title), 20);
        EXPECT_GT(count(c.body), 50);
    }
}
