// The world drawn from vertex batches must look exactly like the world drawn
// entry by entry with SFML's own sprites and shapes, in a small world made for
// it and in frames of a run played by the scripted player, and its draw calls
// must not grow with the number of enemies or orbs.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>

#include "app/run_lifecycle.h"
#include "bot.h"
#include "enemies/enemies.h"
#include "hud/batch.h"
#include "assets/texel_cover.h"
#include "enemies/spawner.h"
#include "hud/draw_frame.h"
#include "hud/world_draw.h"
#include "hud/world_pictures.h"
#include "support/test_game.h"
#include "weapons/areas.h"
#include "weapons/weapons.h"
#include "support/pictures.h"

namespace {

ExperienceOrb orb(sf::Vector2f pos, bool magnet, bool fromBoss = false) {
    ExperienceOrb o;
    o.position = pos;
    o.isMagnet = magnet;
    o.fromBoss = fromBoss;
    if (!magnet) o.frame = static_cast<int>(pos.x) % 4;
    return o;
}

sf::RenderWindow& window(Game& g) { return g.assets.window; }

void fire(Game& g, WeaponKind kind, int level = 7) {
    g.world.ownedWeapons = {{&weaponDef(kind), level, 0}};
    fireWeapons(g.world, testDt);
}

// A small world with something of every layer, put together by the game's
// own operations where they exist: mirrored and animated enemies of every
// kind, rotated and mirrored attacks, an aura and a puddle over a strike,
// orbs with a tinted boss orb and magnets between them, slashes turned both
// ways, and pictures cut by the edges of the view.
void buildSmallWorld(Game& g) {
    newRun(g, WeaponKind::Beer);
    World& run = g.world;
    run.ownedWeapons.clear();
    const sf::Vector2f P = run.player.position;

    // Attacks flying off for a few frames so that they turn, with nobody to hit yet.
    for (const WeaponKind k : {WeaponKind::Beer, WeaponKind::Chair, WeaponKind::Banana, WeaponKind::Pencil,
                               WeaponKind::Textbook, WeaponKind::SteelShards, WeaponKind::Flask}) {
        fire(g, k, k == WeaponKind::Pencil ? 3 : 7);
        if (k == WeaponKind::Pencil) {
            run.player.facing = -1;  // the next volley flies left, its pictures mirrored
            fire(g, k, 2);
            run.player.facing = 1;
        }
    }
    for (int i = 0; i < 9; ++i) {
        run.runTime += testDt;
        updateAttacks(g.world, testDt);
    }
    fire(g, WeaponKind::Scarf);  // a transparent rectangle and two slashes
    fire(g, WeaponKind::Stench);
    Attack flask;
    flask.position = P + sf::Vector2f{-40, 10};
    leavePuddle(g.world, flask);
    updateAreaEffects(g.world, 0);  // the aura moves to the player, under the puddle
    run.ownedWeapons.clear();

    const float xs[] = {P.x - 1010, P.x - 600, P.x - 300, P.x - 120, P.x + 130, P.x + 400, P.x + 700, P.x + 955};
    int n = 0;
    for (const float x : xs) {
        addEnemy(g.world, EnemyKind::Guard, {x, 985});
        addEnemy(g.world, EnemyKind::Rat, {x + 30, 985});
        if (n++ % 2 == 0) addEnemy(g.world, EnemyKind::Exam, {x - 25, 940});
    }
    addEnemy(g.world, EnemyKind::Boss, {P.x + 560, 960});
    addEnemy(g.world, EnemyKind::Rat, {P.x + 3000, 985});  // far outside the view
    for (int i = 0; i < 3; ++i) animateEnemies(g.world, 0.13f);  // animated frames

    fire(g, WeaponKind::Lightning);  // strikes on enemies near the player
    run.ownedWeapons.clear();
    run.player.facing = -1;          // the slashes turn with the player
    for (int i = 0; i < 3; ++i) updateWeaponVisuals(g.world, 0.045f);

    // Orbs in a row, magnets between them, one red boss orb, one at the view's edge.
    for (int i = 0; i < 12; ++i) {
        const sf::Vector2f pos{P.x - 200 + 14.f * static_cast<float>(i), 1005};
        if (i == 4 || i == 8) run.orbs.push_back(orb(pos, true));
        run.orbs.push_back(orb(pos + sf::Vector2f{7, -3}, false, i == 6));
    }
    run.orbs.push_back(orb({P.x - 965, 1005}, false));
    run.orbs.push_back(orb({P.x + 4000, 1005}, true));
}

// Every picture of the world in its layer order, transparent ones included:
// visit(sprite) or visit(shape).
template <class Visit>
void forEachPicture(const Game& g, Visit&& visit) {
    const World& run = g.world;
    visit(g.assets.worldBackground);
    visit(g.pictures.groundStrip);
    for (const Portal& p : run.portals) visit(pictureOf(g, p));
    for (const AreaEffect& a : run.areaEffects) visit(pictureOf(g, a));
    for (const LightningStrike& s : run.lightningStrikes) visit(pictureOf(g, s));
    for (const AreaEffect& a : run.areaEffects) visit(pictureOf(g, a));
    for (const ExperienceOrb& o : run.orbs) visit(pictureOf(g, o));
    // A Scarf's rectangle and a Lightning record are never drawn.
    for (const Attack& a : run.attacks)
        if (!hitsWithRect(a.kind)) visit(pictureOf(g, a));
    for (const EnemyKind kind : {EnemyKind::Guard, EnemyKind::Rat, EnemyKind::Exam, EnemyKind::Boss})
        for (const Enemy& e : run.enemies)
            if (e.kind == kind) visit(pictureOf(g, e));
    for (const SlashEffect& s : run.slashEffects) visit(pictureOf(g, s));
    visit(pictureOf(g, run.player));
}

// One picture as the batches hold it: a sprite's vertices put back into the
// strip SFML draws it with; a shape as an entry that SFML draws itself.
struct AsBatched {
    sf::RenderTarget& target;
    sf::FloatRect visible;
    int pictures = 0;

    void operator()(const sf::Sprite& s) {
        Batches b;
        clearBatches(b, visible);
        addSprite(b, s);
        const std::vector<sf::Vertex>& v = b.vertices;
        if (v.empty()) return;
        ASSERT_EQ(v.size() % 6, 0u);
        for (std::size_t q = 0; q < v.size(); q += 6) {
            const sf::Vertex strip[4] = {v[q], v[q + 1], v[q + 2], v[q + 5]};
            target.draw(strip, 4, sf::PrimitiveType::TriangleStrip, sf::RenderStates(&s.getTexture()));
        }
        ++pictures;
    }
    void operator()(const sf::Shape& s) {
        Batches b;
        clearBatches(b, visible);
        addShape(b, s);
        if (b.runs.empty()) return;
        ASSERT_EQ(b.runs.size(), 1u);
        EXPECT_EQ(b.runs[0].direct, &s);
        EXPECT_TRUE(b.vertices.empty());
        target.draw(s);
        ++pictures;
    }
};

sf::Image capture(sf::RenderTexture& rt) {
    rt.display();
    return rt.getTexture().copyToImage();
}

sf::Image oneByOne(sf::RenderTexture& rt, const sf::View& view, const Game& g) {
    rt.setView(view);
    rt.clear({20, 20, 20, 255});
    forEachPicture(g, [&](const sf::Drawable& d) { rt.draw(d); });
    return capture(rt);
}

struct Difference {
    int pixels = 0;
    int worst = 0;
};

Difference compare(const sf::Image& expected, const sf::Image& actual) {
    Difference d;
    const sf::Vector2u size = expected.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color a = expected.getPixel({x, y});
            const sf::Color b = actual.getPixel({x, y});
            const int e = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
            if (e != 0) ++d.pixels;
            d.worst = std::max(d.worst, e);
        }
    return d;
}

void saveBoth(const sf::Image& expected, const sf::Image& actual, const std::string& name) {
    std::filesystem::create_directories("screenshots");
    (void)expected.saveToFile("screenshots/" + name + "_expected.png");
    (void)actual.saveToFile("screenshots/" + name + "_actual.png");
}

sf::Image batched(sf::RenderTexture& rt, const sf::View& view, Game& g, CountingTarget& target, Batches& b) {
    rt.setView(view);
    rt.clear({20, 20, 20, 255});
    buildWorldBatches(runScene(g), visibleArea(view), b);
    drawBatches(b, target);
    return capture(rt);
}

std::size_t shapeRuns(const Batches& b) {
    return static_cast<std::size_t>(std::count_if(b.runs.begin(), b.runs.end(), [](const Batches::Run& r) { return r.direct; }));
}

// The game's camera, the field's left end with a portal, and cuts through the
// crowd: on the pixel grid, half a pixel off it (every texel boundary of a
// picture at a whole position then falls on a pixel centre), a quarter off it,
// and a little off it.
class BatchedWorld : public ::testing::Test {
protected:
    void SetUp() override {
        buildSmallWorld(g);
        const sf::Vector2f P = g.world.player.position;
        const sf::Vector2f size{1920, 1080};
        views = {cameraView(P.x, g.assets.fieldWidth), sf::View({P.x - 1000.5f, 600}, size),
                 sf::View({P.x + 333.25f, 500}, size), sf::View({P.x + 20 + 10.f / 256, 530 + 6.f / 256}, size)};
    }

    Game& g = testGame(7);
    std::vector<sf::View> views;
    sf::RenderTexture rt{{1920, 1080}};
};

}  // namespace

TEST_F(BatchedWorld, HasSomethingOfEveryKindToCompare) {
    const World& run = g.world;
    EXPECT_GE(run.areaEffects.size(), 2u);
    EXPECT_FALSE(run.lightningStrikes.empty());
    EXPECT_EQ(run.slashEffects.size(), 2u);
    EXPECT_GT(run.attacks.size(), 15u);
    // Guards on both sides of the player (mirrored and not), an animated boss.
    const float px = run.player.position.x;
    EXPECT_TRUE(std::any_of(run.enemies.begin(), run.enemies.end(),
                            [px](const Enemy& e) { return e.kind == EnemyKind::Guard && e.position.x > px; }));
    EXPECT_TRUE(std::any_of(run.enemies.begin(), run.enemies.end(),
                            [px](const Enemy& e) { return e.kind == EnemyKind::Guard && e.position.x < px; }));
    EXPECT_TRUE(std::any_of(run.enemies.begin(), run.enemies.end(),
                            [](const Enemy& e) { return isBoss(e) && e.frame > 0; }));
    for (const WeaponKind k : {WeaponKind::Beer, WeaponKind::Chair, WeaponKind::Banana})
        EXPECT_TRUE(std::any_of(run.attacks.begin(), run.attacks.end(), [k](const Attack& a) {
            return a.kind == k && a.rotation != sf::Angle::Zero;
        })) << static_cast<int>(k);
    EXPECT_TRUE(std::any_of(run.attacks.begin(), run.attacks.end(), [](const Attack& a) {
        return a.kind == WeaponKind::Pencil && a.scale.x < 0;
    }));
    EXPECT_TRUE(std::any_of(run.slashEffects.begin(), run.slashEffects.end(),
                            [](const SlashEffect& s) { return s.mirrored; }));
}

// Each sprite's vertices, drawn through the same primitive SFML uses for it,
// give SFML's picture to the last bit: positions, texture rectangles,
// mirroring, rotation, tint, and what is left out as invisible.
TEST_F(BatchedWorld, EveryPictureHasTheVerticesSfmlDrawsItWith) {
    for (std::size_t v = 0; v < views.size(); ++v) {
        const sf::Image expected = oneByOne(rt, views[v], g);
        rt.setView(views[v]);
        rt.clear({20, 20, 20, 255});
        AsBatched replay{rt, visibleArea(views[v])};
        forEachPicture(g, replay);
        const sf::Image actual = capture(rt);
        const Difference d = compare(expected, actual);
        if (d.pixels) saveBoth(expected, actual, "replay_" + std::to_string(v));
        EXPECT_EQ(d.pixels, 0) << "view " << v << ", worst difference " << d.worst;
        EXPECT_GT(replay.pictures, 20) << "view " << v;
    }
}

// The whole world from its batches: one draw call per run of a texture, one
// per shape.
TEST_F(BatchedWorld, LooksExactlyLikeDrawingEveryPictureOnItsOwn) {
    // The white runs are compared as the shader draws them.
    ASSERT_NE(sampleOnlyShader(), nullptr);
    for (std::size_t v = 0; v < views.size(); ++v) {
        const sf::Image expected = oneByOne(rt, views[v], g);
        Batches b;
        CountingTarget target{rt};
        const sf::Image actual = batched(rt, views[v], g, target, b);
        const Difference d = compare(expected, actual);
        if (d.pixels) saveBoth(expected, actual, "batched_" + std::to_string(v));
        EXPECT_EQ(d.pixels, 0) << "view " << v << ", worst difference " << d.worst;
        // Where no texel boundary falls on a pixel centre, the sprites are
        // drawn as the quads of their visible texels.
        if (v != 1) {
            EXPECT_GT(b.trimmed, 15u) << "view " << v;
        }
        // Background, portals, strikes, two orb textures with two magnets
        // between orbs, four enemy sheets, slashes and the player: about
        // fifteen runs of sprites, and the areas and attacks in view.
        EXPECT_LE(b.runs.size() - shapeRuns(b), 20u) << "view " << v;
        EXPECT_GT(shapeRuns(b), 4u) << "view " << v;
        EXPECT_EQ(static_cast<std::size_t>(target.calls), b.runs.size());
        EXPECT_TRUE(b.runs[0].opaque) << "the background is drawn without blending";
        EXPECT_TRUE(b.runs[0].white) << "the background is drawn through the sample-only shader";
        EXPECT_FALSE(b.runs[1].opaque) << "view " << v;
    }
}

// Frames of a run played from the main menu by the scripted player, with the
// game's camera: crowds of every kind, flying attacks, areas and orbs.
TEST(BatchedRun, FramesOfARunLookExactlyLikeDrawingEveryPictureOnItsOwn) {
    Game& g = testGame();
    BotPlan plan;
    plan.startingWeapon = WeaponKind::Stench;
    plan.hopAboveHp = 1.5f;
    plan.preference = {passiveChoice(PassiveKind::Armor, 1), weaponChoice(WeaponKind::Beer),
                       weaponChoice(WeaponKind::Chair), passiveChoice(PassiveKind::Kebab),
                       weaponChoice(WeaponKind::Stench)};
    Bot bot(g, plan);
    sf::RenderTexture rt({1920, 1080});
    float nextCheck = 15;
    int checked = 0;
    std::size_t mostEnemies = 0, mostAttacks = 0, mostOrbs = 0, trimmed = 0, quads = 0, playerTrimmed = 0;
    bot.onPlayFrame = [&](Bot& b) {
        const World& run = b.game.world;
        if (run.runTime < nextCheck || run.gameOver) return;
        nextCheck += 15;
        ++checked;
        mostEnemies = std::max(mostEnemies, run.enemies.size());
        mostAttacks = std::max(mostAttacks, run.attacks.size());
        mostOrbs = std::max(mostOrbs, run.orbs.size());
        const sf::View view = cameraView(run.player.position.x, g.assets.fieldWidth);
        const sf::Image expected = oneByOne(rt, view, g);
        Batches batches;
        CountingTarget target{rt};
        const sf::Image actual = batched(rt, view, g, target, batches);
        const Difference d = compare(expected, actual);
        if (d.pixels) saveBoth(expected, actual, "run_" + std::to_string(checked));
        EXPECT_EQ(d.pixels, 0) << "at " << run.runTime << " s, worst difference " << d.worst;
        trimmed += batches.trimmed;
        quads += batches.vertices.size() / 6;
        // The player's sheets are trimmed too, as bands of their texels.
        Batches player = batches;
        clearBatches(player, visibleArea(view));
        addSprite(player, pictureOf(g, run.player));
        playerTrimmed += player.trimmed;
        if (run.runTime > 240) b.closeWindow();
    };
    EXPECT_EQ(playMainLoop(bot, 1), 0);
    EXPECT_GE(checked, 15);
    EXPECT_GT(mostEnemies, 30u);
    EXPECT_GT(mostAttacks, 10u);
    EXPECT_GT(mostOrbs, 20u);
    EXPECT_GT(trimmed, quads / 4);  // sprites trimmed, against the quads drawn
    EXPECT_GT(playerTrimmed, static_cast<std::size_t>(checked) / 2);
}

// The box of a frame's visible texels: full-height frames of any width are
// trimmed, anything else comes back as it was.
TEST(TexelCover, FindsTheBoxOfTheTexelsThatAreNotTransparent) {
    sf::Image image({8, 4}, sf::Color::Transparent);
    image.setPixel({1, 2}, {255, 0, 0, 1});    // the first frame of 4: one faint texel
    image.setPixel({2, 1}, {255, 0, 0, 255});
    image.setPixel({6, 3}, {0, 0, 255, 128});  // the second frame: one texel in its corner
    const TexelCover c = texelCoverOf(image);
    EXPECT_FALSE(c.opaque);
    const struct {
        sf::IntRect rect, box;
    } cases[] = {
        {{{0, 0}, {4, 4}}, {{1, 1}, {2, 2}}},
        {{{4, 0}, {4, 4}}, {{6, 3}, {1, 1}}},
        {{{0, 0}, {4, 4}}, {{1, 1}, {2, 2}}},  // again, from the memory of frames of 4
        {{{0, 0}, {8, 4}}, {{1, 1}, {6, 3}}},  // the whole picture
        {{{2, 0}, {2, 4}}, {{2, 1}, {1, 1}}},  // frames of 2
        {{{3, 0}, {3, 4}}, {{3, 0}, {0, 0}}},  // nothing visible
        {{{0, 1}, {4, 3}}, {{0, 1}, {4, 3}}},  // not of the full height: as it was
        {{{6, 0}, {4, 4}}, {{6, 0}, {4, 4}}},  // beyond the picture: as it was
    };
    for (const auto& k : cases) {
        const sf::IntRect box = visibleTexels(c, k.rect).box;
        EXPECT_EQ(box, k.box) << k.rect.position.x << "," << k.rect.position.y << " " << k.rect.size.x << "x"
                              << k.rect.size.y;
    }
    EXPECT_TRUE(texelCoverOf(sf::Image({3, 2}, sf::Color::White)).opaque);

    // A new cover asked first for frames one column wide: a visible column is one band.
    const TexelCover fresh = texelCoverOf(image);
    const VisibleTexels column = visibleTexels(fresh, {{2, 0}, {1, 4}});
    EXPECT_EQ(column.box, sf::IntRect({2, 1}, {1, 1}));
    ASSERT_EQ(column.bands.size(), 1u);
    EXPECT_EQ(column.bands[0], column.box);
    EXPECT_EQ(visibleTexels(fresh, {{0, 0}, {1, 4}}).box, sf::IntRect({0, 0}, {0, 0}));
}

// A sprite is trimmed only when none of its texel boundaries comes within
// 1/64 pixel of a pixel centre, on either side, whichever boundary it is:
// the first one (a guard at scale 2, every boundary alike) or every other
// one (an orb at scale 1.5, whose boundaries alternate between two places).
TEST(TrimDecision, KeepsTexelBoundariesClearOfPixelCentres) {
    Game& g = testGame(7);
    const struct {
        TextureId texture;
        int frame;
        float scale;
        double offset;  // of the visible box's first boundary from a pixel centre, in pixels
        bool trimmed;
    } cases[] = {
        {TextureId::Guard, 128, 2, 0, false},         {TextureId::Guard, 128, 2, 1.0 / 128, false},
        {TextureId::Guard, 128, 2, -1.0 / 128, false}, {TextureId::Guard, 128, 2, 1.0 / 32, true},
        {TextureId::Guard, 128, 2, 0.5, true},         {TextureId::ExpOrb, 16, 1.5f, 0.5, false},
        {TextureId::ExpOrb, 16, 1.5f, 0.5 + 1.0 / 128, false}, {TextureId::ExpOrb, 16, 1.5f, 0.5 - 1.0 / 128, false},
        {TextureId::ExpOrb, 16, 1.5f, 0.25, true},
        // Just past a centre: the boundary's place within a pixel is near 0, the centre's near 1.
        {TextureId::ExpOrb, 16, 1.5f, 1.0 / 128, false},
    };
    for (const auto& k : cases) {
        const TexelCover& cover = g.assets.covers[index(k.texture)];
        const sf::IntRect frame({0, 0}, {k.frame, k.frame});
        const int left = visibleTexels(cover, frame).box.position.x;
        const int top = visibleTexels(cover, frame).box.position.y;
        sf::Sprite sprite(texture(g.assets, k.texture), frame);
        sprite.setScale({k.scale, k.scale});
        // Rows clear of centres (a quarter pixel off them); columns at the case's offset.
        sprite.setPosition({static_cast<float>(300.5 + k.offset - k.scale * static_cast<double>(left)),
                            200.25f - k.scale * static_cast<float>(top)});
        Batches b;
        clearBatches(b, sf::FloatRect({0, 0}, {1920, 1080}));
        b.covered[0] = {g.assets.textures, g.assets.covers};
        addSprite(b, sprite);
        EXPECT_EQ(b.trimmed, k.trimmed ? 1u : 0u) << static_cast<int>(k.texture) << " at " << k.offset;
        EXPECT_FALSE(b.vertices.empty());
    }
}

// A frame is cut into bands of whole rows, each as narrow as its texels
// allow; transparent rows between them are left out, and neighbours whose
// union adds few transparent texels are joined.
TEST(TexelCover, CutsAFrameIntoNarrowBands) {
    sf::Image image({128, 64}, sf::Color::Transparent);
    const auto fill = [](sf::Image& im, sf::IntRect r) {
        for (int y = r.position.y; y < r.position.y + r.size.y; ++y)
            for (int x = r.position.x; x < r.position.x + r.size.x; ++x)
                im.setPixel({static_cast<unsigned>(x), static_cast<unsigned>(y)}, {9, 9, 9, 40});
    };
    fill(image, {{0, 0}, {56, 8}});    // a wide head, rows 0 to 7
    fill(image, {{30, 8}, {4, 16}});   // a thin neck below it, rows 8 to 23
    fill(image, {{60, 56}, {2, 2}});   // a dot far below, in columns of its own
    fill(image, {{70, 0}, {20, 64}});  // the next frame of 64, filled
    const TexelCover c = texelCoverOf(image);
    const VisibleTexels v = visibleTexels(c, {{0, 0}, {64, 64}});
    EXPECT_EQ(v.box, sf::IntRect({0, 0}, {62, 58}));
    // The head alone (joined with the neck's first rows it would add 416
    // texels), the neck's two bands of 8 rows joined, nothing for rows 24 to
    // 55, the dot.
    const std::vector<sf::IntRect> expected = {{{0, 0}, {56, 8}}, {{30, 8}, {4, 16}}, {{60, 56}, {2, 2}}};
    EXPECT_EQ(std::vector<sf::IntRect>(v.bands.begin(), v.bands.end()), expected);
    const VisibleTexels full = visibleTexels(c, {{64, 0}, {64, 64}});
    EXPECT_EQ(full.box, sf::IntRect({70, 0}, {20, 64}));
    ASSERT_EQ(full.bands.size(), 1u);
    EXPECT_EQ(full.bands[0], full.box);
    // Again from the memory of frames of 64 (a frame at x = 0, its box too:
    // found once however often it is drawn), and a rectangle that is not of
    // the full height.
    const std::size_t remembered = c.memoBands.size();
    const VisibleTexels again = visibleTexels(c, {{0, 0}, {64, 64}});
    EXPECT_EQ(std::vector<sf::IntRect>(again.bands.begin(), again.bands.end()), expected);
    EXPECT_EQ(c.memoBands.size(), remembered);
    EXPECT_TRUE(visibleTexels(c, {{0, 8}, {64, 32}}).bands.empty());

    // A block whose first row is the one after a band's last belongs to the
    // band below only: two blocks of 4 by 8 side by side, one below the
    // other, stay two bands (their union would add 320 texels).
    sf::Image steps({32, 16}, sf::Color::Transparent);
    fill(steps, {{0, 0}, {4, 8}});
    fill(steps, {{20, 8}, {4, 8}});
    const TexelCover s = texelCoverOf(steps);
    const VisibleTexels two = visibleTexels(s, {{0, 0}, {32, 16}});
    EXPECT_EQ(two.box, sf::IntRect({0, 0}, {24, 16}));
    EXPECT_EQ(std::vector<sf::IntRect>(two.bands.begin(), two.bands.end()),
              (std::vector<sf::IntRect>{{{0, 0}, {4, 8}}, {{20, 8}, {4, 8}}}));
}

TEST(DrawCalls, DoNotGrowWithEnemiesOrOrbsAndEachShapeIsOne) {
    Game& g = testGame(7);
    buildSmallWorld(g);
    window(g).clear();
    drawFrame(runScene(g));
    const FrameDrawStats few = lastFrameDrawStats();

    // Twenty times as many enemies and orbs, in view, with textures in the same order.
    World& run = g.world;
    const sf::Vector2f P = run.player.position;
    for (int i = 0; i < 400; ++i) {
        const float x = P.x - 900 + 4.5f * static_cast<float>(i);
        addEnemy(g.world, static_cast<EnemyKind>(i % 3), {x, 985});
    }
    std::vector<ExperienceOrb> orbs;
    for (const ExperienceOrb& o : run.orbs)
        for (int k = 0; k < (o.isMagnet ? 1 : 20); ++k) {
            orbs.push_back(o);
            orbs.back().position.x += static_cast<float>(k);
        }
    run.orbs = orbs;
    window(g).clear();
    drawFrame(runScene(g));
    const FrameDrawStats many = lastFrameDrawStats();
    EXPECT_GT(many.vertices, 10 * few.vertices);
    EXPECT_EQ(many.worldCalls, few.worldCalls);
    EXPECT_EQ(many.hudCalls, few.hudCalls);
    EXPECT_LE(few.hudCalls, 9);

    // A textured circle is drawn by SFML itself: one call each.
    const auto textured = std::find_if(run.attacks.begin(), run.attacks.end(), [](const Attack& a) {
        return a.kind != WeaponKind::Scarf && a.kind != WeaponKind::Lightning;
    });
    ASSERT_NE(textured, run.attacks.end());
    const Attack circle = *textured;
    for (int i = 0; i < 10; ++i) {
        run.attacks.push_back(circle);
        run.attacks.back().position = P + sf::Vector2f{10.f * static_cast<float>(i), -200};
    }
    window(g).clear();
    drawFrame(runScene(g));
    EXPECT_EQ(lastFrameDrawStats().worldCalls, many.worldCalls + 10);
}

// The area a view shows: its centre less half its size, whichever way the view
// is flipped; a turned view (which the game never uses) culls nothing.
TEST(VisibleArea, IsTheRectangleTheViewShows) {
    const struct {
        sf::View view;
        sf::FloatRect area;
    } cases[] = {
        {sf::View({1000, 540}, {1920, 1080}), {{40, 0}, {1920, 1080}}},
        {sf::View({0, 0}, {-400, 300}), {{-200, -150}, {400, 300}}},
        {sf::View({10, 20}, {200, -100}), {{-90, -30}, {200, 100}}},
    };
    for (const auto& c : cases) EXPECT_EQ(visibleArea(c.view), c.area) << c.view.getCenter().x;

    sf::View turned({500, 500}, {1920, 1080});
    turned.setRotation(sf::degrees(30));
    const sf::FloatRect all = visibleArea(turned);
    for (const sf::Vector2f p : {sf::Vector2f{-1e6f, -1e6f}, {1e6f, 1e6f}, {-1e6f, 1e6f}, {1e6f, -1e6f}, {500, 500}})
        EXPECT_TRUE(all.contains(p)) << p.x << "," << p.y;
}

namespace {

// A small target and a picture of its own for the batches' edge cases: an 8
// by 4 texture whose texels are each of their own colour, transparent but for
// columns 1 to 4 of rows 1 and 2 (or wholly opaque).
constexpr unsigned targetWidth = 400, targetHeight = 300;

sf::Image testPicture(bool opaque) {
    sf::Image image({8, 4}, sf::Color::Transparent);
    for (unsigned y = 0; y < 4; ++y)
        for (unsigned x = 0; x < 8; ++x)
            if (opaque || (x >= 1 && x <= 4 && y >= 1 && y <= 2))
                image.setPixel({x, y}, sf::Color(static_cast<std::uint8_t>(30 * x + 10),
                                                 static_cast<std::uint8_t>(60 * y + 20), 200));
    return image;
}

sf::Image drawn(sf::RenderTexture& rt, const sf::View& view, const std::function<void()>& draw) {
    rt.setView(view);
    rt.clear({20, 20, 20, 255});
    draw();
    return capture(rt);
}

}  // namespace

// Pictures that reach less than a pixel into the view still cover the pixels
// whose centres they reach, and are kept: straight ones over each edge, and
// turned ones of which a single corner reaches in (each of the four corners
// in turn). One wholly outside is left out.
TEST(BatchCulling, PicturesReachingJustIntoTheViewAreKept) {
    testGame();  // the window's GL context
    const sf::Texture tex(testPicture(true));
    const float W = targetWidth, H = targetHeight;
    std::vector<sf::Sprite> sprites;
    auto straight = [&](sf::Vector2f at) {
        sf::Sprite s(tex);
        s.setScale({5, 5});  // 40 by 20
        s.setPosition(at);
        sprites.push_back(s);
    };
    straight({0.75f - 40, 230});  // over the left edge by 0.75 px
    straight({W - 0.75f, 150});   // the right edge
    straight({100, 0.75f - 20});  // the top edge
    straight({200, H - 0.75f});   // the bottom edge
    for (const float degrees : {45.f, 135.f, 225.f, 315.f}) {
        // Turned about its centre, then moved so that its rightmost corner
        // lies 0.75 px inside the left edge, on a pixel centre's row.
        sf::Sprite s(tex, sf::IntRect({0, 0}, {4, 4}));
        s.setOrigin({2, 2});
        s.setScale({5, 5});
        s.setRotation(sf::degrees(degrees));
        const sf::FloatRect b = s.getGlobalBounds();
        const float row = 40 + degrees / 2;
        s.move({0.75f - (b.position.x + b.size.x), row - (b.position.y + b.size.y / 2)});
        sprites.push_back(s);
    }
    straight({-42, 270});  // wholly outside by 2 px

    const sf::View view({W / 2, H / 2}, {W, H});
    sf::RenderTexture rt({targetWidth, targetHeight});
    const sf::Image expected = drawn(rt, view, [&] {
        for (const sf::Sprite& s : sprites) rt.draw(s);
    });
    Batches b;
    clearBatches(b, visibleArea(view));
    for (const sf::Sprite& s : sprites) addSprite(b, s);
    CountingTarget target{rt};
    const sf::Image actual = drawn(rt, view, [&] { drawBatches(b, target); });
    const Difference d = compare(expected, actual);
    if (d.pixels) saveBoth(expected, actual, "edges");
    EXPECT_EQ(d.pixels, 0) << "worst difference " << d.worst;
    EXPECT_EQ(b.vertices.size(), 6 * (sprites.size() - 1));
    // Each kept picture shows in the pixels at the view's edge.
    EXPECT_NE(actual.getPixel({0, 240}), sf::Color(20, 20, 20));
    EXPECT_NE(actual.getPixel({targetWidth - 1, 160}), sf::Color(20, 20, 20));
    EXPECT_NE(actual.getPixel({110, 0}), sf::Color(20, 20, 20));
    EXPECT_NE(actual.getPixel({210, targetHeight - 1}), sf::Color(20, 20, 20));
    for (const float degrees : {45.f, 135.f, 225.f, 315.f})
        EXPECT_NE(actual.getPixel({0, static_cast<unsigned>(40 + degrees / 2)}), sf::Color(20, 20, 20)) << degrees;
}

// A shape is drawn by SFML itself with a call of its own unless it cannot
// change a pixel: fewer than three points, a transparent fill without an
// outline, or wholly outside the view. A transparent fill with an outline
// shows its outline.
TEST(BatchShapes, AreLeftOutOnlyWhenTheyShowNothing) {
    testGame();
    auto rect = [](sf::Vector2f at, sf::Color fill, float outline) {
        sf::RectangleShape r({40, 30});
        r.setPosition(at);
        r.setFillColor(fill);
        r.setOutlineColor(sf::Color::White);
        r.setOutlineThickness(outline);
        return r;
    };
    const sf::Color clear = sf::Color::Transparent, translucent(200, 50, 50, 100);
    sf::CircleShape twoPoints(20, 2);
    twoPoints.setPosition({300, 200});
    const sf::RectangleShape rects[] = {
        rect({20, 20}, clear, 0), rect({80, 20}, clear, 1),      rect({140, 20}, clear, -2),
        rect({200, 20}, translucent, 0), rect({260, 20}, sf::Color::Green, 3), rect({500, 20}, translucent, 0),
    };
    const struct {
        const sf::Shape* shape;
        bool drawn;
    } cases[] = {
        {&rects[0], false}, {&rects[1], true}, {&rects[2], true}, {&rects[3], true},
        {&rects[4], true},  {&rects[5], false},  // outside the view
        {&twoPoints, false},
    };
    const sf::View view({targetWidth / 2.f, targetHeight / 2.f}, {targetWidth, targetHeight});
    Batches all;
    clearBatches(all, visibleArea(view));
    for (const auto& c : cases) {
        Batches one;
        clearBatches(one, visibleArea(view));
        addShape(one, *c.shape);
        addShape(all, *c.shape);
        ASSERT_EQ(one.runs.size(), c.drawn ? 1u : 0u) << c.shape->getPosition().x;
        if (c.drawn) {
            EXPECT_EQ(one.runs[0].direct, c.shape);
        }
        EXPECT_TRUE(one.vertices.empty());
    }
    sf::RenderTexture rt({targetWidth, targetHeight});
    const sf::Image expected = drawn(rt, view, [&] {
        for (const auto& c : cases) rt.draw(*c.shape);
    });
    CountingTarget target{rt};
    const sf::Image actual = drawn(rt, view, [&] { drawBatches(all, target); });
    EXPECT_EQ(compare(expected, actual).pixels, 0);
    EXPECT_EQ(target.calls, 4);
    EXPECT_EQ(actual.getPixel({79, 35}), sf::Color::White) << "the outline of the transparent rectangle";
}

// A sprite of a texture with a known cover is drawn as the quad of its visible
// texels only where no texel boundary of that quad comes near a pixel centre
// of the target; otherwise it is drawn whole. Either way it gives SFML's
// pixels. The boundaries are checked from the first to the last, across and
// down, in the target's pixels (a view of half the target's size doubles
// them), from the visible area's corner. New batches count from 0 and assume
// a target of the visible area's size.
TEST(BatchTrimming, TrimsOnlyWhereNoTexelBoundaryMeetsAPixelCentre) {
    testGame();
    const sf::Image picture = testPicture(false);
    const sf::Texture tex(picture);
    const TexelCover cover = texelCoverOf(picture);
    // The visible texels are columns 1 to 4 and rows 1 and 2: at scale s and
    // position p their boundaries lie at p + s * (1 + k) across and
    // p + s * (1 + k) down. A boundary at n + 0.5 meets a pixel centre.
    const struct {
        const char* what;
        sf::Vector2f at, scale;
        sf::FloatRect visible;
        bool trimmed;
        sf::IntRect frame{{0, 0}, {8, 4}};
    } cases[] = {
        {"whole pixels", {100, 100}, {10, 10}, {{0, 0}, {400, 300}}, true},
        {"half a pixel across", {100.5f, 100}, {10, 10}, {{0, 0}, {400, 300}}, false},
        {"half a pixel down", {100, 100.5f}, {10, 10}, {{0, 0}, {400, 300}}, false},
        // At scale 1.1 the boundaries across lie at 102.1, 103.2, 104.3,
        // 105.4 and 106.5: only the last meets a centre.
        {"the last boundary across", {101, 100}, {1.1f, 10}, {{0, 0}, {400, 300}}, false},
        // Down: 101.3, 102.4 and 103.5.
        {"the last boundary down", {100, 100.2f}, {10, 1.1f}, {{0, 0}, {400, 300}}, false},
        {"scale 1.1 off every centre", {100.6f, 100.1f}, {1.1f, 1.1f}, {{0, 0}, {400, 300}}, true},
        // The visible area a quarter pixel off the target's corner.
        {"the area's left edge", {100.75f, 100}, {10, 10}, {{0.25f, 0}, {400, 300}}, false},
        {"the area's top edge", {100, 100.75f}, {10, 10}, {{0, 0.25f}, {400, 300}}, false},
        {"the area's edge puts it off", {100.25f, 100.25f}, {10, 10}, {{0.25f, 0.25f}, {400, 300}}, true},
        // Two target pixels per unit: 0.25 units is half a pixel.
        {"doubled, a quarter across", {100.25f, 100}, {10, 10}, {{0, 0}, {200, 150}}, false},
        {"doubled, a quarter down", {100, 100.25f}, {10, 10}, {{0, 0}, {200, 150}}, false},
        {"doubled, half a unit", {100.5f, 100.5f}, {10, 10}, {{0, 0}, {200, 150}}, true},
        // Two target pixels per unit down only, at scale 0.75: the rows'
        // boundaries lie 1.5 pixels apart, at 100, 101.5 and 103, or a
        // quarter pixel further down.
        {"rows doubled, the middle boundary down", {100.25f, 49.25f}, {10, 0.75f}, {{0, 0}, {400, 150}}, false},
        {"rows doubled, off every centre", {100.25f, 49.375f}, {10, 0.75f}, {{0, 0}, {400, 150}}, true},
        // Frames flipped by a negative size: the visible texels are mirrored
        // within the frame (columns 3 to 6 of the flipped frame).
        {"flipped across", {100, 100}, {10, 10}, {{0, 0}, {400, 300}}, true, {{8, 0}, {-8, 4}}},
        {"flipped down", {100, 100}, {10, 10}, {{0, 0}, {400, 300}}, true, {{0, 4}, {8, -4}}},
        {"flipped, half a pixel across", {100.5f, 100}, {10, 10}, {{0, 0}, {400, 300}}, false, {{8, 0}, {-8, 4}}},
    };
    sf::RenderTexture rt({targetWidth, targetHeight});
    for (const auto& c : cases) {
        sf::Sprite s(tex, c.frame);
        s.setPosition(c.at);
        s.setScale(c.scale);
        const sf::View view(c.visible.getCenter(), c.visible.size);
        Batches b;  // new, not cleared: it counts from 0
        b.visible = c.visible;
        b.covered[0] = {std::span<const sf::Texture>(&tex, 1), std::span<const TexelCover>(&cover, 1)};
        b.pixelScale = {targetWidth / c.visible.size.x, targetHeight / c.visible.size.y};
        addSprite(b, s);
        EXPECT_EQ(b.trimmed, c.trimmed ? 1u : 0u) << c.what;
        ASSERT_EQ(b.vertices.size(), 6u) << c.what;
        if (c.trimmed) {
            // The quad of the visible texels only: local columns 1 to 5 (3 to
            // 7 flipped across), rows 1 to 3.
            const float x0 = c.frame.size.x < 0 ? 3.f : 1.f;
            sf::Vector2f lo = b.vertices[0].position, hi = lo;
            for (const sf::Vertex& v : b.vertices) {
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
            }
            EXPECT_NEAR(lo.x, c.at.x + x0 * c.scale.x, 1e-3) << c.what;
            EXPECT_NEAR(lo.y, c.at.y + c.scale.y, 1e-3) << c.what;
            EXPECT_NEAR(hi.x, c.at.x + (x0 + 4) * c.scale.x, 1e-3) << c.what;
            EXPECT_NEAR(hi.y, c.at.y + 3 * c.scale.y, 1e-3) << c.what;
        }
        const sf::Image expected = drawn(rt, view, [&] { rt.draw(s); });
        CountingTarget target{rt};
        const sf::Image actual = drawn(rt, view, [&] { drawBatches(b, target); });
        EXPECT_EQ(compare(expected, actual).pixels, 0) << c.what;
    }
}

// A run of a wholly opaque texture is drawn without blending (its pixels are
// its texels as they stand), any other run with it: shown with half
// transparent texels, where the two differ.
TEST(BatchRuns, OpaqueRunsAreDrawnWithoutBlending) {
    testGame();
    const sf::Texture tex(sf::Image({2, 2}, sf::Color(200, 100, 0, 128)));
    const auto quad = [](float x) {
        const sf::Color white = sf::Color::White;
        const sf::Vertex a{{x, 0}, white, {0, 0}}, b{{x, 100}, white, {0, 2}}, d{{x + 100, 0}, white, {2, 0}},
            e{{x + 100, 100}, white, {2, 2}};
        return std::vector<sf::Vertex>{a, b, d, d, b, e};
    };
    Batches batches;
    batches.vertices = quad(0);
    const std::vector<sf::Vertex> second = quad(200);
    batches.vertices.insert(batches.vertices.end(), second.begin(), second.end());
    batches.runs = {{&tex, nullptr, 0, 6, true}, {&tex, nullptr, 6, 6, false}};
    sf::RenderTexture rt({targetWidth, targetHeight});
    CountingTarget target{rt};
    const sf::View view({targetWidth / 2.f, targetHeight / 2.f}, {targetWidth, targetHeight});
    const sf::Image shown = drawn(rt, view, [&] { drawBatches(batches, target); });
    EXPECT_EQ(target.calls, 2);
    EXPECT_EQ(shown.getPixel({50, 50}), sf::Color(200, 100, 0, 128));
    EXPECT_EQ(shown.getPixel({250, 50}).a, 255) << "blended over the opaque background";
}
