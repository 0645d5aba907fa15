/*
 * Folds a world into one 64-bit number, so that two worlds can be compared by their state.
 * worldChecksum walks the world in a fixed order and feeds each value to a single running Hash,
 * directly or through addStats, addPlayer and addAttack. Since every step depends on the one
 * before, moving, adding or dropping a value changes the result, and worldChecksumVersion then has
 * to be raised.
 */
#include "world/world_checksum.h"

#include <bit>

#include "world/world.h"

namespace {

// FNV-1a, eight bytes per value.
struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    // Takes the low byte first by shifting, so the result doesn't depend on the machine's byte
    // order.
    void bytes(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    // Hashes the exact bits, not the numeric value: 0.0 and -0.0 compare equal but hash
    // differently.
    void add(float f) { bytes(std::bit_cast<std::uint32_t>(f)); }
    void add(double d) { bytes(std::bit_cast<std::uint64_t>(d)); }
    // Widened with its sign, so -1 goes in as eight 0xff bytes. Sizes and enums are cast to int by
    // the callers: a size_t would fit several overloads equally well, and a scoped enum none.
    void add(int i) { bytes(static_cast<std::uint64_t>(static_cast<std::int64_t>(i))); }
    void add(bool b) { bytes(b ? 1 : 0); }
    void add(sf::Vector2f v) {
        add(v.x);
        add(v.y);
    }
    // The comma fold runs left to right, so the order of the arguments is the order of hashing.
    template <class... T>
    void addEach(const T&... values) {
        (add(values), ...);
    }
};

// Of the picture's scale only the sign of x counts: 2.1 and 2 hash alike, 2 and -2 do not.
void addPlayer(Hash& h, const World& run) {
    const Player& p = run.player;
    h.addEach(p.position, p.velocity, p.hp, p.facing, p.onGround, p.isTurning, p.isStopping, p.isHurt, p.isDead,
              p.animFrame, p.animTimer, static_cast<int>(p.sheet));
    // The picture's frame and mirroring, which lag the state by a frame at a turn.
    h.addEach(p.shownFrame, p.pictureScale.x < 0);
}

void addStats(Hash& h, const PlayerStats& s) {
    h.addEach(s.maxHp, s.moveSpeed, s.damage, s.area, s.projectileSpeed, s.duration, s.cooldown, s.extraAmount,
              s.magnetRadius, s.regenPerSecond, s.armor);
}

// An attack by its hit area: the rectangle of a Scarf or Lightning record,
// the circle of every other kind.
void addAttack(Hash& h, const Attack& a) {
    // A circle's origin is its radius on both axes, so rectOrigin affects the hash only for kinds
    // that hit with a rectangle.
    const sf::Vector2f origin = hitsWithRect(a.kind) ? a.rectOrigin : sf::Vector2f{a.radius, a.radius};
    h.addEach(static_cast<int>(a.kind), a.position, a.scale, origin, a.rotation.asDegrees(), a.radius, a.rectSize,
              a.velocity, a.elapsed,
              a.lifetime, a.returning, a.pierce, a.damage, a.orbitAngle, a.speed);
    // The length goes in before the ids, as with the other counted lists, so that values can't
    // pass from one list to the next unnoticed.
    h.add(static_cast<int>(a.hitEnemies.size()));
    for (const int id : a.hitEnemies) h.add(id);
}

}  // namespace

std::uint64_t worldChecksum(const World& run) {
    Hash h;
    h.addEach(run.runActive, run.paused, run.levelUpPending, run.gameOver, run.bossSpawned, run.runTime,
              run.killCount, run.magnetsCollected, run.level, run.experience, run.experienceToNext, run.magnetTimer,
              run.nextEnemyId);
    addStats(h, run.stats);
    addPlayer(h, run);

    h.add(static_cast<int>(run.ownedWeapons.size()));
    // An entry with no weapon hashes as a Scarf of the same level and timer, which avoids reading
    // through a null pointer.
    for (const OwnedWeapon& w : run.ownedWeapons)
        h.addEach(static_cast<int>(w.weapon ? w.weapon->kind : WeaponKind::Scarf), w.level, w.cooldownTimer);
    h.add(static_cast<int>(run.ownedPassives.size()));
    for (const OwnedPassive& o : run.ownedPassives) h.addEach(static_cast<int>(o.def.kind), o.level);

    h.add(static_cast<int>(run.enemies.size()));
    for (const Enemy& e : run.enemies)
        h.addEach(e.id, e.position, e.radius, e.velocity, e.hp, e.maxHp, isBoss(e));
    // Each enemy's animation, kind by kind in drawing order.
    for (const EnemyKind kind : {EnemyKind::Guard, EnemyKind::Rat, EnemyKind::Exam, EnemyKind::Boss}) {
        int count = 0;
        // The comparison adds 1 for each enemy of this kind. The grouping keeps spawn order within
        // a kind.
        for (const Enemy& e : run.enemies) count += e.kind == kind;
        h.add(count);
        for (const Enemy& e : run.enemies)
            if (e.kind == kind) h.addEach(e.id, e.position, e.frame, e.frameTimer);
    }

    h.add(static_cast<int>(run.attacks.size()));
    for (const Attack& a : run.attacks) addAttack(h, a);
    h.add(static_cast<int>(run.areaEffects.size()));
    for (const AreaEffect& a : run.areaEffects)
        h.addEach(static_cast<int>(a.kind), a.position, a.radius, a.elapsed, a.lifetime,
                  a.tickTimer, a.damage);
    h.add(static_cast<int>(run.orbs.size()));
    for (const ExperienceOrb& o : run.orbs)
        h.addEach(o.position, o.velocity, o.value, o.landed, o.frameTimer, o.frame, o.isMagnet, o.fromBoss);

    h.add(static_cast<int>(run.lightningStrikes.size()));
    for (const LightningStrike& s : run.lightningStrikes) h.addEach(s.position, s.frame, s.frameTimer);
    h.add(static_cast<int>(run.slashEffects.size()));
    for (const SlashEffect& s : run.slashEffects)
        h.addEach(s.position, slashScale(s), s.frame, s.frameTimer, s.finished, s.side, s.area);
    // No count goes in first here; makePortals always gives two.
    for (const Portal& p : run.portals) h.addEach(p.frame, p.frameTimer);

    h.add(static_cast<int>(run.levelUpCards.size()));
    for (const LevelUpCard& c : run.levelUpCards) h.addEach(static_cast<int>(c.kind), static_cast<int>(c.index));
    // These are absolute readings of nowSeconds, so two runs agree here only if their clocks were
    // started at the same times, as hand-driven time allows.
    h.addEach(run.spawnClock.start, run.regenClock.start);
    return h.h;
}
