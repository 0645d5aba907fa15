// Where the generated files go: the game's relative asset paths under one folder.
#pragma once

#include <filesystem>

#include "assets/asset_tables.h"

// The relative path of a texture of the start-up table.
const char* texturePath(TextureId id);

// OUTDIR / relative, with its folder created.
std::filesystem::path outputFile(const std::filesystem::path& outDir, const char* relative);
