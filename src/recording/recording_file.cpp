#include "recording/recording_file.h"

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace {

std::string reasonOf(int error) { return std::generic_category().message(error); }

// The sync thread: one sync each time one is asked for (asks that come while
// a sync runs make one more after it), until the file closes.
void syncWhenAsked(RecordingFile& file) {
    std::unique_lock lock(file.mutex);
    for (;;) {
        file.wake.wait(lock, [&file] { return file.syncDue || file.stopSyncing; });
        if (file.stopSyncing) return;
        file.syncDue = false;
        lock.unlock();
        const bool synced = file.sync(file.file);
        const int reason = errno;
        lock.lock();
        if (!synced && file.syncError.empty()) file.syncError = reasonOf(reason);
    }
}

// The first failure ends the writing: the file keeps its whole lines.
void fail(RecordingFile& file, std::string reason) {
    file.failed = true;
    file.error = std::move(reason);
    std::error_code ignored;  // a device (/dev/full) has no length to cut back
    std::filesystem::resize_file(file.path, file.wholeBytes, ignored);
}

// A failed sync on the thread, found by the game's thread.
bool syncFailed(RecordingFile& file) {
    const std::lock_guard lock(file.mutex);
    if (file.syncError.empty()) return false;
    fail(file, file.syncError);
    return true;
}

// One line, handed to the system at once (the file is unbuffered).
bool appendLine(RecordingFile& file, const std::string& line) {
    if (!file.file || file.failed || syncFailed(file)) return false;
    if (std::fwrite(line.data(), 1, line.size(), file.file) != line.size()) {
        fail(file, reasonOf(errno));
        return false;
    }
    file.wholeBytes += line.size();
    return true;
}

}  // namespace

bool openRecordingFile(RecordingFile& file, const std::string& path) {
    file.path = path;
    file.file = std::fopen(path.c_str(), "w");
    if (!file.file) {
        file.failed = true;
        file.error = reasonOf(errno);
        return false;
    }
    std::setvbuf(file.file, nullptr, _IONBF, 0);
    file.syncer = std::thread(syncWhenAsked, std::ref(file));
    return true;
}

bool appendHeader(RecordingFile& file, const Replay& replay) {
    std::ostringstream line;
    writeHeader(line, replay);
    file.lastSyncMicros = replay.startMicros;
    return appendLine(file, line.str());
}

bool appendPass(RecordingFile& file, const ReplayPass& pass) {
    std::ostringstream line;
    writePass(line, pass);
    if (!appendLine(file, line.str())) return false;
    ++file.passes;
    if (pass.micros - file.lastSyncMicros >= 1'000'000) {
        file.lastSyncMicros = pass.micros;
        const std::lock_guard lock(file.mutex);
        file.syncDue = true;
        file.wake.notify_one();
    }
    return true;
}

bool closeRecordingFile(RecordingFile& file) {
    if (!file.file) return false;
    {
        const std::lock_guard lock(file.mutex);
        file.stopSyncing = true;
        file.wake.notify_one();
    }
    file.syncer.join();
    // The whole passes to the disk, whatever went wrong after them.
    if (!file.sync(file.file) && !file.failed) fail(file, reasonOf(errno));
    if (!file.failed) syncFailed(file);
    if (std::fclose(file.file) != 0 && !file.failed) fail(file, reasonOf(errno));
    file.file = nullptr;
    return !file.failed;
}
