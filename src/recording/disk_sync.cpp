#include "recording/disk_sync.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>

bool syncToDisk(std::FILE* file) {
#ifdef _WIN32
    return ::_commit(::_fileno(file)) == 0 || errno == EBADF;
#else
    return ::fdatasync(::fileno(file)) == 0 || errno == EINVAL || errno == EROFS;
#endif
}
