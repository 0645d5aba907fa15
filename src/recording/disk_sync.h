// The one call that hands a file's written data to the disk, kept apart
// because each platform makes it its own way.
#pragma once

#include <cstdio>

// Sync what was written to the open, unbuffered file to the disk, waiting
// until it is there. True also for a file the system cannot sync (a pipe, a
// terminal, a read-only file system's device): its data is the system's.
// Called on the recording's sync thread while the game's thread writes.
bool syncToDisk(std::FILE* file);
