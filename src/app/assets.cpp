/*
 * Loads textures, the font, music and sound buffers from the paths in their table rows. A load
 * that fails prints the row's own message and returns false, so the caller decides whether to go
 * on.
 */
#include "app/assets.h"

#include <iostream>

namespace {

bool loadRow(AssetCatalogue& assets, const StartupFile& row) {
    switch (row.kind) {
        case AssetKind::Texture: return assets.textures[index(row.texture)].loadFromFile(row.path);
        case AssetKind::Font: return assets.font.openFromFile(row.path);
        case AssetKind::Music: return assets.music.openFromFile(row.path);
    }
    // Reached only by a kind that none of the cases names, which then counts as a failed load.
    return false;
}

void reportMissing(const char* message) { std::cout << message << std::endl; }

}  // namespace

bool loadStartupFile(AssetCatalogue& assets, const StartupFile& row) {
    if (loadRow(assets, row)) return true;
    reportMissing(row.missingMessage);
    return false;
}

bool loadSoundBuffer(AssetCatalogue& assets, SoundId id) {
    if (assets.buffers[index(id)].loadFromFile(soundFiles[index(id)].path)) return true;
    reportMissing(soundFiles[index(id)].missingMessage);
    return false;
}

void createSound(AssetCatalogue& assets, SoundId id) {
    // The sound refers to the buffer without copying its samples, so the buffer has to outlive it.
    sf::Sound& s = assets.sounds[index(id)].emplace(assets.buffers[index(id)]);
    s.setVolume(soundFiles[index(id)].startVolume);
}
