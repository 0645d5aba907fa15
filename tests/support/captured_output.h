// What the process writes on one file descriptor (standard output or error)
// while a piece of code runs.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

inline std::string writtenTo(int fd, const std::function<void()>& run) {
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    std::FILE* sink = std::tmpfile();
    const int saved = dup(fd);
    dup2(fileno(sink), fd);
    run();
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    dup2(saved, fd);
    close(saved);
    std::string text;
    std::rewind(sink);
    for (int c = std::fgetc(sink); c != EOF; c = std::fgetc(sink)) text += static_cast<char>(c);
    std::fclose(sink);
    return text;
}
