// A private X server (Xvfb) for a test: its windows, focus, pointer and
// keyboard belong to that test alone, whatever runs beside it.
#pragma once

#include <string>
#include <utility>

// An Xvfb of 1920x1080 (or the size given) at 24 bits on a free display;
// stopped when the record is destroyed, and by the system if the process that
// started it dies first.
struct XServer {
    int pid = -1;
    std::string display;  // ":N"
    explicit XServer(unsigned width = 1920, unsigned height = 1080);
    // An X server started elsewhere, at `shown` (":N"): neither started nor stopped here.
    explicit XServer(std::string shown) : display(std::move(shown)) {}
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
};
