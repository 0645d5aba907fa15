// The one call that hands a file's written data to the disk, kept apart
// because each platform makes it its own way.
#pragma once

// Sync what was written to the open file descriptor to the disk, waiting
// until it is there. True also for a file the system cannot sync (a pipe, a
// terminal, a read-only file system's device): its data is the system's.
bool syncToDisk(int fd);
