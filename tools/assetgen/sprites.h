// The picture writers. Each writes its files under outDir at the game's relative
// paths, reading frame sizes and counts from the game's tables; each throws
// std::runtime_error when a file cannot be written.
#pragma once

#include <filesystem>

#include "assets/asset_tables.h"
#include "world/enemy.h"
#include "canvas.h"

// Frame n of one of the student's sheets (128 x 128, feet on row 79, facing right).
Canvas playerFrame(PlayerSheet sheet, int n);

// Frame n of an enemy kind's sheet, of the kind's frame size.
Canvas enemyFrame(EnemyKind kind, int n);

// The ten animation sheets of the student.
void writePlayerSheets(const std::filesystem::path& outDir);
// The rat, guard, exam sheet and security car sheets.
void writeEnemySheets(const std::filesystem::path& outDir);
// Portal, experience orb, lightning bolt and scarf slash.
void writeEffectSheets(const std::filesystem::path& outDir);
// The projectile pictures, the magnet, the window icon and the mouse cursor.
void writeItemPictures(const std::filesystem::path& outDir);
// The world background and the main-menu picture.
void writeScenery(const std::filesystem::path& outDir);
