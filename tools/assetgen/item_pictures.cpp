// Single pictures: the thrown weapons, the magnet pickup, the window icon and the mouse cursor.
// The game stretches a projectile picture over a circle, so each one keeps inside the
// circle inscribed in its square.
#include <cmath>
#include <numbers>
#include <vector>

#include "output.h"
#include "palette.h"
#include "sprites.h"

namespace {

// Paints small pictures from capsules, polygons, rectangles and ellipses and saves each as a PNG.
// writeItemPictures walks the items table, makes a new canvas of the entry's size and hands it to
// the entry's painter, which draws in place; icon and cursor build and return canvases of their
// own. Each painter in the table builds its silhouette inside outlined first; details it then
// paints straight on c lie over that result and get no outline. Coordinates are pixels with y
// growing downwards, and later shapes cover earlier ones, so the order of the calls matters.
constexpr int itemSize = 32;
constexpr float pi = std::numbers::pi_v<float>;

using Points = std::vector<sf::Vector2f>;

void beerBottle(Canvas& c) {
    outlined(c, palette::outline, [](Canvas& l) {
        // The number after a capsule's end points is its full width, not its radius: the belly is
        // 10 across and the neck 4.5, so the cap at 5.5 stands out half a pixel on either side.
        shadedCapsule(l, {9, 23}, {17, 15}, 10, palette::amber, palette::amber.dark);
        shadedCapsule(l, {17, 15}, {23.5f, 8.5f}, 4.5f, palette::amber, palette::amber.dark);
        fillCapsule(l, {23.5f, 8.5f}, {25.5f, 6.5f}, 5.5f, sf::Color(226, 190, 60));  // cap
    });
    // Label round the belly, a glint down the glass.
    const Points label{{7.5f, 18.5f}, {13, 13}, {18, 18}, {12.5f, 23.5f}};
    // Across the bottle the label measures about 7.1 against the belly's 10, so glass shows on
    // both sides of it and the outline stays uncovered.
    fillPolygon(c, label, palette::white);
    fillCapsule(c, {10.5f, 17}, {14.5f, 21}, 2, palette::inkRed.base);
    fillCapsule(c, {7.5f, 21.5f}, {13.5f, 14.5f}, 1.1f, sf::Color(250, 210, 140, 200));
    fillRect(c, 25, 6, 26, 7, sf::Color(255, 240, 160));
}

void pencil(Canvas& c) {
    outlined(c, palette::outline, [](Canvas& l) {
        fillRect(l, 3, 13, 7, 19, palette::pinkFlesh.base);                      // eraser
        fillRect(l, 7, 13, 9.5f, 19, palette::steel.base);                      // ferrule
        // The body is laid down whole, y 13 to 19, and the next two strips recolour its lowest two
        // rows and its top row, so they have to follow it.
        fillRect(l, 9.5f, 13, 23, 19, palette::banana.base);                     // hexagonal body
        fillRect(l, 9.5f, 17, 23, 19, palette::banana.dark);
        fillRect(l, 9.5f, 13, 23, 14, palette::banana.light);
        const Points wood{{23, 13}, {29.5f, 16}, {23, 19}};
        fillPolygon(l, wood, sf::Color(232, 196, 150));
        // At x = 27 the wood has narrowed to 1.15 either side of the axis; the lead starts there
        // with 1.2, so it hides the wooden tip completely.
        const Points lead{{27, 14.8f}, {30.5f, 16}, {27, 17.2f}};
        fillPolygon(l, lead, sf::Color(60, 60, 70));
    });
    fillRect(c, 3, 17, 7, 19, palette::pinkFlesh.dark);
    fillRect(c, 7.5f, 13, 8.5f, 19, palette::steel.dark);
    fillRect(c, 13, 15.5f, 20, 16.5f, palette::banana.dark);  // the maker's stamp
}

void chair(Canvas& c) {
    outlined(c, palette::outline, [](Canvas& l) {
        shadedCapsule(l, {10, 5}, {9.5f, 28}, 3.5f, palette::wood, palette::wood.dark);     // back leg and post
        shadedCapsule(l, {24, 18}, {25, 28}, 3.2f, palette::wood, palette::wood.dark);      // front leg
        shadedCapsule(l, {17, 18}, {18, 27}, 2.6f, palette::wood, palette::wood.dark);      // far front leg
        // Drawn after the legs so that it hides their round upper ends: the front legs start at y
        // = 18, while the seat covers about 14.75 to 19.25.
        shadedCapsule(l, {10, 17}, {26, 17}, 4.5f, palette::wood, palette::wood.dark);      // seat
        shadedCapsule(l, {10, 7}, {14, 6.5f}, 4, palette::wood, palette::wood.dark);        // backrest slats
        shadedCapsule(l, {10, 12}, {14, 11.5f}, 3.5f, palette::wood, palette::wood.dark);
        shadedCapsule(l, {14, 5.5f}, {14, 13}, 2.6f, palette::wood, palette::wood.dark);
        fillCapsule(l, {10, 24}, {24, 24}, 1.6f, palette::wood.dark);                      // rung
    });
}

void bananaPicture(Canvas& c) {
    // A curved fruit: thick capsules along an arc, thinning to brown tips.
    outlined(c, palette::outline, [](Canvas& l) {
        Points arc;
        // The arc hangs downwards, from about (5.8, 12.9) through (16, 20) to (26.2, 12.9), in 11
        // points. The limit is slightly above 1 because repeated steps of 0.1 gather rounding
        // error and could otherwise lose the last point.
        for (float t = 0; t <= 1.001f; t += 0.1f) {
            const float a = pi * (0.15f + 0.7f * t);
            arc.push_back({16 - std::cos(a) * 11.5f, 7 + std::sin(a) * 13});
        }
        // Dark skin first, then the lit flesh shifted up, then a streak of light: one smooth curve.
        auto stroke = [&](float grow, sf::Vector2f shift, float scale, sf::Color colour) {
            for (std::size_t i = 1; i < arc.size(); ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(arc.size() - 1);
                // The width follows half a sine wave: 2.5 at the far tip and 8 in the middle (t =
                // 0.5). scale thins the whole stroke, while grow adds the same amount everywhere,
                // so a negative grow leaves a margin.
                const float w = (2.5f + 5.5f * std::sin(pi * t)) * scale + grow;
                fillCapsule(l, arc[i - 1] + shift, arc[i] + shift, w, colour);
            }
        };
        stroke(0, {0, 0}, 1, palette::banana.dark);
        // In the middle the dark stroke spans y 16 to 24 and this one about 15.95 to 22.45, so the
        // dark skin remains visible only along the underside there.
        stroke(-1.5f, {-0.3f, -0.8f}, 1, palette::banana.base);
        stroke(0, {-0.4f, -1.8f}, 0.25f, palette::banana.light);
        fillCapsule(l, arc.front() + sf::Vector2f(-1, -2), arc.front(), 2.2f, sf::Color(110, 80, 30));
        fillCapsule(l, arc.back(), arc.back() + sf::Vector2f(1, -1.5f), 2.2f, sf::Color(70, 50, 20));
    });
}

void textbook(Canvas& c) {
    outlined(c, palette::outline, [](Canvas& l) {
        // The pages go first and reach under the cover and the spine, whose edges then trim them;
        // cover and spine share the edge (5, 10) to (13, 15), so no gap opens between them.
        const Points pages{{6, 12}, {20, 7}, {27, 11}, {27, 16}, {13, 22}, {6, 18}};
        fillPolygon(l, pages, palette::paper.base);
        const Points cover{{5, 10}, {19, 5}, {27, 9.5f}, {13, 15}};
        fillPolygon(l, cover, palette::carStripe.base);
        const Points spine{{5, 10}, {13, 15}, {13, 23}, {5, 18}};
        fillPolygon(l, spine, palette::carStripe.dark);
        const Points back{{13, 22}, {27, 16}, {27, 17.5f}, {13, 24}};
        fillPolygon(l, back, palette::carStripe.dark);
    });
    // Four page lines, starting at y = 17, 18.6, 20.2 and 21.8. Each rises 5 over 12 pixels, close
    // to the slope of the cover's front edge, and starts right of the spine, which ends at x = 13.
    for (float y = 17; y < 22; y += 1.6f) fillCapsule(c, {14.5f, y}, {26.5f, y - 5}, 0.6f, palette::paper.dark);
    fillCapsule(c, {11, 10}, {20, 6.8f}, 1.4f, sf::Color(240, 200, 80));    // title
    fillCapsule(c, {13.5f, 11.5f}, {21, 8.6f}, 0.9f, sf::Color(240, 200, 80));
    fillCapsule(c, {7, 13}, {7, 17}, 1, sf::Color(240, 200, 80));             // lettering on the spine
}

void steelShard(Canvas& c) {
    const Points shard{{4, 20}, {13, 9}, {29, 14}, {17, 18}, {12, 26}};
    outlined(c, palette::outline, [&](Canvas& l) { fillPolygon(l, shard, palette::steel.base); });
    // This facet shares the edge through (12, 26), (17, 18) and (29, 14) with the shard and
    // extends it out to (18, 22). Move those three points in both lists together, or the faces
    // come apart.
    const Points dark{{12, 26}, {17, 18}, {29, 14}, {18, 22}};
    fillPolygon(c, dark, palette::steel.dark);
    fillCapsule(c, {6, 19.5f}, {13.5f, 10.5f}, 1.2f, palette::steel.light);
    fillCapsule(c, {14, 10}, {27, 14}, 1, palette::white);
}

void flask(Canvas& c) {
    const Points glassBody{{13, 4}, {19, 4}, {19, 12}, {27, 26}, {25, 28}, {7, 28}, {5, 26}, {13, 12}};
    // The liquid is inset from the glass so that a rim of glass shows: at its surface, y = 17, the
    // glass begins at about x = 10.1 and the liquid at 10.5.
    const Points liquid{{10.5f, 17}, {21.5f, 17}, {26, 25.5f}, {24.5f, 27}, {7.5f, 27}, {6, 25.5f}};
    outlined(c, palette::outline, [&](Canvas& l) {
        fillPolygon(l, glassBody, sf::Color(200, 230, 240, 170));
        fillPolygon(l, liquid, sf::Color(90, 220, 90));
        fillRect(l, 12, 3, 20, 5.5f, sf::Color(220, 240, 250));  // rim
    });
    fillRect(c, 8, 24, 25, 27, sf::Color(50, 170, 70));
    fillEllipse(c, {13, 22}, {1.6f, 1.6f}, sf::Color(200, 255, 190));
    fillEllipse(c, {18, 19.5f}, {1.1f, 1.1f}, sf::Color(200, 255, 190));
    fillEllipse(c, {16, 13}, {1.2f, 1.2f}, sf::Color(170, 240, 160, 200));
    fillCapsule(c, {15, 6}, {15, 12}, 1, palette::white);  // glint on the neck
    fillCapsule(c, {12, 14}, {8.5f, 21}, 1, sf::Color(255, 255, 255, 200));
}

// A red horseshoe magnet with silver poles, opening upwards.
void magnet(Canvas& c) {
    // The main shapes scale with the canvas width. For the table's 24 pixels the centre is (12,
    // 10.8), r is 6.72 and thick 6.24, so the bend reaches from x = 2.16 to 21.84 and down to y =
    // 20.64.
    const float w = static_cast<float>(c.width);
    const sf::Vector2f centre{w / 2, w * 0.45f};
    const float r = w * 0.28f, thick = w * 0.26f;
    outlined(c, palette::outline, [&](Canvas& l) {
        Points arc;
        for (float t = 0; t <= 1.001f; t += 0.125f) {
            const float a = pi * t;
            arc.push_back(centre + sf::Vector2f(std::cos(a) * r, std::sin(a) * r));
        }
        for (std::size_t i = 1; i < arc.size(); ++i) fillCapsule(l, arc[i - 1], arc[i], thick, palette::magnetRed.base);
        for (const float side : {-1.f, 1.f}) {
            const sf::Vector2f top = centre + sf::Vector2f(side * r, -w * 0.3f);
            fillCapsule(l, centre + sf::Vector2f(side * r, 0), top + sf::Vector2f(0, w * 0.12f), thick, palette::magnetRed.base);
            // The square pole must come after the red limb, whose round end it hides: at width 24
            // the limb reaches up to y = 3.36, the pole to 2.6.
            fillRect(l, top.x - thick / 2, top.y - 1, top.x + thick / 2, top.y + w * 0.14f, palette::steel.light);
        }
    });
    fillCapsule(c, centre + sf::Vector2f(-r - 1, -w * 0.1f), centre + sf::Vector2f(-r * 0.7f, r * 0.6f), 1.2f,
                palette::magnetRed.light);
}

// The window icon: the student's face, enlarged, on a rounded tile.
Canvas icon() {
    constexpr int size = 64;
    Canvas c = makeCanvas(size, size);
    const float edge = static_cast<float>(size);
    // Two wide capsules and a rectangle make one rounded square. A capsule 18 wide around x = 10
    // reaches 9 further out, to x = 1, which is where the rectangle starts; change one and the
    // other must follow.
    fillCapsule(c, {10, 10}, {edge - 10, 10}, 18, palette::outline);
    fillRect(c, 1, 10, edge - 1, edge - 10, palette::outline);
    fillCapsule(c, {10, edge - 10}, {edge - 10, edge - 10}, 18, palette::outline);
    // The same shape again at width 15 reaches x = 2.5, leaving a border 1.5 pixels wide.
    fillCapsule(c, {10, 10}, {edge - 10, 10}, 15, sf::Color(54, 40, 86));
    fillRect(c, 2.5f, 10, edge - 2.5f, edge - 10, sf::Color(54, 40, 86));
    fillCapsule(c, {10, edge - 10}, {edge - 10, edge - 10}, 15, sf::Color(54, 40, 86));
    fillGradient(c, 40, 62, sf::Color(0, 0, 0, 0), sf::Color(214, 104, 44, 120));
    // Crop the head and shoulders of the standing pose and double it.
    const Canvas pose = playerFrame(PlayerSheet::Idle, 0);
    Canvas head = makeCanvas(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) setPixel(head, x, y, pixelAt(pose, 47 + x, 14 + y));
    const Canvas big = enlarged(head, 2);
    // The 60 by 60 picture lands at (2, 4), but only on opaque tile pixels that also have an
    // opaque pixel two rows below. The tile ends at row 62, so the shoulders stop at row 60 and
    // the lower border survives.
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            if (pixelAt(c, x + 2, y + 4).a == 255 && pixelAt(c, x + 2, y + 6).a == 255) blendPixel(c, x + 2, y + 4, pixelAt(big, x, y));
    return c;
}

// The mouse cursor: an arrow whose tip is the pixel (0, 0), the hotspot.
Canvas cursor() {
    Canvas c = makeCanvas(32, 32);
    const Points arrow{{0, 0}, {0, 22}, {5.5f, 17}, {9.5f, 26}, {13.5f, 24.5f}, {9.5f, 15.5f}, {16.5f, 15.5f}};
    fillPolygon(c, arrow, palette::white);
    const Points shade{{0, 14}, {0, 22}, {5.5f, 17}, {9.5f, 26}, {13.5f, 24.5f}, {12.5f, 22}, {9.5f, 24}, {5.5f, 15}};
    fillPolygon(c, shade, sf::Color(200, 196, 214));
    addOutline(c, palette::outline);
    // The arrow touches the left and top edges of the canvas, leaving no room for an outline
    // beyond its tip, so the tip pixel itself takes the outline colour, after addOutline.
    setPixel(c, 0, 0, palette::outline);
    return c;
}

using Painter = void (*)(Canvas&);

struct ItemPicture {
    TextureId texture;
    int size;
    Painter paint;
};

// Keep the 8 in step with the list: too many entries fail to compile, but too few leave an entry
// with a null painter, which writeItemPictures would call.
constexpr std::array<ItemPicture, 8> items{{
    {TextureId::Beer, itemSize, beerBottle},
    {TextureId::Pencil, itemSize, pencil},
    {TextureId::Chair, itemSize, chair},
    {TextureId::Banana, itemSize, bananaPicture},
    {TextureId::Textbook, itemSize, textbook},
    {TextureId::Steel, itemSize, steelShard},
    {TextureId::Flask, itemSize, flask},
    {TextureId::Magnet, 24, magnet},
}};

}  // namespace

void writeItemPictures(const std::filesystem::path& outDir) {
    for (const ItemPicture& item : items) {
        Canvas c = makeCanvas(item.size, item.size);
        item.paint(c);
        savePng(c, outputFile(outDir, texturePath(item.texture)));
    }
    savePng(icon(), outputFile(outDir, iconFile));
    savePng(cursor(), outputFile(outDir, cursorFile));
}
