/*
 * Looks up each sound in the catalogue and acts on that shared object, so a pitch stays set for
 * later plays.
 */
#include "app/sound.h"

#include "assets/assets.h"

void playSound(AssetCatalogue& assets, SoundId id) { sound(assets, id).play(); }

void playSoundAt(AssetCatalogue& assets, SoundId id, float pitch) {
    sf::Sound& s = sound(assets, id);
    s.setPitch(pitch);
    s.play();
}

void startMusic(AssetCatalogue& assets) {
    assets.music.stop();
    assets.music.play();
}

void stopMusic(AssetCatalogue& assets) { assets.music.stop(); }
