// bralt_assetgen OUTDIR: writes every picture, sound and the music of the game
// under OUTDIR at the paths the game reads. The output depends on nothing but
// this program, so the same build always yields the same files.
#include <exception>
#include <filesystem>
#include <iostream>

#include "sounds.h"
#include "sprites.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bralt_assetgen OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    try {
        writePlayerSheets(outDir);
        writeEnemySheets(outDir);
        writeEffectSheets(outDir);
        writeItemPictures(outDir);
        writeScenery(outDir);
        writeSounds(outDir);
        writeMusic(outDir);
    } catch (const std::exception& e) {
        std::cerr << "bralt_assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
