/*
 * Loads pictures, font, music and sounds from disk into the catalogue and prints the row's message
 * when a file fails. Sounds take two steps: the buffer first, then the voice that plays from it.
 * Ogg files must also pass a check of their last page.
 */
#include "assets/assets.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// An Ogg file cut short still decodes (as a shorter sound, or as music that ends
// early much later), so it is checked apart: a complete Ogg stream ends with a
// page that fills the file exactly and carries the end-of-stream flag.
bool oggStreamIsComplete(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    // A file that did not open gives -1 here, so it counts as incomplete, like an empty one.
    if (size <= 0) return false;
    const std::streamoff tailSize = std::min<std::streamoff>(size, 70000);  // longer than any Ogg page
    std::string tail(static_cast<std::size_t>(tailSize), '\0');
    in.seekg(size - tailSize);
    in.read(tail.data(), tailSize);
    // Searches backwards, as the last page decides; "OggS" can also turn up inside packet data, so
    // a match that does not fit is passed over. At 0 the search stops, because at - 1 would wrap.
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos; at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
        if (tail.size() - at < 27) continue;
        const auto segments = static_cast<unsigned char>(tail[at + 26]);
        std::size_t length = 27 + segments;
        if (tail.size() - at < length) continue;
        // With 2 segments of 255 and 10 bytes, the page is 27 + 2 + 265 = 294 bytes long.
        for (std::size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(tail[at + 27 + i]);
        if (at + length == tail.size()) return (tail[at + 5] & 0x04) != 0;
    }
    return false;
}

bool isOgg(const std::string& path) { return path.ends_with(".ogg"); }

bool loadRow(AssetCatalogue& assets, const StartupFile& row) {
    switch (row.kind) {
        case AssetKind::Texture:
            return loadCoveredTexture(assets.textures[index(row.texture)], assets.covers[index(row.texture)], row.path);
        case AssetKind::Font: return assets.font.openFromFile(row.path);
        case AssetKind::Music: return assets.music.openFromFile(row.path) && oggStreamIsComplete(row.path);
    }
    return false;
}

void reportMissing(const char* message) { std::cout << message << std::endl; }

}  // namespace

bool loadCoveredTexture(sf::Texture& texture, TexelCover& cover, const char* path) {
    sf::Image image;
    if (!image.loadFromFile(path) || !texture.loadFromImage(image)) return false;
    cover = texelCoverOf(image);
    return true;
}

bool loadStartupFile(AssetCatalogue& assets, const StartupFile& row) {
    if (loadRow(assets, row)) return true;
    reportMissing(row.missingMessage);
    return false;
}

bool loadSoundBuffer(AssetCatalogue& assets, SoundId id) {
    const char* path = soundFiles[index(id)].path;
    if (assets.buffers[index(id)].loadFromFile(path) && (!isOgg(path) || oggStreamIsComplete(path))) return true;
    reportMissing(soundFiles[index(id)].missingMessage);
    return false;
}

void createSound(AssetCatalogue& assets, SoundId id) {
    // The sound refers to the buffer instead of copying it, so the buffer must stay in place while
    // the sound lives.
    sf::Sound& s = assets.sounds[index(id)].emplace(assets.buffers[index(id)]);
    s.setVolume(soundFiles[index(id)].startVolume);
}
