/*
 * Finds a texture's relative path in the start-up table, throwing when no entry matches, and
 * builds output paths whose parent folders exist before anything is written.
 */
#include "output.h"

#include <stdexcept>
#include <string>

const char* texturePath(TextureId id) {
    for (const StartupFile& f : startupFiles)
        if (f.kind == AssetKind::Texture && f.texture == id) return f.path;
    throw std::logic_error("texture without a file: " + std::to_string(index(id)));
}

std::filesystem::path outputFile(const std::filesystem::path& outDir, const char* relative) {
    std::filesystem::path file = outDir / relative;
    std::filesystem::create_directories(file.parent_path());
    return file;
}
