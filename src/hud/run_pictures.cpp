/*
 * Builds the pictures that live as long as one run and frees the heavier ones afterwards. The boss
 * bar comes first, then the player's sheets with their covers, and the ground strip last, so after
 * a failed load the strip is still as it was.
 */
#include "hud/run_pictures.h"

#include "assets/assets.h"
#include "assets/quiet_errors.h"
#include "hud/hud_text.h"
#include "world/player.h"

namespace {

void makeBossBar(RunPictures& p, const sf::Font& font) {
    p.bossBarFrame = sf::RectangleShape({800, 30});
    p.bossBarFrame.setFillColor({50, 0, 0, 255});
    p.bossBarFrame.setOutlineColor(sf::Color::White);
    p.bossBarFrame.setOutlineThickness(2);
    // The origin at half the width puts the left edge at 960 - 400 = 560, where the fill starts;
    // the fill keeps its origin at its left edge.
    p.bossBarFrame.setOrigin({400, 0});
    p.bossBarFrame.setPosition({960, 100});
    p.bossBarFill = sf::RectangleShape({800, 30});
    p.bossBarFill.setFillColor({255, 0, 0, 255});
    p.bossBarFill.setPosition({560, 100});
    // The text refers to the font without copying it, so the font must outlive it.
    p.bossName.emplace(font, "SAMOCHOD OCHRONY SPECJAL", 24);
    p.bossName->setFillColor(sf::Color::White);
    centerText(*p.bossName, 960, 75);
}

bool loadPlayerSheets(RunPictures& p, std::array<TexelCover, playerSheetCount>& covers) {
    const QuietSfmlErrors quiet;
    // Stops at the first failure; sheets loaded before it stay in place.
    for (std::size_t i = 0; i < playerSheetCount; ++i)
        if (!loadCoveredTexture(p.playerSheets[i], covers[i], playerSheetFiles[i].path)) return false;
    return true;
}

}  // namespace

bool makeRunPictures(RunPictures& p, std::array<TexelCover, playerSheetCount>& sheetCovers, const sf::Font& font,
                     float fieldWidth) {
    makeBossBar(p, font);
    if (!loadPlayerSheets(p, sheetCovers)) return false;
    p.groundStrip = sf::RectangleShape({fieldWidth, 100});
    p.groundStrip.setFillColor(sf::Color::Transparent);
    p.groundStrip.setPosition({0, groundTop});
    return true;
}

void releaseRunPictures(RunPictures& p) {
    p.bossName.reset();
    for (sf::Texture& sheet : p.playerSheets) sheet = sf::Texture();
}
