// Bralt survival: survive 300 seconds on the field.
#include <memory>

#include "app/game.h"
#include "app/main_loop.h"
#include "app/startup.h"

int main() {
    auto game = std::make_unique<Game>();
    if (startUp(*game) != 0) return -1;
    return runMainLoop(*game);
}
