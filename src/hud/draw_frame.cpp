// The camera, the world's layers in their draw order, and the HUD on top in
// screen coordinates. Each layer has its own small function that adds its
// pictures to the frame's batches; runs of pictures sharing a texture are then
// drawn with one call each, in the same order as drawing them one by one.
#include "hud/draw_frame.h"

#include <algorithm>

#include "app/game.h"
#include "app/window.h"
#include "hud/batch.h"
#include "hud/hud_text.h"
#include "hud/world_draw.h"

namespace {

constexpr float screenWidth = 1920;
constexpr float screenHeight = 1080;
constexpr float halfScreen = screenWidth / 2;
constexpr float bossBarWidth = 800;
constexpr float bossBarHeight = 30;

FrameDrawStats frameStats;

// The frame's vertices, kept between frames so that their memory is reused.
Batches& frameBatches() {
    static Batches batches;
    return batches;
}

// Start the frame's batches for the area `visible`, with the covers of the
// catalogue's textures and the player's sheets.
void startBatches(Batches& b, const Game& game, const sf::FloatRect& visible) {
    clearBatches(b, visible);
    b.covered = {{{game.assets.textures, game.assets.covers}, {game.run.playerSheets, game.assets.playerSheetCovers}}};
    const sf::Vector2f window(game.assets.window.getSize());
    b.pixelScale = {window.x / visible.size.x, window.y / visible.size.y};
}

// --- World layers, in their draw order ---

void addBackground(Batches& b, const Game& game) { addSprite(b, game.assets.worldBackground); }

void addPortals(Batches& b, const RunState& run) {
    for (std::size_t i = 0; i < run.portals.size(); ++i) addSprite(b, run.portals[i].sprite);
}

void addAreaEffects(Batches& b, const RunState& run) {
    for (std::size_t i = 0; i < run.areaEffects.size(); ++i) addShape(b, run.areaEffects[i].circle);
}

void addLightningStrikes(Batches& b, const RunState& run) {
    for (std::size_t i = 0; i < run.lightningStrikes.size(); ++i) addSprite(b, run.lightningStrikes[i].sprite);
}

// Orbs and magnets share the list: consecutive entries of one texture make a
// run, so a magnet lying among orbs keeps its place in the stacking.
void addOrbs(Batches& b, const RunState& run) {
    for (std::size_t i = 0; i < run.orbs.size(); ++i) addSprite(b, run.orbs[i].sprite);
}

// A Scarf attack is its transparent rectangle, a Lightning attack nothing:
// only their slash and strike pictures show. Every other kind is its
// textured circle.
void addAttacks(Batches& b, const RunState& run) {
    for (std::size_t i = 0; i < run.attacks.size(); ++i) {
        const Attack& a = run.attacks[i];
        if (a.kind != WeaponKind::Scarf && a.kind != WeaponKind::Lightning) addShape(b, a.circle);
    }
}

void addEnemySprites(Batches& b, const std::vector<EnemySprite>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) addSprite(b, list[i].sprite);
}

void addEnemyPictures(Batches& b, const RunState& run) {
    addEnemySprites(b, run.guardSprites);
    addEnemySprites(b, run.ratSprites);
    addEnemySprites(b, run.examSprites);
    addEnemySprites(b, run.bossSprites);
}

void addSlashEffects(Batches& b, const RunState& run) {
    for (std::size_t i = 0; i < run.slashEffects.size(); ++i) addSprite(b, run.slashEffects[i].sprite);
}

void addPlayer(Batches& b, const RunState& run) { addSprite(b, run.player.sprite); }

sf::View camera(const Game& game) {
    return cameraView(game.run.player.hitbox.getPosition().x, game.assets.fieldWidth);
}

void drawWorld(Game& game) {
    sf::RenderWindow& w = game.assets.window;
    const sf::View view = camera(game);
    w.setView(view);
    Batches& batches = frameBatches();
    buildWorldBatches(game, visibleArea(view), batches);
    CountingTarget target{w};
    drawBatches(batches, target);
    frameStats.worldCalls = target.calls;
    frameStats.vertices = batches.vertices.size();
}

// --- HUD ---

// The first boss in the enemy list decides the bar; without one nothing is drawn.
void drawBossBar(CountingTarget& w, RunState& run) {
    const auto boss = std::find_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.isBoss; });
    if (boss == run.enemies.end()) return;
    run.bossBarFill.setSize({bossBarWidth * std::max(0.f, boss->hp / boss->maxHp), bossBarHeight});
    drawCounted(w, run.bossBarFrame);
    drawCounted(w, run.bossBarFill);
    if (run.bossName) drawCounted(w, *run.bossName);
}

void drawHud(Game& game) {
    frameStats.hudCalls = 0;
    if (!game.ui) return;
    sf::RenderWindow& window = game.assets.window;
    CountingTarget w{window};
    RunState& run = game.run;
    SharedUi& ui = *game.ui;
    window.setView(window.getDefaultView());
    drawCounted(w, ui.hudBar);
    drawBossBar(w, run);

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

void buildWorldBatches(const Game& game, const sf::FloatRect& visible, Batches& b) {
    const RunState& run = game.run;
    startBatches(b, game, visible);
    // The twelve layers. The ground strip, the enemies' hitboxes and the
    // Scarf's rectangles are transparent: drawing them leaves every pixel as
    // it was, so their places in the order hold nothing.
    addBackground(b, game);       //  1 background
                                  //  2 ground strip (transparent)
    addPortals(b, run);           //  3 portals
    addAreaEffects(b, run);       //  4 areas
    addLightningStrikes(b, run);  //  5 lightning strikes
    addAreaEffects(b, run);       //  6 areas a second time, over each other and the strikes
    addOrbs(b, run);              //  7 orbs and magnets
                                  //  8 enemies' hitboxes (transparent)
    addAttacks(b, run);           //  9 attacks (a Scarf's rectangle is transparent)
    addEnemyPictures(b, run);     // 10 enemies' pictures, list by list
    addSlashEffects(b, run);      // 11 slashes
    addPlayer(b, run);            // 12 the player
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

void drawFrame(Game& game) {
    drawWorld(game);
    drawHud(game);
}

void drawFloorFrame(Game& game) {
    sf::RenderWindow& w = game.assets.window;
    w.clear({20, 20, 20, 255});
    const sf::View view = camera(game);
    w.setView(view);
    Batches& b = frameBatches();
    startBatches(b, game, visibleArea(view));
    addBackground(b, game);
    CountingTarget target{w};
    drawBatches(b, target);
    drawHud(game);
    w.display();
}

void drawWorldBehindCards(Game& game) {
    sf::RenderWindow& w = game.assets.window;
    const RunState& run = game.run;
    const sf::View view = camera(game);
    w.setView(view);
    Batches& b = frameBatches();
    startBatches(b, game, visibleArea(view));
    addBackground(b, game);
    addPortals(b, run);
    addPlayer(b, run);
    CountingTarget target{w};
    drawBatches(b, target);
    w.setView(w.getDefaultView());  // the cards follow in screen coordinates
}
