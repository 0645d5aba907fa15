// Preloaded into the game by an end-to-end test (LD_PRELOAD): each SIGUSR1
// moves the steady clock 300 s on, as a machine that stalls the game for five
// minutes would. The next frame of play then measures a step of 300 s, and a
// run reaches its end in one frame instead of five minutes of play.
#include <dlfcn.h>

#include <csignal>
#include <ctime>

namespace {

volatile std::sig_atomic_t jumps = 0;
constexpr long jumpSeconds = 300;

using ClockGetTime = int (*)(clockid_t, timespec*);

void onSignal(int) { jumps = jumps + 1; }

[[gnu::constructor]] void install() { std::signal(SIGUSR1, onSignal); }

}  // namespace

extern "C" int clock_gettime(clockid_t id, timespec* ts) {
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = real(id, ts);
    if (result == 0 && id != CLOCK_REALTIME && id != CLOCK_PROCESS_CPUTIME_ID && id != CLOCK_THREAD_CPUTIME_ID)
        ts->tv_sec += jumps * jumpSeconds;
    return result;
}
