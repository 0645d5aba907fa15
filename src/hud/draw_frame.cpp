// The camera, the world's layers in their draw order, and the HUD on top in
// screen coordinates. Each layer has its own small function.
#include "hud/draw_frame.h"

#include <algorithm>

#include "app/game.h"
#include "app/window.h"
#include "hud/hud_text.h"

namespace {

constexpr float screenWidth = 1920;
constexpr float screenHeight = 1080;
constexpr float halfScreen = screenWidth / 2;
constexpr float bossBarWidth = 800;
constexpr float bossBarHeight = 30;

// --- World layers ---

void drawBackground(sf::RenderWindow& w, const Game& game) { w.draw(game.assets.worldBackground); }

void drawGroundStrip(sf::RenderWindow& w, const RunState& run) { w.draw(run.groundStrip); }

void drawPortals(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.portals.size(); ++i) w.draw(run.portals[i].sprite);
}

void drawAreaEffects(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.areaEffects.size(); ++i) w.draw(run.areaEffects[i].circle);
}

void drawLightningStrikes(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.lightningStrikes.size(); ++i) w.draw(run.lightningStrikes[i].sprite);
}

void drawOrbs(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.orbs.size(); ++i) w.draw(run.orbs[i].sprite);
}

void drawEnemyHitboxes(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.enemies.size(); ++i) w.draw(run.enemies[i].hitbox);
}

// A Scarf attack is its (transparent) rectangle, a Lightning attack nothing:
// only their slash and strike pictures show.
void drawAttacks(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.attacks.size(); ++i) {
        const Attack& a = run.attacks[i];
        if (a.kind == WeaponKind::Scarf)
            w.draw(a.rect);
        else if (a.kind != WeaponKind::Lightning)
            w.draw(a.circle);
    }
}

void drawEnemySprites(sf::RenderWindow& w, const std::vector<EnemySprite>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) w.draw(list[i].sprite);
}

void drawEnemyPictures(sf::RenderWindow& w, const RunState& run) {
    drawEnemySprites(w, run.guardSprites);
    drawEnemySprites(w, run.ratSprites);
    drawEnemySprites(w, run.examSprites);
    drawEnemySprites(w, run.bossSprites);
}

void drawSlashEffects(sf::RenderWindow& w, const RunState& run) {
    for (std::size_t i = 0; i < run.slashEffects.size(); ++i) w.draw(run.slashEffects[i].sprite);
}

void drawPlayer(sf::RenderWindow& w, const RunState& run) { w.draw(run.player.sprite); }

void setCamera(Game& game) {
    game.assets.window.setView(cameraView(game.run.player.hitbox.getPosition().x, game.assets.fieldWidth));
}

void drawWorld(Game& game) {
    sf::RenderWindow& w = game.assets.window;
    const RunState& run = game.run;
    setCamera(game);
    drawBackground(w, game);
    drawGroundStrip(w, run);
    drawPortals(w, run);
    drawAreaEffects(w, run);
    drawLightningStrikes(w, run);
    drawAreaEffects(w, run);  // a second time: the translucent areas over each other and the strikes
    drawOrbs(w, run);
    drawEnemyHitboxes(w, run);
    drawAttacks(w, run);
    drawEnemyPictures(w, run);
    drawSlashEffects(w, run);
    drawPlayer(w, run);
}

// --- HUD ---

// The first boss in the enemy list decides the bar; without one nothing is drawn.
void drawBossBar(sf::RenderWindow& w, RunState& run) {
    const auto boss = std::find_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.isBoss; });
    if (boss == run.enemies.end()) return;
    run.bossBarFill.setSize({bossBarWidth * std::max(0.f, boss->hp / boss->maxHp), bossBarHeight});
    w.draw(run.bossBarFrame);
    w.draw(run.bossBarFill);
    if (run.bossName) w.draw(*run.bossName);
}

void drawHud(Game& game) {
    if (!game.ui) return;
    sf::RenderWindow& w = game.assets.window;
    RunState& run = game.run;
    SharedUi& ui = *game.ui;
    w.setView(w.getDefaultView());
    w.draw(ui.hudBar);
    drawBossBar(w, run);

    ui.hudHealth.setString(hudHealthString(run.player.hp, run.stats.maxHp));
    w.draw(ui.hudHealth);
    ui.hudLevel.setString(hudLevelString(run.level, run.experience, run.experienceToNext));
    w.draw(ui.hudLevel);
    ui.hudTimer.setString(hudTimerString(run.runTime));
    centerText(ui.hudTimer, 960, 50);
    w.draw(ui.hudTimer);
    ui.hudWeapons.setString(hudWeaponList(run.ownedWeapons));
    w.draw(ui.hudWeapons);
    ui.hudPassives.setString(hudPassiveList(run.ownedPassives));
    w.draw(ui.hudPassives);
}

}  // namespace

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

void drawWorldBehindCards(Game& game) {
    sf::RenderWindow& w = game.assets.window;
    const RunState& run = game.run;
    setCamera(game);
    drawBackground(w, game);
    drawGroundStrip(w, run);
    drawPortals(w, run);
    drawPlayer(w, run);
    w.setView(w.getDefaultView());  // the cards follow in screen coordinates
}
