// The inline bounding rectangles give SFML's getGlobalBounds() to the last bit,
// and turned ones SFML's transform made with the world's own sine and cosine.
#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include <cmath>

#include "world/bounds.h"
#include "assets/no_texture.h"
#include "world/random.h"
#include "world/trig.h"

namespace {

float randomIn(float low, float high) {
    return low + (high - low) * static_cast<float>(worldRand()) / static_cast<float>(worldRandMax);
}

void expectSame(const sf::FloatRect& fast, const sf::FloatRect& sfml, const char* what) {
    // Bit for bit, not within a tolerance: the hit tests must decide as SFML's rectangles would.
    EXPECT_EQ(fast.position.x, sfml.position.x) << what;
    EXPECT_EQ(fast.position.y, sfml.position.y) << what;
    EXPECT_EQ(fast.size.x, sfml.size.x) << what;
    EXPECT_EQ(fast.size.y, sfml.size.y) << what;
}

}  // namespace

TEST(Bounds, ShapesAndSpritesMatchSfmlAnywhereInTheField) {
    seedWorldRand(7);
    // Enemy hitboxes of every radius, a scaled and a mirrored one, a rectangle
    // with an odd origin; orbs, magnets and mirrored pictures.
    const float radii[] = {25, 30, 35, 100, 10.3f};
    const sf::Vector2f scales[] = {{1, 1}, {1.5f, 1.5f}, {-2, 2}, {3.5f, -0.75f}};
    for (int n = 0; n < 2000; ++n) {
        const sf::Vector2f at{randomIn(-12000, 12000), randomIn(-9500, 2000)};
        const sf::Vector2f scale = scales[n % 4];

        sf::CircleShape circle(radii[n % 5], 30);
        circle.setOrigin({radii[n % 5], radii[n % 5]});
        circle.setPosition(at);
        circle.setScale(scale);
        expectSame(boundsOf(circle), circle.getGlobalBounds(), "circle");

        sf::RectangleShape rect({randomIn(1, 300), randomIn(1, 300)});
        rect.setOrigin({randomIn(-50, 50), randomIn(0, 120)});
        rect.setPosition(at);
        rect.setScale(scale);
        expectSame(boundsOf(rect), rect.getGlobalBounds(), "rectangle");

        sf::Sprite sprite(noTexture(), sf::IntRect({16 * (n % 4), 0}, {16 + n % 50, 16 + n % 7}));
        sprite.setOrigin({randomIn(0, 32), randomIn(0, 32)});
        sprite.setPosition(at);
        sprite.setScale(scale);
        expectSame(boundsOf(sprite), sprite.getGlobalBounds(), "sprite");
    }
}

// The hit areas of enemies, computed from a centre and a radius: the box of
// SFML's 30-point circle to the last bit, and the quick overlap test says
// what the exact one says, also for boxes that only graze the circle's box.
TEST(Bounds, CirclesFromTheirCentreAndRadiusMatchSfml) {
    seedWorldRand(11);
    const float radii[] = {25, 30, 35, 100, 10.3f, 15};
    for (int n = 0; n < 3000; ++n) {
        const float r = radii[n % 6];
        const sf::Vector2f at{randomIn(-12000, 12000), randomIn(-9500, 2000)};
        sf::CircleShape circle(r, 30);
        circle.setOrigin({r, r});
        circle.setPosition(at);
        const sf::FloatRect sfml = circle.getGlobalBounds();
        expectSame(circleBounds(at, r), sfml, "circle");

        // A box reaching the circle's box from some side, overlapping it by a
        // little, touching it or missing it by a little.
        const float w = randomIn(0.5f, 300), h = randomIn(0.5f, 300);
        const float by = (n / 6) % 3 == 0 ? 1e-3f : (n / 6) % 3 == 1 ? 0 : -1e-3f;
        sf::FloatRect box({sfml.position.x + sfml.size.x - by, at.y}, {w, h});
        if (n % 4 == 1) box.position = {sfml.position.x - w + by, at.y - h / 2};
        if (n % 4 == 2) box.position = {at.x, sfml.position.y + sfml.size.y - by};
        if (n % 4 == 3) box.position = {at.x - w / 2, sfml.position.y - h + by};
        EXPECT_EQ(overlapsCircle(box, at, r), overlaps(box, sfml)) << n;
    }
}

TEST(Bounds, TurnedPicturesGoThroughSfml) {
    sf::RectangleShape rect({100, 30});
    rect.setOrigin({0, 20});
    rect.setPosition({960.5f, 981});
    sf::Sprite sprite(noTexture(), sf::IntRect({0, 0}, {24, 40}));
    sprite.setOrigin({12, 20});
    sprite.setPosition({-3.25f, 700});
    for (const float degrees : {0.01f, 45.f, 90.f, 200.f, 359.9f}) {
        rect.setRotation(sf::degrees(degrees));
        sprite.setRotation(sf::degrees(degrees));
        expectSame(boundsOf(rect), rect.getGlobalBounds(), "rectangle");
        expectSame(boundsOf(sprite), sprite.getGlobalBounds(), "sprite");
    }
}

// A turned hit area is SFML's transform of the picture made with the world's
// own sine and cosine. SFML's own takes the C library's, which may be a place
// off: the boxes agree to a thousandth of a pixel, and to the last bit where
// the two sines and cosines do.
TEST(Bounds, TurnedHitAreasAreSfmlsTransformWithTheWorldsSineAndCosine) {
    const float r = 30;
    const sf::Vector2f at{812.5f, 903}, scale{1.7f, -1.7f};
    const sf::FloatRect local = circleLocalBounds(r);
    int exact = 0;
    for (float degrees = 0.5f; degrees < 360; degrees += 7.25f) {
        sf::CircleShape circle(r, 30);
        circle.setOrigin({r, r});
        circle.setPosition(at);
        circle.setScale(scale);
        circle.setRotation(sf::degrees(degrees));
        const sf::FloatRect sfml = circle.getGlobalBounds();
        const sf::FloatRect ours = placedBounds(local, at, {r, r}, scale, sf::degrees(degrees));
        EXPECT_NEAR(ours.position.x, sfml.position.x, 1e-3f) << degrees;
        EXPECT_NEAR(ours.position.y, sfml.position.y, 1e-3f) << degrees;
        EXPECT_NEAR(ours.size.x, sfml.size.x, 1e-3f) << degrees;
        EXPECT_NEAR(ours.size.y, sfml.size.y, 1e-3f) << degrees;
        const float turn = -sf::degrees(degrees).asRadians();
        if (circle.getLocalBounds() == local && std::sin(turn) == worldSin(turn) && std::cos(turn) == worldCos(turn)) {
            expectSame(ours, sfml, "turned");
            ++exact;
        }
    }
    EXPECT_GT(exact, 0);
}

TEST(Bounds, OverlapNeedsPositiveArea) {
    const sf::FloatRect a({0, 0}, {10, 10});
    struct Case {
        sf::FloatRect b;
        bool overlap;
    };
    for (const Case c : {Case{{{5, 5}, {10, 10}}, true}, Case{{{10, 0}, {5, 5}}, false},  // sharing an edge
                         Case{{{0, 10}, {5, 5}}, false}, Case{{{-5, -5}, {5.001f, 5.001f}}, true},
                         Case{{{2, 2}, {0, 5}}, false}, Case{{{-100, -100}, {300, 300}}, true}}) {
        EXPECT_EQ(overlaps(a, c.b), c.overlap) << c.b.position.x << "," << c.b.position.y;
        EXPECT_EQ(overlaps(c.b, a), c.overlap);
    }
}
