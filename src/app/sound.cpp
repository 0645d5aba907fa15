/*
 * Plays sounds and music from the catalogue.
 */
#include "app/sound.h"

#include <cstdlib>

#include "app/assets.h"

void playSound(AssetCatalogue& assets, SoundId id) { sound(assets, id).play(); }

void playSoundAt(AssetCatalogue& assets, SoundId id, float pitch) {
    sf::Sound& s = sound(assets, id);
    s.setPitch(pitch);
    s.play();
}

// The remainder is 0 to 19, so pitches run from 0.90 to 1.09; 7 gives 0.97.
float randomPitch() { return 0.9f + static_cast<float>(std::rand() % 20) / 100.0f; }

// Stopping first rewinds a paused stream too.
void startMusic(AssetCatalogue& assets) {
    assets.music.stop();
    assets.music.play();
}

void stopMusic(AssetCatalogue& assets) { assets.music.stop(); }
