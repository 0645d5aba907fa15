// A small RGBA canvas and the drawing operations the pictures are built from.
// A pixel (x, y) is covered by a shape when its centre (x + 0.5, y + 0.5) lies
// inside it, which gives crisp pixel-art edges. Drawing outside the canvas is
// clipped silently.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<sf::Color> pixels;  // row by row from the top
};

// Three tones of one material: shadow side, base, lit side.
struct Ramp {
    sf::Color dark;
    sf::Color base;
    sf::Color light;
};

// A canvas of the given size filled with one colour (transparent by default).
Canvas makeCanvas(int width, int height, sf::Color fill = sf::Color::Transparent);

// The pixel at (x, y); transparent outside the canvas.
sf::Color pixelAt(const Canvas& c, int x, int y);
// Overwrites the pixel at (x, y).
void setPixel(Canvas& c, int x, int y, sf::Color colour);
// Draws colour over the pixel at (x, y) by its alpha (source over).
void blendPixel(Canvas& c, int x, int y, sf::Color colour);

// Linear mix of two colours, alpha included: t = 0 gives a, t = 1 gives b.
sf::Color mix(sf::Color a, sf::Color b, float t);
// The colour with its red, green and blue multiplied by f (clamped).
sf::Color scaled(sf::Color c, float f);
// The colour with another alpha.
sf::Color withAlpha(sf::Color c, float alpha);

// Filled shapes, blended over what is there.
void fillRect(Canvas& c, float x0, float y0, float x1, float y1, sf::Color colour);
void fillEllipse(Canvas& c, sf::Vector2f centre, sf::Vector2f radii, sf::Color colour);
// Every pixel within width / 2 of the segment a-b: a thick line with round ends.
void fillCapsule(Canvas& c, sf::Vector2f a, sf::Vector2f b, float width, sf::Color colour);
// A simple polygon, filled by the even-odd rule.
void fillPolygon(Canvas& c, std::span<const sf::Vector2f> points, sf::Color colour);
// A vertical gradient over the rows y0..y1 (exclusive), from top to bottom colour.
void fillGradient(Canvas& c, int y0, int y1, sf::Color top, sf::Color bottom);

// A capsule with a one-pixel outline and a shaded rim on the side away from the light.
void shadedCapsule(Canvas& c, sf::Vector2f a, sf::Vector2f b, float width, const Ramp& ramp, sf::Color outline);
// An ellipse with a one-pixel outline and the same shading.
void shadedEllipse(Canvas& c, sf::Vector2f centre, sf::Vector2f radii, const Ramp& ramp, sf::Color outline);

// A simple polygon with a one-pixel outline and the shading of shadedCapsule (best for convex shapes).
void shadedPolygon(Canvas& c, std::span<const sf::Vector2f> points, const Ramp& ramp, sf::Color outline);
// Runs draw on a blank canvas of the same size, outlines what it drew and lays it over c.
void outlined(Canvas& c, sf::Color outline, const std::function<void(Canvas&)>& draw);

// Puts outline colour on every transparent pixel that touches (4-neighbour) a visible one.
void addOutline(Canvas& c, sf::Color outline);
// Mixes the colour of every visible pixel towards colour by amount, keeping alpha.
void tint(Canvas& c, sf::Color colour, float amount);
// Draws src over dst with its top-left corner at (x, y).
void blit(Canvas& dst, const Canvas& src, int x, int y);
// The same picture mirrored left to right.
Canvas mirrored(const Canvas& c);
// Nearest-neighbour scaled copy, factor >= 1.
Canvas enlarged(const Canvas& c, int factor);
// The lowest row holding a visible pixel, or -1 when the canvas is empty.
int lowestVisibleRow(const Canvas& c);

// A one-row sheet: draw(frameCanvas, n) paints frame n on its own blank canvas of frameWidth x frameHeight.
Canvas makeSheet(int frameWidth, int frameHeight, int frames, const std::function<void(Canvas&, int)>& draw);

// Writes the canvas as a PNG; throws std::runtime_error when it cannot.
void savePng(const Canvas& c, const std::filesystem::path& file);
