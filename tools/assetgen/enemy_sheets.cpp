// The enemies' sheets: rat, security guard, exam sheet and the security car.
// Ordinary enemies face right, the car faces left; the game mirrors them.
#include <cmath>
#include <numbers>
#include <vector>

#include "enemies/enemy_kinds.h"
#include "figure.h"
#include "output.h"
#include "palette.h"
#include "sprites.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float phaseOf(int n, int frames) { return 2 * pi * static_cast<float>(n) / static_cast<float>(frames); }

// A rat scurrying right; feet on row 31 (the sprite's centre row 19 plus 25 / 2).
void drawRat(Canvas& c, int n, int frames) {
    const float ph = phaseOf(n, frames);
    const float bob = std::round(std::sin(2 * ph) * 0.7f) - 1.5f;
    const float ground = 32;
    outlined(c, palette::outline, [&](Canvas& l) {
        // Tail: a pink curve waving behind.
        std::vector<sf::Vector2f> tail;
        for (float t = 0; t <= 1.0f; t += 0.1f)
            tail.push_back({13 - t * 12, 26 + bob - t * 5 + std::sin(ph + t * 4) * 2.5f * t});
        for (std::size_t i = 1; i < tail.size(); ++i)
            fillCapsule(l, tail[i - 1], tail[i], 2.6f - 1.4f * static_cast<float>(i) / 10, palette::pinkFlesh.base);
        // Legs: far pair behind the body, near pair in front, stepping in opposite pairs.
        for (int leg = 0; leg < 4; ++leg) {
            const bool front = leg % 2 == 1;
            const bool near = leg >= 2;
            const float swing = std::sin(ph + (front ? pi : 0) + (near ? pi : 0)) * 3.f;
            const sf::Vector2f hip{front ? 29.f : 16.f, 27 + bob};
            const sf::Vector2f foot{hip.x + swing, ground - 1.2f};
            const Ramp& fur = near ? palette::ratFur : Ramp{palette::ratFur.dark, palette::ratFur.dark, palette::ratFur.base};
            fillCapsule(l, hip, foot, 2.6f, fur.dark);
            fillCapsule(l, foot, foot + sf::Vector2f(2, 0), 1.8f, palette::pinkFlesh.dark);
        }
    });
    outlined(c, palette::outline, [&](Canvas& l) {
        // Body, belly, head with a pointed snout.
        shadedEllipse(l, {22, 23.5f + bob}, {11.5f, 6.5f}, palette::ratFur, palette::ratFur.dark);
        fillEllipse(l, {24, 27 + bob}, {7.5f, 2.5f}, palette::ratFur.light);
        const std::array<sf::Vector2f, 4> snout{sf::Vector2f{30, 19.5f + bob}, {42, 24.5f + bob},
                                                {40, 26.5f + bob}, {30, 28 + bob}};
        fillPolygon(l, snout, palette::ratFur.base);
        shadedEllipse(l, {32, 23 + bob}, {5.5f, 4.8f}, palette::ratFur, palette::ratFur.dark);
        fillEllipse(l, {36.5f, 25 + bob}, {3.5f, 1.6f}, palette::ratFur.light);
        // Ears stand above the head.
        fillEllipse(l, {29.5f, 17.5f + bob}, {3.2f, 3.4f}, palette::ratFur.dark);
        fillEllipse(l, {29.8f, 17.8f + bob}, {2.f, 2.2f}, palette::pinkFlesh.base);
    });
    fillEllipse(c, {42, 24.5f + bob}, {1.3f, 1.2f}, palette::pinkFlesh.light);          // nose
    fillRect(c, 34, 21 + bob, 36, 23 + bob, sf::Color(220, 30, 40));                     // red eye
    setPixel(c, 35, static_cast<int>(21 + bob), sf::Color(255, 180, 180));
    fillRect(c, 38, 27 + bob, 40, 28.5f + bob, palette::white);                          // tooth
    for (int w = 0; w < 2; ++w)                                                         // whiskers
        fillCapsule(c, {39, 25.5f + bob}, {45.5f, 23.f + static_cast<float>(w) * 3 + bob}, 0.7f,
                    sf::Color(40, 30, 40, 200));
}

// The security guard: a big man in a dark uniform, hi-vis vest and cap.
const FigureLook guardLook{
    .thigh = 15, .shin = 15, .torso = 24, .neck = 2, .headRadius = 9,
    .upperArm = 12, .forearm = 11,
    .legWidth = 8.5f, .armWidth = 6.5f, .torsoWidth = 21,
    .skin = palette::guardSkin, .hair = palette::uniform, .top = palette::uniform,
    .trousers = Ramp{palette::uniform.dark, palette::uniform.dark, palette::uniform.base}, .shoes = palette::boot,
    .cap = true, .backpack = false, .vest = true, .extra = palette::hiVis,
};

void drawGuard(Canvas& c, int n, int frames) {
    Pose p = stride(phaseOf(n, frames), 0.42f, 0.7f, 0.4f, 0.35f, 0.06f);
    p.hip = {63, 90};
    drawFigure(c, guardLook, p, 125);
}

// An exam sheet come alive: a page with a red fail mark, angry eyes and little legs; bottom on row 29.
void drawExam(Canvas& c, int n, int frames) {
    const float ph = phaseOf(n, frames);
    const float hop = std::max(0.0f, std::sin(ph)) * 2.5f;
    const float squash = std::max(0.0f, -std::sin(ph)) * 1.2f;
    const float top = 4 - hop + squash;
    const float bottom = 25 - hop;
    const float left = 9 - squash * 0.5f, right = 28 + squash * 0.5f;
    const float flap = std::sin(ph * 2) * 1.5f;
    outlined(c, palette::outline, [&](Canvas& l) {
        // Legs and arms first, the page over them.
        for (int k = 0; k < 2; ++k) {
            const float x = k == 0 ? 14.f : 23.f;
            const float step = std::sin(ph + static_cast<float>(k) * pi) * 2.f;
            fillCapsule(l, {x, bottom - 1}, {x + step, 28.2f}, 1.8f, palette::outline);
            fillCapsule(l, {x + step, 28.2f}, {x + step + 2.f, 28.2f}, 1.8f, palette::outline);
        }
        const float wave = std::sin(ph) * 3.f;
        fillCapsule(l, {left + 1, (top + bottom) / 2}, {left - 5, (top + bottom) / 2 - 3 + wave}, 1.6f, palette::outline);
        fillCapsule(l, {right - 1, (top + bottom) / 2}, {right + 5, (top + bottom) / 2 - 3 - wave}, 1.6f, palette::outline);
        const std::array<sf::Vector2f, 5> page{sf::Vector2f{left, top}, {right - 5 + flap * 0.3f, top},
                                               {right, top + 5 - flap * 0.3f}, {right, bottom}, {left, bottom}};
        shadedPolygon(l, page, palette::paper, palette::paper.dark);
        // The dog-eared corner.
        const std::array<sf::Vector2f, 3> corner{sf::Vector2f{right - 5 + flap * 0.3f, top},
                                                 {right - 5 + flap * 0.3f, top + 5 - flap * 0.3f},
                                                 {right, top + 5 - flap * 0.3f}};
        fillPolygon(l, corner, palette::paper.dark);
    });
    // Lines of writing, crossed out in red.
    for (int row = 0; row < 5; ++row) {
        const float y = top + 13 + static_cast<float>(row) * 2.2f;
        if (y > bottom - 2) break;
        fillRect(c, left + 2, y, right - 2 - static_cast<float>((row * 5) % 4), y + 0.8f, sf::Color(120, 120, 140));
    }
    fillCapsule(c, {left + 3, bottom - 4}, {right - 3, top + 13}, 1.2f, palette::inkRed.base);
    // The grade: a big red 2 in a circle at the top left.
    fillEllipse(c, {left + 5, top + 4.5f}, {4.2f, 4.2f}, palette::inkRed.base);
    fillEllipse(c, {left + 5, top + 4.5f}, {3.f, 3.f}, palette::paper.base);
    const std::array<sf::Vector2f, 4> two{sf::Vector2f{left + 3.6f, top + 3.2f}, {left + 6.3f, top + 3.2f},
                                          {left + 3.6f, top + 6.2f}, {left + 6.4f, top + 6.2f}};
    for (std::size_t i = 1; i < two.size(); ++i) fillCapsule(c, two[i - 1], two[i], 0.9f, palette::inkRed.dark);
    // Angry eyes looking right and a jagged mouth.
    for (int k = 0; k < 2; ++k) {
        const float x = 17.f + static_cast<float>(k) * 6;
        const float y = top + 8;
        fillRect(c, x, y, x + 3, y + 3, palette::white);
        fillRect(c, x + 1.5f, y + 1, x + 3, y + 3, palette::outline);
        fillCapsule(c, {x - 0.5f, y - 1.8f + static_cast<float>(k) * 1.2f}, {x + 3.2f, y - 0.6f - static_cast<float>(k) * 1.2f},
                    1.f, palette::outline);
    }
    const float my = top + 13 - 0.5f;
    fillRect(c, 18, my - 1, 27, my + 1.5f, palette::outline);
    for (int t = 0; t < 4; ++t) fillRect(c, 18.5f + static_cast<float>(t) * 2.2f, my - 1, 19.7f + static_cast<float>(t) * 2.2f, my, palette::white);
}

// The security car, driving left: roof lights flashing, wheels turning, wheels on row 44.
void drawCar(Canvas& c, int n, int frames) {
    const float ph = phaseOf(n, frames);
    const float bounce = n % 2 == 0 ? 0.f : -0.6f;
    const float wheelY = 37.5f;
    outlined(c, palette::outline, [&](Canvas& l) {
        const std::array<sf::Vector2f, 10> body{
            sf::Vector2f{3, 30 + bounce}, {6, 26.5f + bounce}, {15, 25 + bounce}, {21, 17 + bounce},
            {44, 17 + bounce}, {50, 25 + bounce}, {60, 26.5f + bounce}, {61, 38 + bounce},
            {3, 38 + bounce}, {2.5f, 34 + bounce}};
        shadedPolygon(l, body, palette::carBody, palette::carBody.dark);
        // Roof light bar.
        fillRect(l, 27, 13.5f + bounce, 39, 17 + bounce, palette::steel.dark);
    });
    // Windows with a glint; the windscreen at the front (left) slants.
    const std::array<sf::Vector2f, 4> windscreen{sf::Vector2f{16.5f, 25 + bounce}, {22, 18.5f + bounce},
                                                 {30, 18.5f + bounce}, {30, 25 + bounce}};
    const std::array<sf::Vector2f, 4> rear{sf::Vector2f{32, 25 + bounce}, {32, 18.5f + bounce},
                                           {43.5f, 18.5f + bounce}, {48, 25 + bounce}};
    fillPolygon(c, windscreen, palette::glass.base);
    fillPolygon(c, rear, palette::glass.dark);
    fillCapsule(c, {20, 23.5f + bounce}, {23.5f, 19.5f + bounce}, 1.2f, palette::glass.light);
    fillCapsule(c, {36, 23.5f + bounce}, {38.5f, 19.5f + bounce}, 1.2f, palette::glass.light);
    // Angry eyes glaring out of the windscreen.
    fillCapsule(c, {19.5f, 20.5f + bounce}, {26.5f, 22.f + bounce}, 1.3f, palette::outline);
    fillRect(c, 21, 22 + bounce, 24, 24 + bounce, sf::Color(255, 236, 80));
    fillRect(c, 21, 23 + bounce, 22.5f, 24 + bounce, palette::outline);
    // Stripes along the side and the door line.
    fillRect(c, 4, 29.5f + bounce, 60, 32.5f + bounce, palette::carStripe.base);
    fillRect(c, 4, 32.5f + bounce, 60, 33.5f + bounce, sf::Color(240, 130, 30));
    fillRect(c, 31, 25 + bounce, 32, 37 + bounce, palette::carBody.dark);
    fillRect(c, 25, 27 + bounce, 28, 28 + bounce, palette::steel.dark);  // door handles
    fillRect(c, 36, 27 + bounce, 39, 28 + bounce, palette::steel.dark);
    // Shield badge on the front door.
    const std::array<sf::Vector2f, 5> shield{sf::Vector2f{20, 28.5f + bounce}, {25, 28.5f + bounce},
                                             {25, 32 + bounce}, {22.5f, 34.5f + bounce}, {20, 32 + bounce}};
    fillPolygon(c, shield, palette::hiVis.base);
    fillRect(c, 22, 29.5f + bounce, 23, 33 + bounce, palette::carStripe.dark);
    // Head light, bumper, tail light.
    fillRect(c, 2.5f, 27.5f + bounce, 6, 30 + bounce, n % 2 == 0 ? sf::Color(255, 250, 200) : sf::Color(255, 230, 140));
    fillRect(c, 2, 35 + bounce, 10, 37.5f + bounce, palette::steel.base);
    fillRect(c, 58, 27.5f + bounce, 61, 30.5f + bounce, sf::Color(220, 30, 40));
    // Light bar: blue and orange halves take turns.
    const bool blueLit = n % 2 == 0;
    fillRect(c, 28, 14.5f + bounce, 33, 16.5f + bounce, blueLit ? sf::Color(80, 160, 255) : sf::Color(20, 50, 120));
    fillRect(c, 33, 14.5f + bounce, 38, 16.5f + bounce, blueLit ? sf::Color(140, 70, 20) : sf::Color(255, 170, 40));
    const sf::Vector2f glow = blueLit ? sf::Vector2f{30.5f, 15.5f} : sf::Vector2f{35.5f, 15.5f};
    fillEllipse(c, glow + sf::Vector2f(0, bounce), {6, 3.5f},
                blueLit ? sf::Color(120, 190, 255, 90) : sf::Color(255, 190, 80, 90));
    // Wheels: tyre, rim and three spokes turning anticlockwise as the car drives left.
    for (const float wx : {15.f, 49.f}) {
        const sf::Vector2f centre{wx, wheelY};
        fillEllipse(c, centre, {7.5f, 7.5f}, palette::outline);
        fillEllipse(c, centre, {6.5f, 6.5f}, palette::tyre.base);
        fillEllipse(c, centre, {3.8f, 3.8f}, palette::steel.base);
        for (int k = 0; k < 3; ++k) {
            const float a = -ph / 3 + static_cast<float>(k) * 2 * pi / 3;
            fillCapsule(c, centre, centre + sf::Vector2f(std::cos(a), std::sin(a)) * 3.5f, 1.3f, palette::steel.dark);
        }
        fillEllipse(c, centre, {1.2f, 1.2f}, palette::steel.light);
    }
}

using EnemyPainter = void (*)(Canvas&, int, int);

// In the order of enemyKinds.
constexpr std::array<EnemyPainter, 4> painters{drawRat, drawGuard, drawExam, drawCar};

}  // namespace

Canvas enemyFrame(EnemyKind kind, int n) {
    const EnemyKindDef& def = enemyKinds[static_cast<std::size_t>(kind)];
    Canvas frame = makeCanvas(def.frameSize.x, def.frameSize.y);
    painters[static_cast<std::size_t>(kind)](frame, n, def.frames);
    return frame;
}

void writeEnemySheets(const std::filesystem::path& outDir) {
    for (std::size_t k = 0; k < enemyKinds.size(); ++k) {
        const EnemyKindDef& kind = enemyKinds[k];
        const Canvas sheet = makeSheet(kind.frameSize.x, kind.frameSize.y, kind.frames, [&](Canvas& frame, int n) {
            frame = enemyFrame(static_cast<EnemyKind>(k), n);
        });
        savePng(sheet, outputFile(outDir, texturePath(kind.sheet)));
    }
}
