#include "runs.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <thread>

#include "world/clock.h"
#include "app/game.h"
#include "app/frame.h"
#include "app/run_lifecycle.h"
#include "support/test_game.h"
#include "screens/screens.h"
#include "bot.h"
#include "plan.h"
#include "world/random.h"

namespace {

enum class SlotState : int { Pending, Done, Failed };

// One job's place on the board the workers share with the parent.
struct Slot {
    std::atomic<SlotState> state{SlotState::Pending};
    RunResult result;
    char failure[240] = {};
};

struct Board {
    std::atomic<int> next{0};  // the next job to take
    std::atomic<int> finished{0};
    std::atomic<int> started{0};  // workers that have started the game
};

constexpr int startUpFailed = 3;

// The board and its slots in one shared anonymous mapping, inherited by fork.
class SharedBoard {
public:
    explicit SharedBoard(std::size_t jobs) : bytes_(sizeof(Board) + jobs * sizeof(Slot)) {
        memory_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory_ == MAP_FAILED) throw std::bad_alloc();
        new (memory_) Board;
        for (std::size_t j = 0; j < jobs; ++j) new (&slot(j)) Slot;
    }
    ~SharedBoard() { munmap(memory_, bytes_); }
    SharedBoard(const SharedBoard&) = delete;
    SharedBoard& operator=(const SharedBoard&) = delete;

    Board& board() { return *static_cast<Board*>(memory_); }
    Slot& slot(std::size_t j) { return reinterpret_cast<Slot*>(static_cast<char*>(memory_) + sizeof(Board))[j]; }

private:
    std::size_t bytes_;
    void* memory_;
};

void fail(Slot& slot, const RunJob& job, const std::string& what) {
    std::snprintf(slot.failure, sizeof slot.failure, "%s, seed %u: %s", weaponDef(job.weapon).name, job.seed, what.c_str());
    slot.state.store(SlotState::Failed, std::memory_order_release);
}

// One run as the outer loop plays it, from the main menu to the end screen,
// with the bot at the controls. It stops there rather than letting the bot
// close the window, so that the window (slow to create on a busy X server)
// serves every run of the worker.
void playJob(Game& game, const RunJob& job, Slot& slot) {
    sf::RenderWindow& window = game.assets.window;
    resetGame(game, job.seed);  // a fresh run state, pages and bindings, as the tests start from
    game.headless = true;
    Bot bot(game, balancePlan(job.weapon));
    float deathTime = -1;  // as the bot measures it: the run time when the player is first seen dead
    bot.onPlayFrame = [&deathTime](Bot& b) {
        if (b.game.world.player.isDead && deathTime < 0) deathTime = b.game.world.runTime;
    };
    bot.attach();
    seedWorldRand(job.seed);
    game.menuActive = true;
    while (window.isOpen() && game.menuActive) game.menuActive = !showMainMenu(screenContext(game), *game.menus);
    const bool started = window.isOpen() && startRun(game);
    if (started) chooseWeaponAndBeginPlay(game, false);
    while (window.isOpen() && game.world.runActive && !game.world.gameOver) playFrame(game);
    const bool ended = started && window.isOpen() && game.world.gameOver;
    const World& run = game.world;
    RunResult& r = slot.result;
    r.weapon = job.weapon;
    r.seed = job.seed;
    r.won = !run.player.isDead;
    r.survival = r.won ? wholeRun : deathTime;
    r.level = run.level;
    r.kills = run.killCount;
    if (started) releaseRun(game);
    bot.detach();
    reopenWindow(game);
    if (bot.invariantFailures > 0) return fail(slot, job, "broken invariant: " + bot.firstFailure);
    if (!ended || (!r.won && deathTime < 0)) return fail(slot, job, "the run did not reach its end screen");
    slot.state.store(SlotState::Done, std::memory_order_release);
}

// Point a standard stream at /dev/null; returns a copy of what it was.
int silence(int stream) {
    const int saved = dup(stream);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, stream);
        close(devNull);
    }
    return saved;
}

[[noreturn]] void workerMain(SharedBoard& shared, const std::vector<RunJob>& jobs) {
    // The runs play without sound: with no audio device to be found, SFML falls
    // back to its silent one, which keeps time by sleeping (ALSA's null device
    // keeps a core busy) and plays nothing on the machine's speakers.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("PULSE_SERVER", "unix:/nonexistent", 1);
    // Start-up's notes on the sound devices would cross the progress line; a
    // missing asset is still said on standard output.
    const int stderrCopy = silence(STDERR_FILENO);
    driveTimeByHand(1000, 1700000000);
    auto game = std::make_unique<Game>();
    if (startUpForTests(*game) != 0) _exit(startUpFailed);
    dup2(stderrCopy, STDERR_FILENO);
    close(stderrCopy);
    shared.board().started.fetch_add(1);
    // The game writes a line per owned passive whenever the stats change.
    std::cout.flush();
    close(silence(STDOUT_FILENO));
    Board& board = shared.board();
    for (;;) {
        const int j = board.next.fetch_add(1);
        if (j >= static_cast<int>(jobs.size())) break;
        playJob(*game, jobs[static_cast<std::size_t>(j)], shared.slot(static_cast<std::size_t>(j)));
        board.finished.fetch_add(1);
    }
    _exit(0);
}

// Whether a worker's exit status is a clean end; says what went wrong if not.
bool endedWell(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == startUpFailed)
        std::fprintf(stderr, "\na worker could not start the game: run in the run folder with the assets\n");
    else if (WIFSIGNALED(status))
        std::fprintf(stderr, "\na worker ended by signal %d\n", WTERMSIG(status));
    else
        std::fprintf(stderr, "\na worker ended with status %d\n", WEXITSTATUS(status));
    return false;
}

class Progress {
public:
    Progress(std::size_t total, int processes) : total_(total), processes_(processes), tty_(isatty(STDERR_FILENO) == 1) {}

    // A line that rewrites itself on a terminal; elsewhere a line at every tenth.
    void show(std::size_t finished) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (tty_) {
            if (seconds - shownAt_ < 0.1 && finished != total_) return;
            shownAt_ = seconds;
        } else {
            const std::size_t tenth = finished * 10 / total_;
            if (tenth == shownTenth_) return;
            shownTenth_ = tenth;
        }
        std::fprintf(stderr, "%sruns %zu/%zu, %d processes, %.0f s%s", tty_ ? "\r" : "", finished, total_, processes_,
                     seconds, tty_ ? "  " : "\n");
        std::fflush(stderr);
    }
    void end() {
        if (tty_) std::fputc('\n', stderr);
    }

private:
    std::size_t total_;
    int processes_;
    bool tty_;
    std::size_t shownTenth_ = SIZE_MAX;  // off a terminal: the tenth last shown
    double shownAt_ = -1;                 // on a terminal: when the line was last written
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::vector<RunJob> balanceJobs(unsigned firstSeed, int seeds) {
    std::vector<RunJob> jobs;
    for (int s = 0; s < seeds; ++s)
        for (std::size_t w = 0; w < weaponCount; ++w)
            jobs.push_back({static_cast<WeaponKind>(w), firstSeed + static_cast<unsigned>(s)});
    return jobs;
}

std::vector<RunResult> playRuns(const std::vector<RunJob>& jobs, int processes) {
    if (jobs.empty()) return {};
    processes = std::clamp(processes, 1, static_cast<int>(jobs.size()));
    SharedBoard shared(jobs.size());
    std::fflush(nullptr);  // nothing buffered may be written twice by the children

    // Workers are started one after the other: creating a window is slow when
    // all of them ask one X server at once.
    Progress progress(jobs.size(), processes);
    std::vector<pid_t> live;
    int started = 0;
    bool workerFailed = false;
    const auto reap = [&](pid_t pid, int status) {
        live.erase(std::find(live.begin(), live.end(), pid));
        // After a failure the others are stopped; their ends say nothing new.
        if (!workerFailed && !endedWell(status)) workerFailed = true;
    };
    for (int p = 0; p < processes && !workerFailed; ++p) {
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            break;
        }
        if (pid == 0) workerMain(shared, jobs);
        live.push_back(pid);
        ++started;
        while (shared.board().started.load() <= p) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                reap(pid, status);
                break;
            }
            progress.show(static_cast<std::size_t>(shared.board().finished.load()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (workerFailed)  // the report is lost: no use playing on
        for (pid_t pid : live) kill(pid, SIGTERM);

    while (!live.empty()) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid > 0 && std::find(live.begin(), live.end(), pid) != live.end()) {
            reap(pid, status);
            continue;
        }
        if (!workerFailed) progress.show(static_cast<std::size_t>(shared.board().finished.load()));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!workerFailed) progress.show(static_cast<std::size_t>(shared.board().finished.load()));
    progress.end();

    std::vector<RunResult> results;
    bool complete = !workerFailed && started > 0;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        Slot& slot = shared.slot(j);
        switch (slot.state.load(std::memory_order_acquire)) {
        case SlotState::Done:
            results.push_back(slot.result);
            break;
        case SlotState::Failed:
            std::fprintf(stderr, "%s\n", slot.failure);
            complete = false;
            break;
        case SlotState::Pending:
            complete = false;
            break;
        }
    }
    if (!complete) {
        std::fprintf(stderr, "%zu of %zu runs finished; no report\n", results.size(), jobs.size());
        return {};
    }
    return results;
}
