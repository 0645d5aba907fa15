// The effect sheets: the portal, the experience orb, the lightning bolt and the scarf slash.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "world/orb.h"
#include "world/portal.h"
#include "output.h"
#include "palette.h"
#include "rng.h"
#include "sprites.h"
#include "world/attack.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A swirling oval gate on a stone foot; its bottom rests on row 31 (the ground lies just below the frame).
void drawPortal(Canvas& c, int n) {
    const sf::Vector2f centre{18, 16.5f};
    const sf::Vector2f radii{9.5f, 13.5f};
    const float spin = 2 * pi / 3 * static_cast<float>(n) / portalFrames;  // three arms: one third turn per loop
    const std::array<sf::Color, 5> swirl{sf::Color(40, 12, 80), sf::Color(78, 26, 140), sf::Color(126, 56, 206),
                                         sf::Color(176, 110, 250), sf::Color(236, 206, 255)};
    fillEllipse(c, centre, radii + sf::Vector2f(3, 2.5f), sf::Color(150, 80, 240, 60));  // glow
    fillEllipse(c, centre, radii + sf::Vector2f(1.5f, 1.5f), palette::outline);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - centre.x) / radii.x;
            const float v = (static_cast<float>(y) + 0.5f - centre.y) / radii.y;
            const float rho = std::sqrt(u * u + v * v);
            if (rho > 1) continue;
            const float arms = std::sin(3 * (std::atan2(v, u) + spin) + 5 * rho);
            const float level = (1 - rho) * 2.6f + arms * 0.9f + 0.8f;
            setPixel(c, x, y, swirl[static_cast<std::size_t>(std::clamp(level, 0.0f, 4.0f))]);
        }
    // Rim, lit on the upper left.
    for (float a = 0; a < 2 * pi; a += 0.05f) {
        const sf::Vector2f p = centre + sf::Vector2f(std::cos(a) * (radii.x + 0.6f), std::sin(a) * (radii.y + 0.6f));
        const bool lit = std::cos(a - 3.9f) > 0;
        setPixel(c, static_cast<int>(p.x), static_cast<int>(p.y), lit ? sf::Color(196, 150, 255) : sf::Color(96, 50, 170));
    }
    // Sparks circling the gate.
    for (int k = 0; k < 3; ++k) {
        const float a = spin * 3 + static_cast<float>(k) * 2 * pi / 3;
        const sf::Vector2f p = centre + sf::Vector2f(std::cos(a) * (radii.x + 2.5f), std::sin(a) * (radii.y + 1.5f));
        fillRect(c, p.x - 0.5f, p.y - 0.5f, p.x + 1, p.y + 1, sf::Color(240, 220, 255));
    }
    // Stone foot.
    outlined(c, palette::outline, [&](Canvas& l) {
        const std::array<sf::Vector2f, 6> foot{sf::Vector2f{8, 31}, {10, 27.5f}, {14, 26.5f}, {23, 26.5f}, {27, 27.5f}, {29, 31}};
        shadedPolygon(l, foot, Ramp{{70, 66, 84}, {110, 104, 124}, {150, 144, 160}}, sf::Color(60, 56, 72));
    });
    fillRect(c, 12, 28, 14, 29, sf::Color(150, 144, 160));
    fillRect(c, 20, 29, 23, 30, sf::Color(76, 70, 90));
}

// The experience orb: a white core in a pale green glow that pulses; light enough to tint red.
void drawOrb(Canvas& c, int n) {
    constexpr float pulse[orbFrames] = {0, 0.6f, 1, 0.6f};
    const float p = pulse[n % orbFrames];
    const sf::Vector2f centre{8, 8};
    fillEllipse(c, centre, sf::Vector2f(6.8f, 6.8f) + sf::Vector2f(p, p) * 0.7f, sf::Color(190, 255, 225, 70));
    fillEllipse(c, centre, {5.6f, 5.6f}, sf::Color(90, 190, 160));
    fillEllipse(c, centre, {4.7f, 4.7f}, sf::Color(150, 240, 205));
    fillEllipse(c, centre, sf::Vector2f(2.6f, 2.6f) + sf::Vector2f(p, p) * 0.6f, sf::Color(235, 255, 245));
    fillRect(c, 5, 5, 7, 6, sf::Color(255, 255, 255));  // glint
    if (n == 2) {                                       // the twinkle at the height of the pulse
        fillRect(c, 12, 1, 13, 4, sf::Color(255, 255, 255, 220));
        fillRect(c, 11, 2, 14, 3, sf::Color(255, 255, 255, 220));
    }
}

// A jagged path from the top of the frame down to the strike point, seeded so every frame can pick one.
std::vector<sf::Vector2f> boltPath(std::uint32_t seed, sf::Vector2f from, sf::Vector2f to, int steps, float jag) {
    Rng rng = seeded(seed);
    std::vector<sf::Vector2f> path{from};
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back(from + (to - from) * t + sf::Vector2f(uniform(rng, -jag, jag), uniform(rng, -1, 1)));
    }
    path.push_back(to);
    return path;
}

void strokePath(Canvas& c, const std::vector<sf::Vector2f>& path, float width, sf::Color colour) {
    for (std::size_t i = 1; i < path.size(); ++i) fillCapsule(c, path[i - 1], path[i], width, colour);
}

// The lightning bolt: a leader, two bright strikes with a flash at the point (16, 56), flicker, then fading sparks.
void drawLightning(Canvas& c, int n) {
    const sf::Vector2f hit{16, 56};
    const sf::Vector2f top{34, -1};
    struct Look {
        int shape;       // which jagged path; -1 none
        float reach;     // how far down the bolt has come, 0..1
        float strength;  // brightness and width
        float flash;     // the glow at the strike point
        float sparks;    // sparks flying out, 0 none
    };
    constexpr std::array<Look, lightningFrames> frames{{
        {0, 0.55f, 0.45f, 0, 0},  {0, 1, 1, 1, 0},        {1, 1, 1, 0.9f, 0.1f},   {0, 1, 0.7f, 0.7f, 0.25f},
        {-1, 0, 0, 0.5f, 0.4f},   {1, 1, 0.9f, 0.8f, 0.5f}, {2, 1, 0.6f, 0.6f, 0.6f}, {2, 1, 0.4f, 0.45f, 0.7f},
        {-1, 0, 0, 0.35f, 0.8f},  {2, 1, 0.25f, 0.25f, 0.9f}, {-1, 0, 0, 0.15f, 1}, {-1, 0, 0, 0.08f, 1.1f},
        {-1, 0, 0, 0, 1.2f},
    }};
    const Look& f = frames[n];
    if (f.flash > 0) {
        fillEllipse(c, hit, sf::Vector2f(14, 7) * (0.6f + 0.4f * f.flash), sf::Color(120, 170, 255, static_cast<std::uint8_t>(90 * f.flash)));
        fillEllipse(c, hit, sf::Vector2f(7, 3.5f) * (0.6f + 0.4f * f.flash), sf::Color(200, 225, 255, static_cast<std::uint8_t>(200 * f.flash)));
        fillEllipse(c, hit, sf::Vector2f(3.5f, 2) * f.flash, sf::Color(255, 255, 245));
    }
    if (f.shape >= 0) {
        std::vector<sf::Vector2f> path = boltPath(101 + static_cast<std::uint32_t>(f.shape), top, hit, 9, 5);
        const std::size_t shown = std::max<std::size_t>(2, static_cast<std::size_t>(std::ceil(f.reach * static_cast<float>(path.size()))));
        path.resize(std::min(path.size(), shown));
        // A side branch off the middle of the bolt.
        const std::vector<sf::Vector2f> branch = f.reach >= 1
            ? boltPath(201 + static_cast<std::uint32_t>(f.shape), path[4], path[4] + sf::Vector2f(13, 14), 4, 2.5f)
            : std::vector<sf::Vector2f>{};
        const float w = f.strength;
        strokePath(c, path, 1 + 6 * w, sf::Color(70, 110, 240, static_cast<std::uint8_t>(110 * w)));
        strokePath(c, branch, 1 + 3 * w, sf::Color(70, 110, 240, static_cast<std::uint8_t>(110 * w)));
        strokePath(c, path, 1 + 2.6f * w, sf::Color(150, 200, 255));
        strokePath(c, branch, 1 + 1.2f * w, sf::Color(150, 200, 255));
        strokePath(c, path, 0.8f + 1.2f * w, sf::Color(255, 255, 240));
    }
    if (f.sparks >= 0.5f) {  // smoke curling up from the scorched spot
        const float age = f.sparks - 0.5f;
        fillEllipse(c, hit + sf::Vector2f(age * 3, -3 - age * 9), sf::Vector2f(3, 2.5f) * (1 + age * 1.5f),
                    sf::Color(110, 110, 130, static_cast<std::uint8_t>(110 * (1.3f - f.sparks))));
    }
    if (f.sparks > 0) {
        Rng rng = seeded(77);
        for (int k = 0; k < 8; ++k) {
            const float a = -pi * uniform(rng, 0.05f, 0.95f);
            const float speed = uniform(rng, 6, 12);
            const sf::Vector2f p = hit + sf::Vector2f(std::cos(a), std::sin(a)) * (speed * f.sparks) +
                                   sf::Vector2f(0, 4 * f.sparks * f.sparks);
            const std::uint8_t alpha = static_cast<std::uint8_t>(255 * std::clamp(1.25f - f.sparks, 0.0f, 1.0f));
            fillRect(c, p.x - 0.5f, p.y - 0.5f, p.x + 1, p.y + 1, sf::Color(255, 240, 150, alpha));
        }
    }
}

// The scarf slash: a striped scarf sweeping clockwise around the frame's centre, from above to below on the
// right; a crescent with its thick, tasselled end leading. Big and bold, since it is drawn small.
void paintScarf(Canvas& c, int n) {
    struct Sweep {
        float tail, lead;  // degrees, 0 to the right, growing clockwise (downwards)
        float fade;
    };
    constexpr std::array<Sweep, slashFrames> sweeps{{
        {-115, -55, 1}, {-115, 5, 1}, {-95, 62, 1}, {-30, 102, 0.85f}, {50, 118, 0.5f},
    }};
    const Sweep& s = sweeps[n];
    const float cx = static_cast<float>(c.width) / 2, cy = static_cast<float>(c.height) / 2;
    const float u = static_cast<float>(c.width) / slashFrameSize;  // lengths below are for a full-size frame
    const float outer = 430 * u, thickest = 200 * u, edge = 16 * u;
    const float span = (s.lead - s.tail) * pi / 180;
    const float tail = s.tail * pi / 180;
    const sf::Color red{206, 36, 48}, cream{244, 232, 206}, darkRed{140, 20, 34};
    // Band membership of a point: t along the sweep (0 tail, 1 lead), d its depth into the band (< 0 outside).
    auto band = [&](float r, float a, float& t) {
        float rel = a - tail;
        while (rel < -pi) rel += 2 * pi;
        while (rel > pi) rel -= 2 * pi;
        t = rel / span;
        const float thick = thickest * std::pow(std::clamp(t, 0.0f, 1.0f), 0.8f);
        const float inner = outer - thick;
        float d = std::min(r - inner, outer - r);
        if (t < 0) d = std::min(d, t * span * r);             // before the tail point
        if (t > 1) {                                          // the rounded leading end
            const float endR = outer - thickest / 2;
            const float along = (t - 1) * span * r;
            const float across = r - endR;
            d = thickest / 2 - std::sqrt(along * along + across * across);
        }
        return d;
    };
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r < outer - thickest - edge - 60 * u || r > outer + 90 * u) continue;
            const float a = std::atan2(dy, dx);
            float t = 0;
            const float d = band(r, a, t);
            const float alpha = s.fade * std::clamp(0.35f + t, 0.0f, 1.0f);
            if (d >= 0) {
                // Stripes across the scarf, shading towards its inner edge, a sheen along the outside.
                const float stripeAngle = (a - tail) * 180 / pi;
                const bool redStripe = static_cast<int>(std::floor(stripeAngle / 13)) % 3 != 0;
                sf::Color col = redStripe ? red : cream;
                const float depth = (outer - r) / thickest;
                if (depth > 0.7f * std::clamp(t, 0.0f, 1.0f)) col = redStripe ? darkRed : sf::Color(200, 180, 160);
                if (outer - r < 26 * u) col = mix(col, palette::white, 0.35f);
                setPixel(c, x, y, withAlpha(col, alpha));
            } else if (d > -edge) {
                setPixel(c, x, y, withAlpha(palette::outline, alpha));
            } else if (r > outer + 20 * u && r < outer + 80 * u && t > 0.05f && t < 0.95f) {
                // Speed lines trailing outside the sweep.
                const float ring = std::fmod(r - outer - 20 * u, 30 * u);
                if (ring < 9 * u) setPixel(c, x, y, withAlpha(palette::white, 0.45f * alpha * t));
            }
        }
    // Tassels fanning out of the leading end.
    const float leadA = s.lead * pi / 180;
    for (int k = 0; k < 5; ++k) {
        const float r = outer - thickest * (0.12f + 0.19f * static_cast<float>(k));
        const sf::Vector2f base{cx + std::cos(leadA) * r, cy + std::sin(leadA) * r};
        const sf::Vector2f dir{-std::sin(leadA), std::cos(leadA)};  // onwards along the sweep
        const sf::Vector2f tip = base + dir * (thickest * 0.55f) + sf::Vector2f(std::cos(leadA), std::sin(leadA)) * ((static_cast<float>(k) - 2) * 14 * u);
        fillCapsule(c, base, tip, 34 * u, withAlpha(palette::outline, s.fade));
        fillCapsule(c, base, tip, 16 * u, withAlpha(k % 2 == 0 ? cream : red, s.fade));
    }
}

// The slash is painted at half size and doubled: it is shown far smaller than that anyway.
void drawScarf(Canvas& c, int n) {
    Canvas half = makeCanvas(c.width / 2, c.height / 2);
    paintScarf(half, n);
    c = enlarged(half, 2);
}

}  // namespace

void writeEffectSheets(const std::filesystem::path& outDir) {
    savePng(makeSheet(portalFrameSize, portalFrameSize, portalFrames, drawPortal),
            outputFile(outDir, texturePath(TextureId::Portal)));
    savePng(makeSheet(orbFrameSize, orbFrameSize, orbFrames, drawOrb), outputFile(outDir, texturePath(TextureId::ExpOrb)));
    savePng(makeSheet(lightningFrameSize, lightningFrameSize, lightningFrames, drawLightning),
            outputFile(outDir, texturePath(TextureId::Lightning)));
    savePng(makeSheet(slashFrameSize, slashFrameSize, slashFrames, drawScarf),
            outputFile(outDir, texturePath(TextureId::Scarf)));
}
