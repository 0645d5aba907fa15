/*
 * Syncs through POSIX fdatasync, counting EINVAL and EROFS as success.
 */
#include "recording/disk_sync.h"

#include <unistd.h>

#include <cerrno>

bool syncToDisk(std::FILE* file) { return ::fdatasync(::fileno(file)) == 0 || errno == EINVAL || errno == EROFS; }
