#include "recording/disk_sync.h"

#include <unistd.h>

#include <cerrno>

bool syncToDisk(int fd) { return ::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS; }
