// The camera, the world's layers in their draw order, and the HUD on top in
// screen coordinates. Each layer has its own small function that adds its
// pictures to the frame's batches; runs of pictures sharing a texture are then
// drawn with one call each, in the same order as drawing them one by one.
#include "hud/draw_frame.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "assets/assets.h"
#include "enemies/enemies.h"
#include "hud/run_pictures.h"
#include "hud/shared_ui.h"
#include "hud/batch.h"
#include "hud/hud_text.h"
#include "hud/world_draw.h"
#include "hud/world_pictures.h"
#include "world/world.h"

namespace {

constexpr float screenWidth = 1920;
constexpr float screenHeight = 1080;
constexpr float halfScreen = screenWidth / 2;
constexpr float bossBarWidth = 800;
constexpr float bossBarHeight = 30;

FrameDrawStats frameStats;

// Shapes are drawn by SFML itself after the batches are built, so each
// shape of a frame is an object of its own, kept until the next frame.
struct FrameShapes {
    std::deque<sf::CircleShape> circles;
    std::size_t used = 0;
};

FrameShapes& frameShapes() {
    static FrameShapes shapes;
    return shapes;
}

sf::CircleShape& nextCircle() {
    FrameShapes& s = frameShapes();
    if (s.used == s.circles.size()) s.circles.emplace_back(0.f, 30);
    return s.circles[s.used++];
}

// The frame's vertices, kept between frames so that their memory is reused.
Batches& frameBatches() {
    static Batches batches;
    return batches;
}

// Start the frame's batches for the area `visible`, with the covers of the
// catalogue's textures and the player's sheets.
void startBatches(Batches& b, const RunScene& scene, const sf::FloatRect& visible) {
    clearBatches(b, visible);
    frameShapes().used = 0;
    b.covered = {{{scene.assets.textures, scene.assets.covers}, {scene.pictures.playerSheets, scene.assets.playerSheetCovers}}};
    const sf::Vector2f window(scene.assets.window.getSize());
    b.pixelScale = {window.x / visible.size.x, window.y / visible.size.y};
}

// One sprite for the pictures made from the world's records: each is
// dressed from its record and added to the batches at once (addSprite takes
// its vertices then).
sf::Sprite& reusedPicture(const sf::Texture& any) {
    static std::optional<sf::Sprite> picture;
    if (!picture) picture.emplace(any);
    return *picture;
}

// --- World layers, in their draw order ---

void addBackground(Batches& b, const RunScene& scene) { addSprite(b, scene.assets.worldBackground); }

// Every record of `list`, in its order, as the picture `dress` makes of it.
template <typename Record>
void addPictures(Batches& b, const RunScene& scene, const std::vector<Record>& list,
                 void (*dress)(sf::Sprite&, const AssetCatalogue&, const Record&)) {
    sf::Sprite& picture = reusedPicture(scene.assets.worldBackground.getTexture());
    for (const Record& record : list) {
        dress(picture, scene.assets, record);
        addSprite(b, picture);
    }
}

void addPortals(Batches& b, const RunScene& scene) { addPictures(b, scene, scene.world.portals, dressPortal); }

void addAreaEffects(Batches& b, const World& run) {
    for (std::size_t i = 0; i < run.areaEffects.size(); ++i) {
        sf::CircleShape& circle = nextCircle();
        dressArea(circle, run.areaEffects[i]);
        addShape(b, circle);
    }
}

void addLightningStrikes(Batches& b, const RunScene& scene) {
    addPictures(b, scene, scene.world.lightningStrikes, dressStrike);
}

// Orbs and magnets share the list: consecutive entries of one texture make a
// run, so a magnet lying among orbs keeps its place in the stacking.
void addOrbs(Batches& b, const RunScene& scene) { addPictures(b, scene, scene.world.orbs, dressOrb); }

// A Scarf attack is its transparent rectangle, a Lightning attack nothing:
// only their slash and strike pictures show. Every other kind is its
// textured circle.
void addAttacks(Batches& b, const RunScene& scene) {
    const World& run = scene.world;
    for (std::size_t i = 0; i < run.attacks.size(); ++i) {
        const Attack& a = run.attacks[i];
        if (hitsWithRect(a.kind)) continue;
        sf::CircleShape& circle = nextCircle();
        dressAttack(circle, scene.assets, a);
        addShape(b, circle);
    }
}

// The enemies of one kind in spawn order.
void addEnemiesOfKind(Batches& b, const RunScene& scene, EnemyKind kind) {
    const World& run = scene.world;
    const float playerX = run.player.position.x;
    sf::Sprite& picture = reusedPicture(scene.assets.worldBackground.getTexture());
    for (std::size_t i = 0; i < run.enemies.size(); ++i) {
        if (run.enemies[i].kind != kind) continue;
        dressEnemy(picture, scene.assets, run.enemies[i], playerX);
        addSprite(b, picture);
    }
}

// Kind by kind: guards, rats, exam sheets, the boss.
void addEnemyPictures(Batches& b, const RunScene& scene) {
    for (const EnemyKind kind : {EnemyKind::Guard, EnemyKind::Rat, EnemyKind::Exam, EnemyKind::Boss})
        addEnemiesOfKind(b, scene, kind);
}

void addSlashEffects(Batches& b, const RunScene& scene) { addPictures(b, scene, scene.world.slashEffects, dressSlash); }

void addPlayer(Batches& b, const RunScene& scene) {
    sf::Sprite& picture = reusedPicture(scene.assets.worldBackground.getTexture());
    dressPlayer(picture, scene.pictures.playerSheets, scene.world.player);
    addSprite(b, picture);
}

sf::View camera(const RunScene& scene) {
    return cameraView(scene.world.player.position.x, scene.assets.fieldWidth);
}

void drawWorld(const RunScene& scene) {
    sf::RenderWindow& w = scene.assets.window;
    const sf::View view = camera(scene);
    w.setView(view);
    Batches& batches = frameBatches();
    buildWorldBatches(scene, visibleArea(view), batches);
    CountingTarget target{w};
    drawBatches(batches, target);
    frameStats.worldCalls = target.calls;
    frameStats.vertices = batches.vertices.size();
}

// --- HUD ---

// The first boss in the enemy list decides the bar; without one nothing is drawn.
void drawBossBar(CountingTarget& w, const World& run, RunPictures& pictures) {
    const auto boss = std::find_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return isBoss(e); });
    if (boss == run.enemies.end()) return;
    pictures.bossBarFill.setSize({bossBarWidth * std::max(0.f, boss->hp / boss->maxHp), bossBarHeight});
    drawCounted(w, pictures.bossBarFrame);
    drawCounted(w, pictures.bossBarFill);
    if (pictures.bossName) drawCounted(w, *pictures.bossName);
}

void drawHud(const RunScene& scene) {
    frameStats.hudCalls = 0;
    if (!scene.ui) return;
    sf::RenderWindow& window = scene.assets.window;
    CountingTarget w{window};
    const World& run = scene.world;
    SharedUi& ui = *scene.ui;
    window.setView(window.getDefaultView());
    drawCounted(w, ui.hudBar);
    drawBossBar(w, run, scene.pictures);

    ui.hudHealth.setString(hudHealthString(run.player.hp, run.stats.maxHp));
    drawCounted(w, ui.hudHealth);
    ui.hudLevel.setString(hudLevelString(run.level, run.experience, run.experienceToNext));
    drawCounted(w, ui.hudLevel);
    ui.hudTimer.setString(hudTimerString(run.runTime));
    centerText(ui.hudTimer, 960, 50);
    drawCounted(w, ui.hudTimer);
    ui.hudWeapons.setString(hudWeaponList(run.ownedWeapons));
    drawCounted(w, ui.hudWeapons);
    ui.hudPassives.setString(hudPassiveList(run.ownedPassives));
    drawCounted(w, ui.hudPassives);
    frameStats.hudCalls = w.calls;
}

}  // namespace

void buildWorldBatches(const RunScene& scene, const sf::FloatRect& visible, Batches& b) {
    const World& run = scene.world;
    startBatches(b, scene, visible);
    // The twelve layers. The ground strip, the enemies' hitboxes and the
    // Scarf's rectangles are transparent: drawing them leaves every pixel as
    // it was, so their places in the order hold nothing.
    addBackground(b, scene);       //  1 background
                                  //  2 ground strip (transparent)
    addPortals(b, scene);          //  3 portals
    addAreaEffects(b, run);       //  4 areas
    addLightningStrikes(b, scene); //  5 lightning strikes
    addAreaEffects(b, run);       //  6 areas a second time, over each other and the strikes
    addOrbs(b, scene);             //  7 orbs and magnets
                                  //  8 enemies' hitboxes (transparent)
    addAttacks(b, scene);          //  9 attacks (a Scarf's rectangle is transparent)
    addEnemyPictures(b, scene);    // 10 enemies' pictures, list by list
    addSlashEffects(b, scene);     // 11 slashes
    addPlayer(b, scene);           // 12 the player
}

const FrameDrawStats& lastFrameDrawStats() { return frameStats; }

float cameraCentreX(float playerX, float fieldWidth) {
    // A field narrower than the screen has no valid clamp range: keep it centred.
    if (fieldWidth < screenWidth) return fieldWidth / 2;
    return std::clamp(playerX, halfScreen, fieldWidth - halfScreen);
}

sf::View cameraView(float playerX, float fieldWidth) {
    return sf::View({cameraCentreX(playerX, fieldWidth), screenHeight / 2}, {screenWidth, screenHeight});
}

void drawFrame(const RunScene& scene) {
    drawWorld(scene);
    drawHud(scene);
}

void drawFloorFrame(const RunScene& scene) {
    sf::RenderWindow& w = scene.assets.window;
    w.clear({20, 20, 20, 255});
    const sf::View view = camera(scene);
    w.setView(view);
    Batches& b = frameBatches();
    startBatches(b, scene, visibleArea(view));
    addBackground(b, scene);
    CountingTarget target{w};
    drawBatches(b, target);
    drawHud(scene);
    w.display();
}

void drawWorldBehindCards(const RunScene& scene) {
    sf::RenderWindow& w = scene.assets.window;
    const sf::View view = camera(scene);
    w.setView(view);
    Batches& b = frameBatches();
    startBatches(b, scene, visibleArea(view));
    addBackground(b, scene);
    addPortals(b, scene);
    addPlayer(b, scene);
    CountingTarget target{w};
    drawBatches(b, target);
    w.setView(w.getDefaultView());  // the cards follow in screen coordinates
}
