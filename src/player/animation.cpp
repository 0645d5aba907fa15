// The character's animation: one sheet per state, chosen every frame, and the
// ends of the one-shot sheets, which change the player's state.
#include "player/animation.h"

#include <cmath>

#include "world/world.h"

namespace {

constexpr float movingSpeed = 10;       // |velocity.x| above this counts as moving
constexpr float runningFactor = 1.1f;   // x moveSpeed: above this counts as running

// On the ground and not in a flagged state.
PlayerSheet groundSheet(const Player& p, bool running) {
    if (p.isStopping) return PlayerSheet::RunToIdle;
    if (std::abs(p.velocity.x) < movingSpeed) return PlayerSheet::Idle;
    return running ? PlayerSheet::Run : PlayerSheet::Walk;
}

PlayerSheet chooseSheet(Player& p, bool running) {
    const bool moving = std::abs(p.velocity.x) > movingSpeed;
    if (!(moving || !p.onGround || p.isHurt || p.isDead || p.isTurning)) return groundSheet(p, running);
    p.isStopping = false;
    if (p.isDead) return PlayerSheet::Death;
    if (p.isHurt) return PlayerSheet::Hurt;
    if (!p.onGround) return p.velocity.y < 0 ? PlayerSheet::Jump : PlayerSheet::Fall;
    if (p.isTurning) return running ? PlayerSheet::TurnRun : PlayerSheet::TurnWalk;
    return groundSheet(p, running);
}

// The end of a sheet: loop, or end the one-shot and its state.
void endSheet(World& run, bool loops, int frames) {
    Player& p = run.player;
    if (loops) {
        p.animFrame = 0;
    } else if (p.isDead) {
        p.animFrame = frames - 1;  // the last frame stays
        run.gameOver = true;
    } else if (p.isHurt) {
        p.isHurt = false;
        p.animFrame = 0;
    } else if (p.isStopping) {
        p.isStopping = false;
        p.animFrame = 0;
    } else if (p.isTurning) {
        p.facing = -p.facing;
        p.isTurning = false;
        p.animFrame = 0;
    } else {
        p.animFrame = 0;
    }
}

}  // namespace

void updatePlayerAnimation(World& world, float dt) {
    World& run = world;
    Player& p = run.player;
    p.animTimer += dt;

    const bool running = std::abs(p.velocity.x) > runningFactor * run.stats.moveSpeed;
    if (p.onGround && !p.isStopping && !p.isTurning && !p.isHurt && !p.isDead &&
        std::abs(p.velocity.x) < movingSpeed && p.sheet == PlayerSheet::Run)
        p.isStopping = true;

    const PlayerSheet sheet = chooseSheet(p, running);
    const PlayerSheetFile& file = playerSheetFiles[index(sheet)];
    if (sheet != p.sheet) {
        p.sheet = sheet;
        p.animTimer = 0;
        p.animFrame = 0;
        p.shownFrame = 0;
    }

    // One frame at most per call, however large dt is.
    if (p.animTimer >= file.secondsPerFrame) {
        p.animTimer = 0;
        ++p.animFrame;
        if (p.animFrame >= file.frames) endSheet(run, file.loops, file.frames);
        p.shownFrame = p.animFrame;
    }
}
