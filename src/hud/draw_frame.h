// The camera, the world's draw order and the HUD.
#pragma once

#include <SFML/Graphics/View.hpp>

struct AssetCatalogue;
struct RunPictures;
struct SharedUi;
struct World;

// What drawing a frame of play reads and dresses: the assets (the window among
// them), the world, the run's own pictures, and the shared texts (none before
// the font has loaded).
struct RunScene {
    AssetCatalogue& assets;
    const World& world;
    RunPictures& pictures;
    SharedUi* ui;
};

// The camera's centre x: the player's x clamped to [960, fieldWidth - 960]
// (the middle of the field when it is narrower than the screen).
float cameraCentreX(float playerX, float fieldWidth);
sf::View cameraView(float playerX, float fieldWidth);
// Draw the world through the camera, then the HUD in screen coordinates; the
// window's default view stays set for the overlays.
void drawFrame(const RunScene& scene);
// What every frame of play draws whatever the world holds, presented: the
// clear, the background through the camera and the HUD. For measuring the
// cost of drawing against.
void drawFloorFrame(const RunScene& scene);
// The still world behind the starting-weapon cards: background, ground strip,
// portals, player; the default view stays set for the cards.
void drawWorldBehindCards(const RunScene& scene);
