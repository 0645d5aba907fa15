/*
 * Starts a pass with one mouse reading and tells whether it draws.
 */
#include "screens/screen_context.h"

void startScreenPass(const ScreenContext& screen) { screen.mouse = beginPass(screen.input, screen.assets.window); }

bool drawsThisPass(const ScreenContext& screen) { return !screen.headless && screen.assets.window.isOpen(); }
