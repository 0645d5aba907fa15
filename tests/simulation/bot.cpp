/*
 * Plays the game by itself through the real main loop, for simulations and for recording replays.
 * The input's onPass hook calls pass(), which checks the world, moves the hand-driven clock,
 * clears the held input and hands over to the method for the screen now showing; that method fills
 * in the mouse, keys or pad. With keys or pad the menus go through follow(), which spreads a path
 * of presses over passes, and play goes through patrol() or dodgeBoss(). attach() must come before
 * the loop and detach() after it, an order playMainLoop() keeps; playBackHere() runs a recorded
 * replay without a bot.
 */
#include "bot.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "world/clock.h"
#include "app/main_loop.h"
#include "platform/window.h"
#include "world/world_checksum.h"
#include "screens/level_up_offer.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "support/test_game.h"
#include "world/random.h"

namespace {

using Scan = sf::Keyboard::Scan;

constexpr float hopReach = 110;      // an enemy this close ahead can be jumped over
constexpr float wallReach = 250;     // fleeing the boss turns back this close to a wall
constexpr float bossJumpFrom = 245;  // jump over the boss when its centre is this close ahead...
constexpr float bossPassed = 130;    // ...and stop charging once it is this far behind

sf::Vector2i centreOf(const sf::FloatRect& bounds) {
    const sf::Vector2f c = bounds.getCenter();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

bool isParked(const Enemy& e) { return e.position == parkedPosition; }

}  // namespace

ItemChoice weaponChoice(WeaponKind kind, int upTo) { return {ItemKind::Weapon, static_cast<int>(kind), upTo}; }
ItemChoice passiveChoice(PassiveKind kind, int upTo) { return {ItemKind::Passive, static_cast<int>(kind), upTo}; }

BotPlan winningPlan() {
    BotPlan plan;
    plan.startingWeapon = WeaponKind::Stench;
    plan.patrolHalfWidth = 1700;
    plan.hopAboveHp = 1.5f;  // the aura kills a rat before it arrives
    // An earlier entry beats a later one. Armor is wanted only up to level 1: once owned, its
    // entry no longer matches in rankOf() and further Armor cards count as unlisted.
    plan.preference = {
        passiveChoice(PassiveKind::Armor, 1),
        weaponChoice(WeaponKind::Scarf),
        weaponChoice(WeaponKind::Stench),
        passiveChoice(PassiveKind::Kebab),
        weaponChoice(WeaponKind::Textbook),
        passiveChoice(PassiveKind::VitalityHeart),
        weaponChoice(WeaponKind::Lightning),
    };
    return plan;
}

Bot::Bot(Game& g, BotPlan p) : game(g), plan(std::move(p)) {}

// The input is replaced as a whole, so no queued event or held key from before reaches the bot's
// first pass. The hook captures this, so the bot must stay alive and in place until detach().
void Bot::attach(std::int64_t startMicros, std::int64_t calendar) {
    startMicros_ = micros_ = startMicros;
    startCalendar_ = calendar;
    driveTimeByHand(static_cast<double>(startMicros) / 1e6, calendar);
    game.input = Input{};
    game.input.scripted = true;
    game.input.onPass = [this] { pass(); };
}

void Bot::detach() {
    // A pass gets its checksum when the next one begins; the last pass has no next one, so it is
    // filled in here.
    if (recording && !recording->passes.empty()) recording->passes.back().worldChecksum = worldChecksum(game.world);
    game.input.onPass = nullptr;
}

void Bot::fail(const std::string& what) {
    if (invariantFailures++ == 0) firstFailure = what;
}

void Bot::moveClock() {
    ++clockSteps_;
    if (!microsecondClock) {
        advanceTime(botDt);
        return;
    }
    // The time is worked out from the number of steps, not added up, so rounding does not build
    // up. With steps of 1/60 second, for example, the third gives 50,000 microseconds, where
    // adding a rounded 16,667 three times would give 50,001. The calendar gains a second for each
    // full 1,000,000.
    micros_ = startMicros_ + std::llround(static_cast<double>(clockSteps_) * botDt * 1e6);
    driveTimeByHand(static_cast<double>(micros_) / 1e6, startCalendar_ + (micros_ - startMicros_) / 1'000'000);
}

void Bot::hold(sf::Keyboard::Scancode key) {
    if (plan.device != BotDevice::Pad) {
        holdKey(game.input, key);
        return;
    }
    switch (key) {
        case Scan::Right: holdPad(game.input, PadControl::Right); break;
        case Scan::Left: holdPad(game.input, PadControl::Left); break;
        case Scan::Up: holdPad(game.input, PadControl::South); break;
        case Scan::LShift: holdPad(game.input, PadControl::Trigger); break;
        default: break;
    }
}

namespace {

enum BotScreen { MainMenuScreen, WeaponScreen, EndScreen, OfferScreen, PauseScreen };

}  // namespace

// Gives the presses of a path one at a time. The path is built once, when the screen number
// changes, so it stays as it was decided then even if path() would now answer differently. With
// the pad each press is followed by a pass of rest, so a path of three takes passes 2, 4 and 6;
// keys take 1, 2 and 3.
void Bot::follow(int screen, const std::function<std::vector<Nav>()>& path) {
    const bool pad = plan.device == BotDevice::Pad;
    if (screen != navScreen_) {
        navScreen_ = screen;
        navPath_ = path();
        navNext_ = 0;
        // The pad also rests on arrival: South may have been held for a jump in the pass before,
        // and without a gap its next press would not be a new one.
        padRest_ = pad;
    }
    if (padRest_) {
        padRest_ = false;
        return;
    }
    if (navNext_ >= navPath_.size()) return;  // until the screen changes
    give(navPath_[navNext_++]);
    padRest_ = pad;
}

void Bot::give(Nav nav) {
    if (plan.device == BotDevice::Pad) {
        // Both tables are indexed by the number of the Nav value, so their order has to follow the
        // enum. The pad table has no seventh entry: at() would throw for Nav::Next, which pathTo()
        // puts in only for keys.
        static constexpr std::array<PadControl, 6> controls{PadControl::Up,    PadControl::Down,  PadControl::Left,
                                                            PadControl::Right, PadControl::South, PadControl::Start};
        holdPad(game.input, controls.at(static_cast<std::size_t>(nav)));
        return;
    }
    static constexpr std::array<Scan, 7> keys{Scan::Up,    Scan::Down,   Scan::Left, Scan::Right,
                                              Scan::Enter, Scan::Escape, Scan::Tab};
    queueKeyPress(game.input, keys.at(static_cast<std::size_t>(nav)));
}

// Index 6 in 4 columns gives the pad Activate, Down, Right, Right, Activate, and the keys
// Activate, six times Next, Activate. columns must not be 0, as the index is divided by it.
std::vector<Nav> Bot::pathTo(std::size_t index, std::size_t columns) const {
    // Every screen opens with its focus hidden, and the first press only shows it.
    std::vector<Nav> path{Nav::Activate};
    if (plan.device == BotDevice::Pad) {
        path.insert(path.end(), index / columns, Nav::Down);
        path.insert(path.end(), index % columns, Nav::Right);
    } else {
        // The arrows walk: on the run's screens the keys go round by Tab.
        path.insert(path.end(), index, Nav::Next);
    }
    path.push_back(Nav::Activate);
    return path;
}

void Bot::pass() {
    ++passes;
    // At this moment the world is the result of the pass before, so its checksum belongs to that
    // recorded pass. It has to be taken before this pass changes anything.
    if (recording && !recording->passes.empty()) recording->passes.back().worldChecksum = worldChecksum(game.world);
    if (game.world.runActive && !game.menuActive) checkInvariants();
    moveClock();

    Input& in = game.input;
    // Held input lasts for one pass: what is still wanted has to be held again each time. The
    // pad's Connected bit is set again too, or the game would see the pad unplugged.
    in.keys.reset();
    in.leftButton = false;
    in.pad = plan.device == BotDevice::Pad ? padBit(PadControl::Connected) : PadState{0};
    if (++passesThisRun_ > passLimitPerRun && !closing_) {
        fail("a run did not end");
        closing_ = true;
    }
    if (closing_) {
        if (!closeQueued_) queueEvent(in, sf::Event::Closed{});
        closeQueued_ = true;
    } else if (game.menuActive) {
        mainMenuPass();
    } else if (!game.world.runActive) {
        weaponScreenPass();
    } else {
        onWeaponScreen_ = false;
        // In play no screen is being followed. Forgetting the number makes the next offer or pause
        // a new screen with its own path, even when it is the same kind as the last.
        if (!game.world.gameOver && !game.world.levelUpPending && !game.world.paused) navScreen_ = -1;
        if (onRunPass) onRunPass(*this);
        if (game.world.gameOver)
            endScreenPass();
        else if (game.world.levelUpPending)
            levelUpPass();
        else if (game.world.paused)
            pausePass();
        else
            playPass();
    }
    if (recording) recordPass();
}

void Bot::mainMenuPass() {
    // The focus starts on GRAJ.
    if (plan.device != BotDevice::Mouse) return follow(MainMenuScreen, [this] { return pathTo(0, 1); });
    game.input.mouse = centreOf(game.menus->mainMenu.play.text.getGlobalBounds());
    if (game.input.events.empty()) queueLeftPress(game.input, game.input.mouse);
}

void Bot::weaponScreenPass() {
    if (!onWeaponScreen_) {
        // A new starting-weapon screen: the previous run, if any, is over.
        onWeaponScreen_ = true;
        passesThisRun_ = 0;
        endNoted_ = bossSeen_ = charging_ = leavingByPause_ = false;
        bossPasses_ = 0;
        deathTime_ = -1;
        patrolRight_ = true;
        // The hook runs before the count is tested, so it is also called on the arrival that ends
        // the session: with plan.runs at 1, the second weapon screen calls it and then closes the
        // window.
        if (onRunStart) onRunStart(*this);
        if (runsStarted >= plan.runs || closing_) {
            closing_ = closeQueued_ = true;
            queueEvent(game.input, sf::Event::Closed{});
            return;
        }
        ++runsStarted;
    }
    if (plan.device != BotDevice::Mouse)
        return follow(WeaponScreen, [this] { return pathTo(static_cast<std::size_t>(plan.startingWeapon), 4); });
    const WeaponCard& card = game.weaponCards.at(static_cast<std::size_t>(plan.startingWeapon));
    game.input.mouse = centreOf(card.frame.getGlobalBounds());
    if (game.input.events.empty()) queueLeftPress(game.input, game.input.mouse);
}

void Bot::noteRunEnd() {
    if (endNoted_) return;
    endNoted_ = true;
    const World& run = game.world;
    RunOutcome o;
    o.title = game.ui->endTitle.getString().toAnsiString();
    o.runTime = run.runTime;
    o.deathTime = deathTime_;
    o.level = run.level;
    o.kills = run.killCount;
    o.bossSeen = bossSeen_ || run.bossSpawned;
    o.bossPasses = bossPasses_;
    o.weapons = run.ownedWeapons.size();
    o.passives = run.ownedPassives.size();
    outcomes.push_back(o);
}

void Bot::endScreenPass() {
    noteRunEnd();
    if (plan.device != BotDevice::Mouse) return follow(EndScreen, [this] { return pathTo(0, 1); });
    // The RESTART button polls the left button: hold it over the button.
    game.input.mouse = centreOf(game.ui->endRestart.getGlobalBounds());
    game.input.leftButton = true;
}

// A lower rank is better. With seven preferences, listed cards rank 0 to 6 and unlisted is 10: an
// owned item at position 2 ranks 12 and a new one at position 0 ranks 20. The added 3 keeps the
// two groups apart for three cards even when the preference list is empty, 3 to 5 against 6 to 8.
std::size_t Bot::rankOf(const LevelUpCard& card, std::size_t position) const {
    const World& run = game.world;
    int owned = 0;
    if (card.kind == ItemKind::Weapon) {
        for (const OwnedWeapon& w : run.ownedWeapons)
            if (w.weapon && static_cast<std::uint32_t>(w.weapon->kind) == card.index) owned = w.level;
    } else {
        for (const OwnedPassive& o : run.ownedPassives)
            if (static_cast<std::uint32_t>(o.def.kind) == card.index) owned = o.level;
    }
    for (std::size_t i = 0; i < plan.preference.size(); ++i) {
        const ItemChoice& want = plan.preference[i];
        if (want.kind == card.kind && want.index == static_cast<int>(card.index) && owned < want.upTo) return i;
    }
    // Anything else: rather raise an owned item than fill a slot with an unwanted one.
    const std::size_t unlisted = plan.preference.size() + 3;
    return (owned > 0 ? unlisted : 2 * unlisted) + position;
}

void Bot::levelUpPass() {
    const std::vector<LevelUpCard>& cards = game.world.levelUpCards;
    std::size_t best = 0, bestRank = SIZE_MAX;
    for (std::size_t c = 0; c < cards.size(); ++c) {
        const std::size_t rank = rankOf(cards[c], c);
        if (rank < bestRank) {
            best = c;
            bestRank = rank;
        }
    }
    if (cards.empty()) return;
    if (plan.device != BotDevice::Mouse) return follow(OfferScreen, [this, best] { return pathTo(best, 3); });
    game.input.mouse = centreOf(offerCards(game.assets.font, game.world).at(best).frame.getGlobalBounds());
    game.input.leftButton = true;
}

void Bot::pausePass() {
    if (plan.device != BotDevice::Mouse)  // RESTART GAME is the first button
        return follow(PauseScreen, [this] { return leavingByPause_ ? pathTo(0, 1) : std::vector<Nav>{Nav::Back}; });
    if (!leavingByPause_) {
        queueKeyPress(game.input, Scan::Escape);
        return;
    }
    game.input.mouse = centreOf(game.ui->pauseRestart.getGlobalBounds());
    game.input.leftButton = true;
}

void Bot::playPass() {
    ++playFrames;
    const World& run = game.world;
    if (run.player.isDead && deathTime_ < 0) deathTime_ = run.runTime;
    bossSeen_ = bossSeen_ || run.bossSpawned;
    if (onPlayFrame) onPlayFrame(*this);
    if (leavingByPause_) {
        // To pause, Start is held on odd frames and let go on even ones, so each time it is a new
        // press.
        if (plan.device == BotDevice::Pad)
            holdPad(game.input, playFrames % 2 ? PadControl::Start : PadControl::Connected);
        else if (game.input.events.empty())
            queueKeyPress(game.input, Scan::Escape);
        return;
    }
    if (plan.standStill || run.player.isDead) return;

    const Enemy* boss = nullptr;
    for (const Enemy& e : run.enemies)
        if (isBoss(e) && !isParked(e)) {
            boss = &e;
            break;
        }
    if (boss) {
        dodgeBoss(boss->position.x);
    } else {
        charging_ = false;
        patrol();
    }
}

// The direction turns the distance into one that is positive in front: facing left (-1) from x
// 500, an enemy at 420 is 80 ahead and one at 580 is -80, behind. Enemies at or below aboveHp do
// not count.
bool Bot::enemyAhead(int direction, float reach, float aboveHp) const {
    const float px = game.world.player.position.x;
    for (const Enemy& e : game.world.enemies) {
        const float ahead = (e.position.x - px) * static_cast<float>(direction);
        if (!isParked(e) && ahead > 0 && ahead < reach && e.hp > aboveHp) return true;
    }
    return false;
}

void Bot::patrol() {
    const Player& p = game.world.player;
    const float px = p.position.x;
    const float middle = game.assets.fieldWidth / 2;
    if (patrolRight_ && px >= middle + plan.patrolHalfWidth) patrolRight_ = false;
    if (!patrolRight_ && px <= middle - plan.patrolHalfWidth) patrolRight_ = true;
    const int dir = patrolRight_ ? 1 : -1;
    hold(dir > 0 ? Scan::Right : Scan::Left);
    if (plan.hopOverEnemies && p.onGround && enemyAhead(dir, hopReach, plan.hopAboveHp)) hold(Scan::Up);
}

// Run away from the boss; near a wall turn round, run at it and jump over it
// (it turns the moment the player passes its centre, so the jump starts early).
void Bot::dodgeBoss(float bossX) {
    const Player& p = game.world.player;
    const float px = p.position.x;
    // away is worked out anew in each pass and flips when the player passes the boss; chargeDir_
    // is set once, at the turn, so the charge keeps its way.
    const int away = px >= bossX ? 1 : -1;
    if (!charging_) {
        const float wall = away > 0 ? game.assets.fieldWidth - sideMargin - px : px - sideMargin;
        // Turn only on the ground: a charge must start with a jump still to spend.
        if (wall < wallReach && p.onGround) {
            charging_ = true;
            chargeDir_ = -away;
        }
    } else if ((bossX - px) * static_cast<float>(chargeDir_) < -bossPassed && p.onGround) {
        charging_ = false;
        ++bossPasses_;
    }
    const int dir = charging_ ? chargeDir_ : away;
    hold(Scan::LShift);
    hold(dir > 0 ? Scan::Right : Scan::Left);
    if (!p.onGround) return;
    if (charging_) {
        // Charging left with the boss at 4700, a player at 5000 is 300 away and runs on; at 4940
        // the 240 left is within 245 and the bot jumps. At 4560 the boss is 140 behind, more than
        // 130, and once on the ground the charge ends.
        const float ahead = (bossX - px) * static_cast<float>(chargeDir_);
        if (ahead > 0 && ahead <= bossJumpFrom) hold(Scan::Up);
    } else if (enemyAhead(dir, hopReach, plan.hopAboveHp)) {
        hold(Scan::Up);
    }
}

void Bot::checkInvariants() {
    const std::string broken = brokenInvariant(game.world);
    if (!broken.empty()) {
        std::ostringstream what;
        what << "pass " << passes << " (run " << runsStarted << ", t " << game.world.runTime << "): " << broken;
        fail(what.str());
    }
}

void Bot::recordPass() {
    const Input& in = game.input;
    ReplayPass& p = recording->passes.emplace_back();
    p.micros = micros_;
    p.calendar = calendarSeconds();
    p.mouse = in.mouse;
    p.leftButton = in.leftButton;
    for (std::size_t k = 0; k < in.keys.size(); ++k)
        if (in.keys.test(k)) p.heldKeys.push_back(static_cast<int>(k));
    p.events.assign(in.events.begin(), in.events.end());
    p.pad = in.pad;
}

std::string brokenInvariant(const World& run) {
    std::ostringstream out;
    if (run.level < 1) out << "level " << run.level << "; ";
    if (run.experience < 0) out << "experience " << run.experience << "; ";
    if (run.ownedWeapons.size() > 3) out << run.ownedWeapons.size() << " weapons; ";
    if (run.ownedPassives.size() > 3) out << run.ownedPassives.size() << " passives; ";
    for (const OwnedWeapon& w : run.ownedWeapons)
        if (!w.weapon || w.level < 1 || w.level > weaponMaxLevel) out << "weapon level " << w.level << "; ";
    for (const OwnedPassive& o : run.ownedPassives)
        if (o.level < 1 || o.level > o.def.maxLevel) out << o.def.name << " level " << o.level << "; ";

    std::unordered_set<int> ids;
    for (const Enemy& e : run.enemies) {
        if (!ids.insert(e.id).second) out << "two enemies with id " << e.id << "; ";
        if (!run.player.isDead && e.position == parkedPosition)
            out << "enemy " << e.id << " still parked after the frame of its death; ";
        if (e.frame < 0 || e.frame >= enemyKind(e.kind).frames) out << "enemy " << e.id << " at frame " << e.frame << "; ";
    }
    return out.str();
}

void reopenWindow(Game& game) {
    if (!game.assets.window.isOpen()) switchDisplayMode(game.assets, false);
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    // The line reads VmRSS: and then a number in kB. substr(6) cuts the label, and stol skips the
    // blanks and stops at the unit. Where the file or the line is absent the result is -1.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

int playMainLoop(Bot& bot, unsigned seed, std::int64_t startMicros, std::int64_t calendar) {
    Game& game = bot.game;
    // The world's clocks are made by the reset: at the start time, as start-up makes them.
    driveTimeByHand(static_cast<double>(startMicros) / 1e6, calendar);
    resetGame(game, seed);
    game.headless = true;
    bot.attach(startMicros, calendar);
    seedWorldRand(seed);
    const int status = runMainLoop(game);
    bot.detach();
    reopenWindow(game);
    return status;
}

PlayedBack playBackHere(Game& game, const Replay& replay) {
    driveTimeByHand(static_cast<double>(replay.startMicros) / 1e6, replay.seed);
    resetGame(game, replay.seed);
    PlayedBack playback;
    // Only a pointer is kept, so the caller's replay has to outlive the playback and any later use
    // of the pointer in the result.
    playback.replay = &replay;
    startPlayback(game, playback);
    seedWorldRand(replay.seed);  // start-up seeds with the calendar second, here the recorded seed
    playback.status = runMainLoop(game);
    finishPlayback(game, playback);
    reopenWindow(game);
    return playback;
}
