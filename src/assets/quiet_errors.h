// SFML explains every failed load on its error stream; the console of the game
// carries only its own lines, so those explanations are kept out of it.
#pragma once

#include <SFML/System/Err.hpp>

#include <sstream>

// While one lives, SFML's error stream writes into a sink that nobody reads.
class QuietSfmlErrors {
public:
    QuietSfmlErrors() : previous_(sf::err().rdbuf(sink_.rdbuf())) {}
    ~QuietSfmlErrors() { sf::err().rdbuf(previous_); }
    QuietSfmlErrors(const QuietSfmlErrors&) = delete;
    QuietSfmlErrors& operator=(const QuietSfmlErrors&) = delete;

private:
    std::ostringstream sink_;
    std::streambuf* previous_;
};
