// The sound effects and the music. Each writer throws std::runtime_error when a file cannot be written.
#pragma once

#include <filesystem>

// Every file of the game's sound table (WAV effects and the Ogg game-over jingle).
void writeSounds(const std::filesystem::path& outDir);
// The looping background music, stereo Ogg Vorbis.
void writeMusic(const std::filesystem::path& outDir);
