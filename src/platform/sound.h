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
// Every effect sound's volume = level (0..100) x its factor; above 100 passes as it is.
void setEffectsVolume(AssetCatalogue& assets, float level);

// ALSA, which the audio library opens at run time where no sound server
// answers, reports every failed lookup of its configuration on the console
// (some forty lines on a machine without a sound card) through its error
// handler. From this call on that handler says nothing, for the rest of the
// process; call it before the first sound object is made. Where there is no
// ALSA it does nothing.
void silenceAlsa();
