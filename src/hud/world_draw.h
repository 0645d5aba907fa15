// The world's layers gathered into vertex batches (one draw call per run of
// a texture), and the draw calls the last frame cost.
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <cstddef>

#include "hud/batch.h"

struct RunScene;

// Every layer of the world in its draw order, leaving out what lies wholly
// outside `visible` (the camera's area of the field).
void buildWorldBatches(const RunScene& scene, const sf::FloatRect& visible, Batches& out);

struct FrameDrawStats {
    int worldCalls = 0;        // draw calls of the world's layers
    int hudCalls = 0;          // draw calls of the HUD
    std::size_t vertices = 0;  // vertices of the world's batches
};
// Filled by every drawFrame.
const FrameDrawStats& lastFrameDrawStats();
