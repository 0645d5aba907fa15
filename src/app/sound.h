// The sound model: one voice per file (playing a sound that still plays
// restarts it), pitches that stay as last set, one looping music stream.
#pragma once

#include "assets/asset_tables.h"

struct AssetCatalogue;

// Play at whatever pitch the sound has now.
void playSound(AssetCatalogue& assets, SoundId id);
// Set the pitch, then play.
void playSoundAt(AssetCatalogue& assets, SoundId id, float pitch);
// Start the music from the beginning (also when it plays already).
void startMusic(AssetCatalogue& assets);
void stopMusic(AssetCatalogue& assets);
