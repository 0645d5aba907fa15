/*
 * Connects the recording operations to a Game by handing them pointers and callbacks into it.
 * These refer to the game itself, so it must outlive the parts.
 */
#include "app/game_recording.h"

#include "hud/draw_frame.h"

ReplayedGame replayedGame(Game& game) {
    ReplayedGame parts;
    parts.input = &game.input;
    parts.world = &game.world;
    parts.window = &game.assets.window;
    // Evaluated at each call, so it follows the run as it starts and ends.
    parts.inPlay = [&game] { return game.world.runActive && !game.menuActive; };
    parts.drawFloorFrame = [&game] { drawFloorFrame(runScene(game)); };
    return parts;
}

void recordPasses(Game& game, Replay& replay, RecordingFile* file) { recordPasses(replayedGame(game), replay, file); }

void finishRecording(Game& game, Replay& replay, RecordingFile* file) {
    finishRecording(replayedGame(game), replay, file);
}

void startPlayback(Game& game, Playback& playback) {
    // Assigned for every mode, so a drawn playback also clears an earlier headless setting.
    game.headless = playback.mode == PlaybackMode::Check;
    startPlayback(replayedGame(game), playback);
}

void finishPlayback(Game& game, Playback& playback) { finishPlayback(replayedGame(game), playback); }
