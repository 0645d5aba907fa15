// Text from outside (an argument, a file's name) as the console shows it.
#pragma once

#include <string>
#include <string_view>

// An argument (or a file's name) as one line of the console shows it: control
// characters and the backslash written as \n, \t, \\ or \xHH, so that no
// argument breaks the line or reaches the terminal as a command.
std::string shownArgument(std::string_view arg);
