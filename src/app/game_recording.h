// Recording and playing back the whole game: the recordings' operations
// (recording/replay.h) given the parts of the Game they reach.
#pragma once

#include "app/game.h"
#include "recording/replay.h"

// The game's input, world and window, whether a pass is a frame of play, and
// its floor frame.
ReplayedGame replayedGame(Game& game);

// recordPasses, finishRecording and finishPlayback of recording/replay.h, on the game.
void recordPasses(Game& game, Replay& replay, RecordingFile* file = nullptr);
void finishRecording(Game& game, Replay& replay, RecordingFile* file = nullptr);
void finishPlayback(Game& game, Playback& playback);
// startPlayback on the game, whose frames are headless when the playback is
// not drawn (PlaybackMode::Check).
void startPlayback(Game& game, Playback& playback);
