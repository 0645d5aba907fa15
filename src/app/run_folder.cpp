/*
 * On Windows, pins the recording's path and then moves into the run folder beside the exe;
 * elsewhere does nothing.
 */
#include "app/run_folder.h"

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#include <system_error>

void enterRunFolder(CommandLine& line) {
    std::error_code ignored;
    if (!line.file.empty()) line.file = std::filesystem::absolute(line.file, ignored).string();
    wchar_t exe[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // A length of MAX_PATH means the path was cut short.
    if (length == 0 || length == MAX_PATH) return;
    const std::filesystem::path run = std::filesystem::path(exe).parent_path() / "run";
    if (std::filesystem::is_directory(run, ignored)) std::filesystem::current_path(run, ignored);
}
#else
void enterRunFolder(CommandLine&) {}
#endif
