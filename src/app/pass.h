// The start of every pass of every loop, shared by the frame of play and the
// screens' own loops (neither calls the other for it).
#pragma once

struct Game;

// The scripted hook (tests, replays), if one is set.
void runPassHook(Game& game);
// The start of a pass of any screen's loop: the scripted hook, then the mouse.
void beginPass(Game& game);
