// A scripted player for whole-run simulations. It plays through the pass hook
// of the input seam, so every screen's loop runs as in the game: it clicks GRAJ
// on the main menu and a card on the starting-weapon screen, walks back and
// forth and jumps during play, flees from and jumps over the boss, picks
// level-up cards by a preference order, and leaves the end screen by RESTART.
// It also drives time by hand, one fixed step per pass, and checks the run's
// invariants at the start of every pass of play.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_recording.h"
#include "world/level_up_card.h"

inline constexpr double botDt = 1.0 / 140.0;

// An item the bot wants, up to a level (past it the item ranks as unlisted).
struct ItemChoice {
    ItemKind kind;
    int index;  // into weaponCatalogue or passiveCatalogue
    int upTo = weaponMaxLevel;
};

ItemChoice weaponChoice(WeaponKind kind, int upTo = weaponMaxLevel);
ItemChoice passiveChoice(PassiveKind kind, int upTo = weaponMaxLevel);

// What the bot plays with: the mouse in the menus and overlays (the keys in
// play), the keyboard alone, or a gamepad alone.
enum class BotDevice { Mouse, Keyboard, Pad };

struct BotPlan {
    BotDevice device = BotDevice::Mouse;
    WeaponKind startingWeapon = WeaponKind::Scarf;
    // Best first. Unlisted items rank after all listed ones, upgrades of owned items first.
    std::vector<ItemChoice> preference;
    bool standStill = false;             // never touches a key (still picks cards and buttons)
    float patrolHalfWidth = 1320;        // walks back and forth this far either side of the field's middle
    bool hopOverEnemies = true;          // jumps over an ordinary enemy just ahead...
    float hopAboveHp = 0;                // ...that has more health than this
    int runs = 1;                        // runs to play; the window is closed at the next weapon screen
};

// A plan found by playing that wins a whole run with most seeds (seed 1 is
// one of them): the stench aura kills rats before they arrive, the scarf and
// the textbook clear both sides, one level of armour makes an ordinary
// enemy's touch cost 0.1, the kebab heals it again, and the bot hops over the
// stronger enemies and keeps clear of the boss. Standing still with it, the
// player dies a little after the boss arrives.
BotPlan winningPlan();

// What the bot saw when a run reached its end screen.
struct RunOutcome {
    std::string title;     // the end title's string
    float runTime = 0;
    float deathTime = -1;  // run time at which the player was first seen dead; -1: never
    int level = 0;
    int kills = 0;
    bool bossSeen = false;
    int bossPasses = 0;    // jumps that carried the player over the boss
    std::size_t weapons = 0, passives = 0;
};

class Bot {
public:
    Bot(Game& game, BotPlan plan);

    // Install the bot as the game's pass hook (replacing any script), with
    // hand-driven time starting at these values.
    void attach(std::int64_t startMicros = 1'000'000'000, std::int64_t calendar = 1'700'000'000);
    // Remove the hook; a recording gets the world after its last pass.
    void detach();

    // Leave the current run through the pause overlay's RESTART GAME.
    void leaveByPause() { leavingByPause_ = true; }
    // Close the window at the next pass.
    void closeWindow() { closing_ = true; }

    Game& game;
    BotPlan plan;

    // Time in whole microseconds per pass (as a recording stores it) rather than
    // exact steps of 1/140 s.
    bool microsecondClock = false;
    // When set, each pass's input and the world after it are written here.
    Replay* recording = nullptr;

    // Test hooks: at the first pass of each starting-weapon screen (before the
    // card is clicked), and at the start of each frame of play (before the bot
    // scripts its input).
    std::function<void(Bot&)> onRunStart;
    std::function<void(Bot&)> onPlayFrame;
    // At the start of every pass of a run in progress (play, the level-up
    // offer, the pause overlay, the end screen), before the bot's own script.
    std::function<void(Bot&)> onRunPass;

    // What happened.
    long passes = 0;
    long playFrames = 0;
    int runsStarted = 0;
    std::vector<RunOutcome> outcomes;
    long invariantFailures = 0;
    std::string firstFailure;
    long passLimitPerRun = 50'000;  // a safety net (a run is over after 300 s): past it the window is closed

private:
    void pass();
    void moveClock();
    void mainMenuPass();
    void weaponScreenPass();
    void endScreenPass();
    void levelUpPass();
    void pausePass();
    void playPass();
    void patrol();
    void dodgeBoss(float bossX);
    bool enemyAhead(int direction, float reach, float aboveHp) const;
    std::size_t rankOf(const LevelUpCard& card, std::size_t position) const;
    void hold(sf::Keyboard::Scancode key);
    // Keyboard and pad: the commands that reach a screen's choice, given one a
    // pass (a pad's control let go of in the pass after, and before the
    // first); made once when the screen comes up. Back stands for the pause
    // key (Escape, the pad's Start).
    void follow(int screen, const std::function<std::vector<Nav>()>& path);
    void give(Nav nav);
    // The focus's way from the first target to the one at index of a grid
    // this wide, and its activation: a first press only shows the focus,
    // hidden when a screen opens; the pad goes down the rows and along, the
    // keys (the arrows walk) go round by Tab.
    std::vector<Nav> pathTo(std::size_t index, std::size_t columns) const;
    void noteRunEnd();
    void checkInvariants();
    void recordPass();
    void fail(const std::string& what);

    std::int64_t startMicros_ = 0;
    std::int64_t startCalendar_ = 0;
    std::int64_t micros_ = 0;
    long clockSteps_ = 0;
    long passesThisRun_ = 0;
    bool closing_ = false;
    bool closeQueued_ = false;
    bool leavingByPause_ = false;
    bool onWeaponScreen_ = false;
    bool endNoted_ = false;
    bool bossSeen_ = false;
    int bossPasses_ = 0;
    float deathTime_ = -1;
    bool patrolRight_ = true;
    bool charging_ = false;  // running at the boss to jump over it
    int chargeDir_ = 0;
    int navScreen_ = -1;  // the screen the path is for; -1: none
    std::vector<Nav> navPath_;
    std::size_t navNext_ = 0;
    bool padRest_ = false;
};

// The first broken invariant of a run in play, or an empty string.
std::string brokenInvariant(const World& run);

// Open the window again (windowed) if the bot closed it.
void reopenWindow(Game& game);
// The resident memory of this process, in kilobytes (VmRSS).
long residentKilobytes();

// Play the outer loop (runMainLoop) headless from the main menu with the bot
// until it closes the window, from a fresh run state, with worldRand() seeded and
// time starting at these values; the window is opened again afterwards.
// Returns the loop's status.
int playMainLoop(Bot& bot, unsigned seed, std::int64_t startMicros = 1'000'000'000,
                 std::int64_t calendar = 1'700'000'000);

// Play a recording back in this process from a fresh run state, headless, as
// the binary's --replay does right after start-up; the window is opened again
// afterwards.
struct PlayedBack : Playback {
    int status = -1;  // the outer loop's
};
PlayedBack playBackHere(Game& game, const Replay& replay);
