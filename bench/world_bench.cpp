// Frames of a late run: the world update beside a plain-data baseline doing
// the same work, a breakdown of the update by step, the orbs alone, and the
// drawing with its draw calls and the CPU time to build its batches. Each
// reports its median and 99th-percentile time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "world/clock.h"
#include "app/frame.h"
#include "baseline.h"
#include "bench_game.h"
#include "enemies/enemies.h"
#include "enemies/orbs.h"
#include "enemies/spawner.h"
#include "hud/batch.h"
#include "hud/draw_frame.h"
#include "hud/world_draw.h"
#include "player/animation.h"
#include "player/health.h"
#include "player/movement.h"
#include "screens/screens.h"
#include "weapons/areas.h"
#include "weapons/weapons.h"
#include "world/random.h"

namespace {

constexpr float frameDt = 1.0f / 140;
// Frames played from the built world before it is put back: one second of play,
// with its volleys, aura ticks, kills and contacts, so every series is alike.
constexpr int framesPerSeries = 140;
constexpr int crowdOrbs = 20000;  // orbs lying in the field of the late-run worlds

using Clock = std::chrono::steady_clock;

// The seconds that `work` takes.
template <class Work>
double timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double percentile(std::vector<double> seconds, double q) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const std::size_t i = std::min(seconds.size() - 1, static_cast<std::size_t>(q * static_cast<double>(seconds.size())));
    return seconds[i] * 1e6;
}

double mean(const std::vector<double>& seconds) {
    double sum = 0;
    for (const double s : seconds) sum += s;
    return seconds.empty() ? 0 : sum / static_cast<double>(seconds.size()) * 1e6;
}

void reportPercentiles(benchmark::State& state, const std::vector<double>& seconds, const char* prefix = "") {
    state.counters[std::string(prefix) + "median_us"] = percentile(seconds, 0.5);
    state.counters[std::string(prefix) + "p99_us"] = percentile(seconds, 0.99);
}

// A series of frames that starts again from the built world every second of play.
struct Series {
    Game& game;
    World built;  // the world as built, put back every framesPerSeries frames
    int frame = 0;
};

Series startSeries(Game& game) { return {game, game.world}; }

// The next frame of the series: true when it starts a new series (the world was put back).
bool nextFrame(Series& s) {
    const bool fresh = s.frame++ % framesPerSeries == 0;
    if (fresh) {
        s.game.world = s.built;
        // The wall clocks start again with the series, as they did when it was built.
        restartClock(s.game.world.spawnClock);
        restartClock(s.game.world.regenClock);
        seedWorldRand(1);
    }
    advanceTime(frameDt);  // the wall clocks of the spawner and regeneration move on
    return fresh;
}

// Times `frame` once per iteration, in a series of frames from the built
// world, and reports its median_us and p99_us.
template <class Frame>
void timeFrames(benchmark::State& state, Game& game, Frame&& frame) {
    Series series = startSeries(game);
    std::vector<double> samples;
    for (auto _ : state) {
        nextFrame(series);
        const double s = timed(frame);
        state.SetIterationTime(s);
        samples.push_back(s);
    }
    reportPercentiles(state, samples);
}

// One step of an update, with the time of each of its runs.
template <class World>
struct Step {
    const char* name;
    void (*run)(World&, float);
    std::vector<double> times;
};

// Runs every step once in order, keeping each one's time; returns their sum.
template <class World>
double runSteps(std::vector<Step<World>>& steps, World& world) {
    double total = 0;
    for (Step<World>& s : steps) {
        const double t = timed([&] { s.run(world, frameDt); });
        s.times.push_back(t);
        total += t;
    }
    return total;
}

// Each step's mean as NAME_us and its median as NAME_med.
template <class World>
void reportSteps(benchmark::State& state, const std::vector<Step<World>>& steps) {
    for (const Step<World>& s : steps) {
        state.counters[std::string(s.name) + "_us"] = mean(s.times);
        state.counters[std::string(s.name) + "_med"] = percentile(s.times, 0.5);
    }
}

void BM_WorldUpdate(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    timeFrames(state, game, [&] { advanceWorld(game, frameDt); });
    state.counters["enemies_left"] = static_cast<double>(game.world.enemies.size());
}

// The game's update and the baseline, frame by frame on the same world.
void BM_UpdateVsBaseline(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, static_cast<int>(state.range(0)), crowdOrbs);
    Series series = startSeries(game);
    PlainWorld plain;
    std::vector<double> gameTimes, plainTimes;
    for (auto _ : state) {
        if (nextFrame(series))
            plain = plainWorld(game.world, sf::Vector2f(texture(game.assets, TextureId::Magnet).getSize()));
        // The magnet's effect follows the game's: which kill drops a magnet
        // is the luck of each world's own random numbers.
        plain.magnetTimer = game.world.magnetTimer;
        const double g = timed([&] { advanceWorld(game, frameDt); });
        const double p = timed([&] { stepPlainWorld(plain, frameDt); });
        state.SetIterationTime(g);
        gameTimes.push_back(g);
        plainTimes.push_back(p);
    }
    reportPercentiles(state, gameTimes, "game_");
    reportPercentiles(state, plainTimes, "plain_");
    state.counters["ratio_median"] = percentile(gameTimes, 0.5) / percentile(plainTimes, 0.5);
    state.counters["ratio_mean"] = mean(gameTimes) / mean(plainTimes);
    // The two worlds after the last frame, to show they did the same work.
    state.counters["enemies_left"] = static_cast<double>(game.world.enemies.size());
    state.counters["plain_enemies_left"] = static_cast<double>(plain.ex.size());
    state.counters["orbs_left"] = static_cast<double>(game.world.orbs.size());
    state.counters["plain_orbs_left"] = static_cast<double>(plain.ox.size());
}

// Where the update's time goes: advanceWorld's steps one by one, in its order.
void BM_UpdateSteps(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, static_cast<int>(state.range(0)), crowdOrbs);
    Series series = startSeries(game);
    std::vector<Step<Game>> steps = {
        {"timer_regen_player_spawn",
         [](Game& g, float dt) {
             advanceRunTimer(g.world, dt);
             regenTick(g.world);
             updatePlayerAnimation(g.world, dt);
             updatePlayerMovement(g.world, readHeldActions(g.keys, g.input), dt);
             spawnTick(g.world);
         },
         {}},
        {"fireWeapons", [](Game& g, float dt) { fireWeapons(g.world, dt); }, {}},
        {"updateAttacks", [](Game& g, float dt) { updateAttacks(g.world, dt); }, {}},
        {"updateAreaEffects", [](Game& g, float dt) { updateAreaEffects(g.world, dt); }, {}},
        {"updateEnemies", [](Game& g, float dt) { updateEnemies(g.world, dt); }, {}},
        {"updateOrbs", [](Game& g, float dt) { updateOrbs(g.world, dt); }, {}},
        {"updatePortals", [](Game& g, float dt) { updatePortals(g.world, dt); }, {}},
        {"drainWorldEvents", [](Game& g, float) { drainWorldEvents(g); }, {}},
        {"animateEnemies", [](Game& g, float dt) { animateEnemies(g.world, dt); }, {}},  // every frame, outside the world update
    };
    std::vector<Step<PlainWorld>> plainSteps = {
        {"plain_weapons", stepPlainWeapons, {}}, {"plain_attacks", stepPlainAttacks, {}},
        {"plain_areas", stepPlainAreas, {}},     {"plain_enemies", stepPlainEnemies, {}},
        {"plain_orbs", stepPlainOrbs, {}},
    };
    PlainWorld plain;
    for (auto _ : state) {
        if (nextFrame(series))
            plain = plainWorld(game.world, sf::Vector2f(texture(game.assets, TextureId::Magnet).getSize()));
        plain.magnetTimer = game.world.magnetTimer;
        const double total = runSteps(steps, game);
        runSteps(plainSteps, plain);
        state.SetIterationTime(total);
    }
    reportSteps(state, steps);
    reportSteps(state, plainSteps);
}

void BM_UpdateOrbs(benchmark::State& state) {
    Game& game = benchGame();
    buildOrbField(game, static_cast<int>(state.range(0)));
    timeFrames(state, game, [&] {
        updateOrbs(game.world, frameDt);
        drainWorldEvents(game);
    });
}

// One frame drawn: the CPU time to gather the world's batches, the time to
// hand the frame to OpenGL (drawFrame) and to present it (display: the
// software rasteriser's work), with the draw calls of the frame.
void drawFrames(benchmark::State& state, Game& game) {
    sf::RenderWindow& window = game.assets.window;
    std::vector<double> build, submit, present, total;
    Batches probe;
    for (auto _ : state) {
        build.push_back(timed([&] {
            buildWorldBatches(
                runScene(game), visibleArea(cameraView(game.world.player.position.x, game.assets.fieldWidth)), probe);
        }));
        const double s = timed([&] {
            window.clear({20, 20, 20, 255});
            drawFrame(runScene(game));
        });
        const double p = timed([&] { window.display(); });
        submit.push_back(s);
        present.push_back(p);
        total.push_back(s + p);
        state.SetIterationTime(s + p);
    }
    const FrameDrawStats& stats = lastFrameDrawStats();
    state.counters["world_calls"] = stats.worldCalls;
    state.counters["hud_calls"] = stats.hudCalls;
    state.counters["vertices"] = static_cast<double>(stats.vertices);
    state.counters["build_us"] = percentile(build, 0.5);
    state.counters["drawFrame_us"] = percentile(submit, 0.5);
    state.counters["display_us"] = percentile(present, 0.5);
    reportPercentiles(state, total);
}

void BM_DrawFrame(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, static_cast<int>(state.range(0)), crowdOrbs, state.range(1) != 0);
    drawFrames(state, game);
}

void BM_DrawOrbs(benchmark::State& state) {
    Game& game = benchGame();
    buildOrbField(game, static_cast<int>(state.range(0)), state.range(1) != 0);
    drawFrames(state, game);
}

// A whole frame of play: the world update, the animations and the drawing,
// in the late-run stress world (20,000 enemies and orbs) and in an empty one.
void playFrames(benchmark::State& state, Game& game) {
    sf::RenderWindow& window = game.assets.window;
    timeFrames(state, game, [&] {
        advanceWorld(game, frameDt);
        updateWeaponVisuals(game.world, frameDt);
        animateEnemies(game.world, frameDt);
        window.clear({20, 20, 20, 255});
        drawFrame(runScene(game));
        window.display();
    });
}

void BM_FrameEmptyWorld(benchmark::State& state) {
    Game& game = benchGame();
    buildEmptyWorld(game);
    playFrames(state, game);
}

void BM_FrameStressWorld(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, 20000, crowdOrbs, true);
    playFrames(state, game);
}

}  // namespace

BENCHMARK(BM_WorldUpdate)
    ->Args({1000, 0})->Args({5000, 0})->Args({20000, 0})
    ->Args({1000, crowdOrbs})->Args({5000, crowdOrbs})->Args({20000, crowdOrbs})
    ->Iterations(5 * framesPerSeries)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateVsBaseline)->Arg(5000)->Arg(20000)->Iterations(5 * framesPerSeries)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSteps)->Arg(5000)->Arg(20000)->Iterations(3 * framesPerSeries)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateOrbs)->Arg(20000)->Arg(100000)->Iterations(3 * framesPerSeries)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawOrbs)->Args({20000, 0})->Args({100000, 0})->Args({20000, 1})->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame)->Args({0, 0})->Args({1000, 0})->Args({20000, 0})->Args({0, 1})->Args({1000, 1})->Args({20000, 1})->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEmptyWorld)->Iterations(140)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStressWorld)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
