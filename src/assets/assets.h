// The asset catalogue: the window and everything loaded at start-up, alive for
// the whole process.
#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <array>
#include <optional>

#include "assets/asset_tables.h"
#include "assets/no_texture.h"
#include "assets/texel_cover.h"

struct AssetCatalogue {
    // The window refers to the cursor, so the cursor is declared first and outlives it.
    std::optional<sf::Image> icon;    // kept to set it again after the window is re-created
    std::optional<sf::Cursor> cursor; // made from "sprites/kursor.png" when it loads
    sf::RenderWindow window;
    bool fullscreen = false;
    sf::Font font;
    std::array<sf::Texture, textureCount> textures;
    std::array<TexelCover, textureCount> covers;  // where each texture is not transparent, found as it loads
    std::array<TexelCover, playerSheetCount> playerSheetCovers;  // the same for the run's player sheets
    sf::Sprite menuBackground{noTexture()};   // "sprites/mainmenu.png" at (0, 0)
    sf::Sprite worldBackground{noTexture()};  // "sprites/background.png" at (0, 0)
    std::array<sf::SoundBuffer, soundCount> buffers;
    std::array<std::optional<sf::Sound>, soundCount> sounds;  // one voice per file
    sf::Music music;                          // looping, volume 30
    float fieldWidth = 0;                     // width of the world background, pixels
};

inline const sf::Texture& texture(const AssetCatalogue& a, TextureId id) { return a.textures[index(id)]; }
inline sf::Sound& sound(AssetCatalogue& a, SoundId id) { return *a.sounds[index(id)]; }
inline const sf::Sound& sound(const AssetCatalogue& a, SoundId id) { return *a.sounds[index(id)]; }

// Load a texture and find its cover; false when it does not load.
bool loadCoveredTexture(sf::Texture& texture, TexelCover& cover, const char* path);
// Load one row of the start-up table; on failure print its message on standard
// output and return false.
bool loadStartupFile(AssetCatalogue& assets, const StartupFile& row);
// Load one sound buffer; on failure print its message and return false.
bool loadSoundBuffer(AssetCatalogue& assets, SoundId id);
// Create the sound object of a loaded buffer with its start volume.
void createSound(AssetCatalogue& assets, SoundId id);
