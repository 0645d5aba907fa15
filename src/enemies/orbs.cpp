#include "enemies/orbs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/game.h"
#include "app/sound.h"
#include "progression/experience.h"

namespace {

constexpr float orbScale = 1.5f;
constexpr float orbSecondsPerFrame = 0.1f;
constexpr float orbPopSpeed = -400;
constexpr float magnetPopSpeed = -800;
constexpr int orbValue = 10;
constexpr int bossOrbValue = 10000;
constexpr int magnetChance = 500;       // one kill in 500 drops a magnet
constexpr float magnetSeconds = 3;
constexpr float magnetRadius = 999999;  // while a magnet runs every orb flies
constexpr float flySpeed = 1200;
constexpr float magnetFlySpeed = 2000;
constexpr float orbFall = 1500;         // pixels per second squared
constexpr float orbRestY = groundTop - 5;

// A loose bound on how far an unrotated or rotated sprite's bounding box can
// reach from its position along either axis. Used only to skip the exact
// bounding-box test for orbs that cannot possibly touch the player.
float spriteReach(const sf::Sprite& s) {
    const sf::IntRect r = s.getTextureRect();
    const sf::Vector2f o = s.getOrigin();
    const sf::Vector2f sc = s.getScale();
    const float extent = std::abs(o.x) + std::abs(o.y) + std::abs(static_cast<float>(r.size.x)) +
                         std::abs(static_cast<float>(r.size.y));
    return extent * std::max(std::abs(sc.x), std::abs(sc.y)) + 1.0f;
}

// Whether the orb's bounding box overlaps the player's (positive area).
// Far orbs are rejected on their position alone; the rest use the exact test.
bool touchesPlayer(const sf::Sprite& s, sf::Vector2f p, const sf::FloatRect& player) {
    const float reach = spriteReach(s);
    if (p.x + reach < player.position.x || p.x - reach > player.position.x + player.size.x ||
        p.y + reach < player.position.y || p.y - reach > player.position.y + player.size.y)
        return false;
    return s.getGlobalBounds().findIntersection(player).has_value();
}

void collect(Game& game, const ExperienceOrb& orb) {
    RunState& run = game.run;
    if (orb.isMagnet) {
        run.magnetTimer = magnetSeconds;
        ++run.magnetsCollected;
        playSoundAt(game.assets, SoundId::LevelUp, 2.0f);
        return;
    }
    const float pitch = 0.8f + static_cast<float>(std::rand() % 40) / 100.0f;
    playSoundAt(game.assets, SoundId::Exp, pitch);
    addExperience(game, orb.value);
}

// One orb's step; true when it was collected.
bool stepOrb(Game& game, ExperienceOrb& orb, float dt, sf::Vector2f playerPos, const sf::FloatRect& playerBox) {
    const RunState& run = game.run;
    if (!orb.isMagnet) {
        orb.frameTimer += dt;
        if (orb.frameTimer >= orbSecondsPerFrame) {
            orb.frameTimer = 0;
            orb.frame = (orb.frame + 1) % orbFrames;
            orb.sprite.setTextureRect(sf::IntRect({orbFrameSize * orb.frame, 0}, {orbFrameSize, orbFrameSize}));
        }
    }

    // A magnet collected earlier in this walk already widens the radius for the rest.
    const bool magnetOn = run.magnetTimer > 0;
    const float radius = magnetOn ? magnetRadius : run.stats.magnetRadius;
    const sf::Vector2f pos = orb.sprite.getPosition();
    const sf::Vector2f toPlayer = playerPos - pos;
    const float d = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.y * toPlayer.y);
    if (radius > d) {
        const float speed = magnetOn ? magnetFlySpeed : flySpeed;
        orb.velocity = d != 0 ? sf::Vector2f(toPlayer.x / d * speed, toPlayer.y / d * speed) : sf::Vector2f();
        orb.landed = false;
    } else if (!orb.landed) {
        orb.velocity.y += orbFall * dt;
    }

    sf::Vector2f next(pos.x + orb.velocity.x * dt, pos.y + orb.velocity.y * dt);
    if (next.y + 5 > groundTop) {
        next.y = orbRestY;
        orb.velocity = {0, 0};
        orb.landed = true;
    }
    // A resting orb keeps its position; leaving it alone keeps its cached transform.
    if (next != pos) orb.sprite.setPosition(next);

    if (!touchesPlayer(orb.sprite, next, playerBox)) return false;
    collect(game, orb);
    return true;
}

}  // namespace

void dropLoot(Game& game, sf::Vector2f position, bool isBoss, bool withMagnetChance) {
    RunState& run = game.run;
    ExperienceOrb orb{sf::Sprite(texture(game.assets, TextureId::ExpOrb)), {}, 0, false, 0, 0, false};
    orb.sprite.setTextureRect(sf::IntRect({0, 0}, {orbFrameSize, orbFrameSize}));
    orb.sprite.setOrigin({8, 8});
    orb.sprite.setScale({orbScale, orbScale});
    orb.sprite.setPosition(position);
    const int d = std::rand() % 200;
    orb.velocity = {static_cast<float>(d - 100), orbPopSpeed};
    if (isBoss) {
        orb.value = bossOrbValue;
        orb.sprite.setColor(sf::Color::Red);
        playSound(game.assets, SoundId::BossDead);
    } else {
        orb.value = orbValue;
    }

    if (withMagnetChance && std::rand() % magnetChance == 0) {
        const sf::Texture& tex = texture(game.assets, TextureId::Magnet);
        ExperienceOrb magnet{sf::Sprite(tex), {0, magnetPopSpeed}, 0, false, 0, 0, true};
        const sf::Vector2u size = tex.getSize();
        magnet.sprite.setOrigin({static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f});
        magnet.sprite.setScale({orbScale, orbScale});
        magnet.sprite.setColor(sf::Color::White);
        magnet.sprite.setPosition(position);
        run.orbs.push_back(std::move(magnet));
    }
    run.orbs.push_back(std::move(orb));
}

void updateOrbs(Game& game, float dt) {
    RunState& run = game.run;
    if (run.magnetTimer > 0) run.magnetTimer -= dt;

    const sf::Vector2f playerPos = run.player.hitbox.getPosition();
    const sf::FloatRect playerBox = run.player.hitbox.getGlobalBounds();

    // One stable compaction: kept orbs slide down over the collected ones, as if
    // each were erased where it was found. Nothing called from here (experience,
    // the level-up offer) reads the orb list.
    std::vector<ExperienceOrb>& orbs = run.orbs;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        if (stepOrb(game, orbs[i], dt, playerPos, playerBox)) continue;
        if (kept != i) orbs[kept] = std::move(orbs[i]);
        ++kept;
    }
    orbs.erase(orbs.begin() + static_cast<std::ptrdiff_t>(kept), orbs.end());
}
