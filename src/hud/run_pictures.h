// What the frame of a run draws besides the world's own pictures: the boss
// bar and its name, the ground strip and the player's sheets, made when a run
// starts and released when it is left.
#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <optional>

#include "assets/asset_tables.h"
#include "assets/texel_cover.h"

struct RunPictures {
    sf::RectangleShape groundStrip;  // fieldWidth x 100 at (0, 1010), transparent
    sf::RectangleShape bossBarFrame;
    sf::RectangleShape bossBarFill;
    std::optional<sf::Text> bossName;
    std::array<sf::Texture, playerSheetCount> playerSheets;
};

// Make them for a run on a field of this width, finding the covers of the
// player's sheets; false when a sheet does not load (silently: the process
// then ends with -1).
bool makeRunPictures(RunPictures& pictures, std::array<TexelCover, playerSheetCount>& sheetCovers,
                     const sf::Font& font, float fieldWidth);
// Release the boss's name and the player's sheets.
void releaseRunPictures(RunPictures& pictures);
