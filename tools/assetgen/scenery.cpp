// The campus at dusk: the world background and the main-menu picture. Both are painted
// at half resolution and doubled, so their pixels match the sprites drawn at scale 2.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/asset_tables.h"
#include "world/enemy.h"
#include "output.h"
#include "palette.h"
#include "rng.h"
#include "sprites.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int pixelScale = 2;
constexpr int screenHeight = 1080 / pixelScale;
constexpr float groundTop = 1010.0f / pixelScale;  // everything stands on it
constexpr float hedgeTop = groundTop - 26;

using Points = std::vector<sf::Vector2f>;

const sf::Color litWindow{192, 152, 92};
const sf::Color warmWindow{226, 190, 120};
const sf::Color darkWindow{40, 34, 62};
const Ramp brick{{70, 46, 60}, {96, 62, 74}, {122, 84, 92}};
const Ramp stone{{64, 58, 82}, {86, 80, 104}, {112, 104, 128}};
const Ramp concrete{{58, 62, 84}, {78, 84, 108}, {102, 110, 134}};
const Ramp leaves{{20, 42, 42}, {32, 62, 54}, {52, 88, 66}};

// Sky from deep indigo overhead to a warm glow at the horizon; stops are (row fraction, colour).
void sky(Canvas& c, float glowFrom) {
    struct Stop {
        float at;
        sf::Color colour;
    };
    const std::array<Stop, 4> stops{{{0, {44, 38, 90}}, {0.45f, {62, 42, 100}}, {glowFrom, {104, 58, 104}}, {1, {186, 98, 86}}}};
    for (int y = 0; y < c.height; ++y) {
        const float f = static_cast<float>(y) / groundTop;
        std::size_t k = 0;
        while (k + 2 < stops.size() && f > stops[k + 1].at) ++k;
        const float t = std::clamp((f - stops[k].at) / (stops[k + 1].at - stops[k].at), 0.0f, 1.0f);
        const sf::Color row = mix(stops[k].colour, stops[k + 1].colour, t);
        for (int x = 0; x < c.width; ++x) setPixel(c, x, y, row);
    }
}

void stars(Canvas& c, Rng& rng, int count, float maxY) {
    for (int i = 0; i < count; ++i) {
        const float x = uniform(rng, 0, static_cast<float>(c.width));
        const float y = uniform(rng, 0, maxY) * uniform(rng, 0.3f, 1);
        const float glow = uniform(rng, 0.25f, 0.8f) * (1 - y / maxY);
        blendPixel(c, static_cast<int>(x), static_cast<int>(y), withAlpha(sf::Color(255, 246, 220), glow));
        if (i % 9 == 0) {  // a few brighter ones with a cross
            blendPixel(c, static_cast<int>(x) - 1, static_cast<int>(y), withAlpha(sf::Color(255, 246, 220), glow * 0.4f));
            blendPixel(c, static_cast<int>(x) + 1, static_cast<int>(y), withAlpha(sf::Color(255, 246, 220), glow * 0.4f));
        }
    }
}

void moon(Canvas& c, sf::Vector2f centre, float r) {
    fillEllipse(c, centre, {r * 2.2f, r * 2.2f}, sf::Color(250, 230, 200, 14));
    fillEllipse(c, centre, {r * 1.5f, r * 1.5f}, sf::Color(250, 230, 200, 22));
    fillEllipse(c, centre, {r, r}, sf::Color(244, 230, 200));
    fillEllipse(c, centre + sf::Vector2f(r * 0.3f, -r * 0.2f), {r * 0.25f, r * 0.22f}, sf::Color(222, 206, 180));
    fillEllipse(c, centre + sf::Vector2f(-r * 0.35f, r * 0.3f), {r * 0.18f, r * 0.16f}, sf::Color(222, 206, 180));
}

// Long soft clouds lit from below by the setting sun.
void clouds(Canvas& c, Rng& rng, int count, float y0, float y1) {
    for (int i = 0; i < count; ++i) {
        const float x = uniform(rng, 0, static_cast<float>(c.width));
        const float y = uniform(rng, y0, y1);
        const float len = uniform(rng, 50, 140);
        for (int k = 0; k < 5; ++k) {
            const float kx = static_cast<float>(k);
            const sf::Vector2f p{x + (kx - 2) * len * 0.2f, y + std::abs(kx - 2) * 1.5f};
            fillEllipse(c, p, {len * 0.22f, 5.5f - std::abs(kx - 2)}, sf::Color(80, 54, 100, 150));
            fillEllipse(c, p + sf::Vector2f(0, 2), {len * 0.18f, 2.5f}, sf::Color(170, 96, 110, 110));
        }
    }
}

// A distant city: flat silhouettes with a few lit windows.
void skyline(Canvas& c, Rng& rng, float base, float minH, float maxH, sf::Color colour) {
    float x = -10;
    while (x < static_cast<float>(c.width)) {
        const float w = uniform(rng, 24, 70);
        const float h = uniform(rng, minH, maxH);
        fillRect(c, x, base - h, x + w, base, colour);
        if (pick(rng, 4) == 0) fillRect(c, x + w * 0.4f, base - h - 10, x + w * 0.45f, base - h, colour);  // aerial
        for (float wy = base - h + 6; wy < base - 4; wy += 7)
            for (float wx = x + 4; wx < x + w - 4; wx += 6)
                if (pick(rng, 9) == 0) fillRect(c, wx, wy, wx + 2, wy + 2, mix(colour, litWindow, 0.45f));
        x += w + uniform(rng, -6, 8);
    }
}

// Everything behind the campus, painted in this order: the sky's gradient, the stars, the
// moon, the clouds and the rows of the distant city on the horizon.
struct Backdrop {
    struct CityRow {
        float minHeight, maxHeight;
        sf::Color colour;
    };
    float glowFrom;  // row fraction where the warm glow of the horizon begins
    int starCount;
    float starRows;  // stars only above this row, fading towards it
    sf::Vector2f moonCentre;
    float moonRadius;
    int cloudCount;
    float cloudTop, cloudBottom;  // rows the clouds lie between
    std::vector<CityRow> city;    // from the back
};

void backdrop(Canvas& c, Rng& rng, const Backdrop& b) {
    sky(c, b.glowFrom);
    stars(c, rng, b.starCount, b.starRows);
    moon(c, b.moonCentre, b.moonRadius);
    clouds(c, rng, b.cloudCount, b.cloudTop, b.cloudBottom);
    for (const Backdrop::CityRow& row : b.city) skyline(c, rng, hedgeTop + 4, row.minHeight, row.maxHeight, row.colour);
}

void windows(Canvas& c, Rng& rng, float x0, float x1, float y0, float y1, sf::Vector2f size, sf::Vector2f gap,
             int litOneIn) {
    const float cols = std::floor((x1 - x0 + gap.x) / (size.x + gap.x));
    const float left = x0 + (x1 - x0 - (cols * (size.x + gap.x) - gap.x)) / 2;
    for (float y = y0; y + size.y <= y1; y += size.y + gap.y)
        for (float k = 0; k < cols; ++k) {
            const float x = left + k * (size.x + gap.x);
            const int roll = pick(rng, litOneIn * 3);  // one in litOneIn is lit, a third of those brightly
            const sf::Color glass = roll == 0 ? warmWindow : roll < 3 ? litWindow : darkWindow;
            fillRect(c, x - 1, y - 1, x + size.x + 1, y + size.y + 1, scaled(darkWindow, 0.7f));
            fillRect(c, x, y, x + size.x, y + size.y, glass);
            if (glass != darkWindow) fillRect(c, x, y + size.y * 0.5f, x + size.x, y + size.y * 0.5f + 1, scaled(glass, 0.8f));
        }
}

// A block with a lit edge on the left, a darker right side and a cornice.
void block(Canvas& c, float x0, float x1, float top, float base, const Ramp& wall) {
    fillRect(c, x0, top, x1, base, wall.base);
    fillRect(c, x1 - (x1 - x0) * 0.12f, top, x1, base, wall.dark);
    fillRect(c, x0, top, x0 + 2, base, wall.light);
    fillRect(c, x0 - 2, top - 3, x1 + 2, top, wall.light);
    fillRect(c, x0 - 2, top, x1 + 2, top + 1, wall.dark);
}

void dormitory(Canvas& c, Rng& rng, float x0, float x1, float top) {
    block(c, x0, x1, top, hedgeTop + 6, brick);
    windows(c, rng, x0 + 6, x1 - 10, top + 10, hedgeTop - 4, {8, 10}, {8, 10}, 3);
    fillRect(c, x0 + (x1 - x0) * 0.3f, top - 14, x0 + (x1 - x0) * 0.34f, top - 3, brick.dark);  // chimneys
    fillRect(c, x0 + (x1 - x0) * 0.7f, top - 10, x0 + (x1 - x0) * 0.74f, top - 3, brick.dark);
}

// The old main hall: columns, a pediment and a clock tower in the middle.
void mainHall(Canvas& c, Rng& rng, float cx, float halfWidth, bool clockLit) {
    const float top = hedgeTop - 150;
    const float x0 = cx - halfWidth, x1 = cx + halfWidth;
    // Tower behind the front.
    const float tw = 30;
    block(c, cx - tw, cx + tw, top - 130, top + 10, stone);
    const Points spire{{cx - tw - 4, top - 130}, {cx, top - 200}, {cx + tw + 4, top - 130}};
    fillPolygon(c, spire, stone.dark);
    const Points spireLit{{cx - tw - 4, top - 130}, {cx, top - 200}, {cx - 4, top - 130}};
    fillPolygon(c, spireLit, stone.base);
    fillEllipse(c, {cx, top - 92}, {17, 17}, stone.dark);
    fillEllipse(c, {cx, top - 92}, {14, 14}, clockLit ? sf::Color(240, 220, 160) : sf::Color(200, 190, 170));
    fillCapsule(c, {cx, top - 92}, {cx, top - 103}, 2, palette::outline);
    fillCapsule(c, {cx, top - 92}, {cx + 7, top - 89}, 2, palette::outline);
    windows(c, rng, cx - 12, cx + 12, top - 66, top - 8, {7, 14}, {10, 10}, 2);
    // The front with its columns.
    block(c, x0, x1, top, hedgeTop + 6, stone);
    windows(c, rng, x0 + 10, cx - 60, top + 14, hedgeTop - 6, {9, 16}, {9, 14}, 2);
    windows(c, rng, cx + 60, x1 - 14, top + 14, hedgeTop - 6, {9, 16}, {9, 14}, 2);
    const Points pediment{{cx - 66, top + 4}, {cx, top - 34}, {cx + 66, top + 4}};
    fillPolygon(c, pediment, stone.light);
    const Points tympanum{{cx - 54, top}, {cx, top - 26}, {cx + 54, top}};
    fillPolygon(c, tympanum, stone.dark);
    fillRect(c, cx - 62, top + 4, cx + 62, top + 10, stone.light);
    for (float k = 0; k < 6; ++k) {
        const float x = cx - 52 + k * 20.8f;
        fillRect(c, x - 4, top + 10, x + 4, hedgeTop + 6, stone.light);
        fillRect(c, x + 1, top + 10, x + 4, hedgeTop + 6, stone.base);
    }
    fillRect(c, cx - 12, hedgeTop - 40, cx + 12, hedgeTop + 6, warmWindow);  // the open door
    fillRect(c, cx - 12, hedgeTop - 40, cx + 12, hedgeTop - 36, stone.dark);
}

// The library: a long low hall of tall arched windows under a green dome.
void library(Canvas& c, Rng& rng, float x0, float x1) {
    const float top = hedgeTop - 100;
    const float cx = (x0 + x1) / 2;
    fillEllipse(c, {cx, top - 4}, {52, 46}, sf::Color(56, 90, 86));
    fillEllipse(c, {cx - 12, top - 18}, {22, 20}, sf::Color(76, 118, 106));
    fillRect(c, cx - 2, top - 64, cx + 2, top - 48, sf::Color(56, 90, 86));
    block(c, x0, x1, top, hedgeTop + 6, brick);
    for (float x = x0 + 14; x + 14 < x1; x += 26) {
        const bool lit = pick(rng, 3) != 0;
        const sf::Color glass = lit ? litWindow : darkWindow;
        fillRect(c, x - 1, top + 22, x + 15, hedgeTop - 8, brick.dark);
        fillEllipse(c, {x + 7, top + 24}, {8, 8}, brick.dark);
        fillRect(c, x, top + 24, x + 14, hedgeTop - 9, glass);
        fillEllipse(c, {x + 7, top + 24}, {7, 7}, glass);
        fillRect(c, x + 6.5f, top + 18, x + 7.5f, hedgeTop - 9, brick.dark);
        fillRect(c, x, top + 50, x + 14, top + 51, brick.dark);
    }
}

// The new faculty building: a concrete and glass grid, blue light in the labs.
void faculty(Canvas& c, Rng& rng, float x0, float x1, float top) {
    block(c, x0, x1, top, hedgeTop + 6, concrete);
    for (float y = top + 8; y + 14 < hedgeTop; y += 22) {
        fillRect(c, x0 + 6, y, x1 - 14, y + 14, sf::Color(40, 52, 82));
        for (float x = x0 + 6; x < x1 - 14; x += 12) {
            const int roll = pick(rng, 5);
            if (roll == 0) fillRect(c, x + 1, y + 1, x + 11, y + 13, sf::Color(120, 170, 200));
            else if (roll == 1) fillRect(c, x + 1, y + 1, x + 11, y + 13, litWindow);
            fillRect(c, x, y, x + 1, y + 14, concrete.dark);
        }
    }
    fillRect(c, x0 + 20, top - 16, x0 + 60, top - 3, concrete.dark);  // roof plant room
}

void tree(Canvas& c, Rng& rng, float x, float base, float size) {
    fillRect(c, x - size * 0.08f, base - size * 1.2f, x + size * 0.08f, base, sf::Color(44, 30, 36));
    for (int k = 0; k < 6; ++k) {
        const sf::Vector2f p{x + uniform(rng, -0.5f, 0.5f) * size, base - size * uniform(rng, 1.3f, 1.9f)};
        const float r = size * uniform(rng, 0.45f, 0.65f);
        fillEllipse(c, p, {r, r * 0.9f}, leaves.dark);
        fillEllipse(c, p + sf::Vector2f(-r * 0.2f, -r * 0.25f), {r * 0.7f, r * 0.6f}, leaves.base);
        fillEllipse(c, p + sf::Vector2f(-r * 0.35f, -r * 0.45f), {r * 0.3f, r * 0.25f}, leaves.light);
    }
}

void lamp(Canvas& c, float x, float base) {
    fillEllipse(c, {x, base - 80}, {26, 22}, sf::Color(255, 210, 130, 18));
    fillEllipse(c, {x, base - 80}, {12, 10}, sf::Color(255, 210, 130, 34));
    fillRect(c, x - 1.5f, base - 80, x + 1.5f, base, sf::Color(30, 26, 38));
    fillRect(c, x - 3, base - 6, x + 3, base, sf::Color(30, 26, 38));
    fillRect(c, x - 5, base - 86, x + 5, base - 82, sf::Color(30, 26, 38));
    fillRect(c, x - 3.5f, base - 82, x + 3.5f, base - 76, sf::Color(255, 226, 150));
}

void hedge(Canvas& c, Rng& rng) {
    for (float x = -6; x < static_cast<float>(c.width) + 6; x += uniform(rng, 8, 14))
        fillEllipse(c, {x, hedgeTop + 4}, {uniform(rng, 8, 12), uniform(rng, 5, 8)}, leaves.dark);
    fillRect(c, 0, hedgeTop + 3, static_cast<float>(c.width), groundTop, leaves.dark);
    for (float x = 0; x < static_cast<float>(c.width); x += uniform(rng, 5, 11))
        blendPixel(c, static_cast<int>(x), static_cast<int>(hedgeTop + uniform(rng, 2, 20)), leaves.base);
}

// The paved walk the fight happens on: a grass edge, then slabs.
void pavement(Canvas& c) {
    const float w = static_cast<float>(c.width);
    fillRect(c, 0, groundTop, w, groundTop + 2, sf::Color(58, 92, 62));
    fillRect(c, 0, groundTop + 2, w, groundTop + 4, sf::Color(150, 138, 140));
    fillGradient(c, static_cast<int>(groundTop + 4), c.height, sf::Color(102, 94, 108), sf::Color(70, 64, 80));
    for (float y = groundTop + 14; y < static_cast<float>(c.height); y += 12)
        fillRect(c, 0, y, w, y + 1, sf::Color(60, 54, 70));
    for (float y = groundTop + 4, row = 0; y < static_cast<float>(c.height); y += 12, ++row)
        for (float x = std::fmod(row, 2.0f) * 20; x < w; x += 40) fillRect(c, x, y, x + 1, y + 10, sf::Color(60, 54, 70));
}

// Darkens the picture towards a calm centre (strength 0..1) so that texts drawn over it read well.
void calmCentre(Canvas& c, sf::Vector2f centre, sf::Vector2f radii, float strength) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const float dx = (static_cast<float>(x) - centre.x) / radii.x;
            const float dy = (static_cast<float>(y) - centre.y) / radii.y;
            const float edge = std::min(1.0f, std::abs(static_cast<float>(x) / static_cast<float>(c.width) - 0.5f) * 2);
            const float f = 1 - strength * std::exp(-(dx * dx + dy * dy)) - 0.3f * edge * edge * edge;
            setPixel(c, x, y, scaled(pixelAt(c, x, y), f));
        }
}

Canvas backgroundPicture() {
    Canvas c = makeCanvas(3840 / pixelScale, screenHeight);
    Rng rng = seeded(2024);
    backdrop(c, rng, {.glowFrom = 0.72f, .starCount = 260, .starRows = 260, .moonCentre = {1290, 92}, .moonRadius = 15,
                      .cloudCount = 9, .cloudTop = 150, .cloudBottom = 330,
                      .city = {{70, 150, sf::Color(62, 40, 84)}, {30, 90, sf::Color(52, 34, 72)}}});
    // The portals stand in the open at both ends, with trees behind them.
    tree(c, rng, 60, hedgeTop + 6, 56);
    dormitory(c, rng, 170, 420, hedgeTop - 170);
    tree(c, rng, 455, hedgeTop + 6, 44);
    mainHall(c, rng, 700, 210, true);
    tree(c, rng, 950, hedgeTop + 6, 50);
    library(c, rng, 1010, 1290);
    tree(c, rng, 1320, hedgeTop + 6, 40);
    faculty(c, rng, 1370, 1720, hedgeTop - 190);
    tree(c, rng, 1770, hedgeTop + 6, 48);
    tree(c, rng, 1880, hedgeTop + 6, 56);
    hedge(c, rng);
    for (float x = 260; x < 1800; x += 300) lamp(c, x, groundTop);
    pavement(c);
    return enlarged(c, pixelScale);
}

// The cast standing on the walk: the student on the left, the enemies coming from the right.
void menuCast(Canvas& c) {
    auto place = [&](const Canvas& picture, float x, float feetRow) {
        blit(c, picture, static_cast<int>(x) - picture.width / 2, static_cast<int>(groundTop - feetRow));
    };
    place(playerFrame(PlayerSheet::Idle, 0), 170, 79);
    place(mirrored(enemyFrame(EnemyKind::Guard, 3)), 640, 125);
    place(mirrored(enemyFrame(EnemyKind::Rat, 1)), 560, 32);
    place(mirrored(enemyFrame(EnemyKind::Rat, 3)), 720, 32);
    place(mirrored(enemyFrame(EnemyKind::Exam, 2)), 500, 29);
    place(enlarged(enemyFrame(EnemyKind::Boss, 0), 2), 850, 89);
}

// The main menu: the campus from the lawn at nightfall; the sky in the middle stays dark and
// empty for the title and the buttons drawn over it.
Canvas menuPicture() {
    Canvas c = makeCanvas(1920 / pixelScale, screenHeight);
    Rng rng = seeded(1410);
    backdrop(c, rng, {.glowFrom = 0.8f, .starCount = 160, .starRows = 300, .moonCentre = {800, 70}, .moonRadius = 18,
                      .cloudCount = 4, .cloudTop = 90, .cloudBottom = 200, .city = {{50, 110, sf::Color(52, 34, 72)}}});
    mainHall(c, rng, 130, 150, true);
    tree(c, rng, 330, hedgeTop + 6, 40);
    faculty(c, rng, 770, 960, hedgeTop - 130);
    tree(c, rng, 700, hedgeTop + 6, 46);
    hedge(c, rng);
    lamp(c, 420, groundTop);
    pavement(c);
    calmCentre(c, {480, 230}, {300, 200}, 0.55f);
    menuCast(c);
    return enlarged(c, pixelScale);
}

}  // namespace

void writeScenery(const std::filesystem::path& outDir) {
    savePng(backgroundPicture(), outputFile(outDir, texturePath(TextureId::Background)));
    savePng(menuPicture(), outputFile(outDir, texturePath(TextureId::MainMenu)));
}
