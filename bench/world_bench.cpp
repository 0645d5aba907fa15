// One frame of a late run: the world update and the drawing, with 1,000 to
// 20,000 enemies. Each reports its median and 99th-percentile frame time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/clock.h"
#include "app/frame.h"
#include "bench_game.h"
#include "hud/draw_frame.h"

namespace {

constexpr float frameDt = 1.0f / 140;
// Frames played from the built world before it is put back: one second of play,
// with its volleys, aura ticks, kills and contacts, so every series is alike.
constexpr int framesPerSeries = 140;

void reportPercentiles(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double q) {
        const std::size_t i = std::min(seconds.size() - 1, static_cast<std::size_t>(q * static_cast<double>(seconds.size())));
        return seconds[i] * 1e6;
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

void BM_WorldUpdate(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, static_cast<int>(state.range(0)));
    const WorldSnapshot built = saveWorld(game);
    std::vector<double> samples;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % framesPerSeries == 0) {
            restoreWorld(game, built);
            std::srand(1);
        }
        advanceTime(frameDt);  // the wall clocks of the spawner and regeneration move on
        const auto start = std::chrono::steady_clock::now();
        advanceWorld(game, frameDt);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        samples.push_back(s);
    }
    state.counters["enemies_left"] = static_cast<double>(game.run.enemies.size());
    reportPercentiles(state, samples);
}

void BM_DrawFrame(benchmark::State& state) {
    Game& game = benchGame();
    buildLateWorld(game, static_cast<int>(state.range(0)));
    sf::RenderWindow& window = game.assets.window;
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.clear({20, 20, 20, 255});
        drawFrame(game);
        window.display();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        samples.push_back(s);
    }
    reportPercentiles(state, samples);
}

}  // namespace

BENCHMARK(BM_WorldUpdate)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(5 * framesPerSeries)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
