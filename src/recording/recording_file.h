// A recording written to its file as the game goes, the disk sync on a
// thread of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "recording/disk_sync.h"
#include "recording/replay_file.h"

// A recording written as the game goes: the header at once, then each pass
// as soon as its world is known. Every line reaches the system as it is
// written, so a crash or a kill loses at most the pass in progress. The disk
// sync runs on a thread of its own, asked for once a second of the
// recording's time and never waited for, so a slow disk never holds up a
// pass: a power cut loses at most what was written since the last sync that
// finished began (the last second, on a disk that syncs in less than one).
// The first write or sync that fails ends the writing: the file is cut back
// to its whole passes, and nothing more is written.
struct RecordingFile {
    std::FILE* file = nullptr;
    std::string path;
    std::function<bool(std::FILE*)> sync = syncToDisk;  // replaceable before openRecordingFile (a test's slow disk)
    std::uintmax_t wholeBytes = 0;   // the file's length up to the end of its last whole line
    std::size_t passes = 0;          // whole passes in the file
    std::int64_t lastSyncMicros = 0; // the recording's time when a sync was last asked for
    bool failed = false;             // a write or a sync went wrong: nothing more is written
    std::string error;               // the system's reason for the first failure

    // The sync thread and what it shares with the game's thread (under `mutex`).
    std::thread syncer;
    std::mutex mutex;
    std::condition_variable wake;
    bool syncDue = false;      // a sync is asked for and has not yet begun
    bool stopSyncing = false;  // the file is closing: the thread ends
    std::string syncError;     // the reason a sync on the thread failed; empty: none did
};

// Create the file, replacing what was there, and start its sync thread;
// false, with the system's reason in `error`, when it cannot be created.
bool openRecordingFile(RecordingFile& file, const std::string& path);
// The header line of the recording (its versions, seed and start time).
// False when the file is failed (now or before).
bool appendHeader(RecordingFile& file, const Replay& replay);
// One pass, and a sync asked for when a second of the recording's time has
// gone by since the last. False when the file is failed (now or before, a
// sync on the thread included).
bool appendPass(RecordingFile& file, const ReplayPass& pass);
// End the sync thread (after the sync in progress), sync once more, waiting
// for it, and close; false when any write or sync went wrong.
bool closeRecordingFile(RecordingFile& file);
