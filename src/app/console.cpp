#include "app/console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

// Whether the process was handed a stream there already (a redirection by its parent).
bool handedStream(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

}  // namespace

void attachToStartingConsole() {
    const bool output = handedStream(STD_OUTPUT_HANDLE), error = handedStream(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!error) std::freopen("CONOUT$", "w", stderr);
}
#else
void attachToStartingConsole() {}
#endif
