/*
 * Draws the report's picture into an off-screen texture and saves it: grid and axes first, then
 * the survival curves with their names, then the win-rate bars. Two small mappings turn run time
 * and share into picture pixels, so that grid, curves and name positions agree. Lines and bars are
 * gathered as triangles in vertex arrays and drawn in batches, while texts are drawn one by one.
 * The names beside the plot and the bars take their order from the same sort, so both lists read
 * alike from top to bottom. A dashed weapon keeps its dashes in the curve, the leader and the
 * sample under its name.
 */
#include "chart.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

namespace {

// Relative to the current directory, so the caller must already be in the run folder.
constexpr const char* fontPath = "czcionka/arial.ttf";

const sf::Color background{24, 24, 28};
const sf::Color grid{58, 58, 64};
const sf::Color mark{110, 110, 120};
const sf::Color ink{225, 225, 225};

// The survival plot, in picture pixels.
constexpr float plotLeft = 90, plotRight = 1060, plotTop = 90, plotBottom = 790;
constexpr float curveLabelX = 1082;   // names at the curves' ends
constexpr float labelSpacing = 19;    // least distance between two names there
// The win-rate bars.
constexpr float barNameRight = 1520, barLeft = 1530, barFull = 190, barTop = 130, barRow = 62, barHeight = 26;
constexpr float curveThickness = 3;
// One dash and one gap make a pattern of 18 pixels; a dash phase is a distance along that pattern.
constexpr float dash = 11, gap = 7;

// Times outside the run are held at the plot's edges. Half of wholeRun lands at 90 + 970 / 2 =
// 575.
float timeX(float t) { return plotLeft + (plotRight - plotLeft) * std::clamp(t, 0.0f, wholeRun) / wholeRun; }
// Picture y grows downwards, so a larger share is subtracted from the bottom: 0.5 gives 790 - 350
// = 440. The share is not clamped and must lie in 0 to 1.
float shareY(double share) { return plotBottom - (plotBottom - plotTop) * static_cast<float>(share); }

// A weapon whose colour is (almost) that of an earlier one draws dashed, so
// that the two curves can be told apart.
bool drawsDashed(WeaponKind weapon) {
    const sf::Color c = weaponDef(weapon).colour;
    // Only earlier weapons are compared, so the first of two similar colours stays solid.
    for (std::size_t w = 0; w < static_cast<std::size_t>(weapon); ++w) {
        const sf::Color d = weaponCatalogue[w].colour;
        // The three channel differences are added up: 20 + 20 + 7 = 47 still counts as the same
        // colour, 16 + 16 + 16 = 48 does not.
        if (std::abs(c.r - d.r) + std::abs(c.g - d.g) + std::abs(c.b - d.b) < 48) return true;
    }
    return false;
}

// A line of the given thickness as two triangles, drawn in dashes when a
// dash phase is given (carried on from segment to segment).
void addLine(sf::VertexArray& out, sf::Vector2f a, sf::Vector2f b, float thickness, sf::Color colour,
             float* dashPhase = nullptr) {
    const sf::Vector2f along = b - a;
    const float length = along.length();
    // Two runs that died at the same time give a step of no length; without this return the
    // division below would be by zero.
    if (length <= 0) return;
    const sf::Vector2f unit = along / length;
    // The normal to the line, half the thickness long, so the line's middle runs through a and b.
    const sf::Vector2f side = sf::Vector2f(-unit.y, unit.x) * (thickness / 2);
    const auto piece = [&](float from, float to) {
        // Square ends, so that the corners of a step curve close.
        const sf::Vector2f p = a + unit * (from - thickness / 2), q = a + unit * (to + thickness / 2);
        for (sf::Vector2f v : {p - side, p + side, q + side, p - side, q + side, q - side})
            out.append(sf::Vertex{v, colour});
    };
    if (!dashPhase) return piece(0, length);
    for (float at = 0; at < length;) {
        // Walks the segment in steps that end at the next change between dash and gap. A 30 pixel
        // segment from phase 0 gives dash 11, gap 7, dash 11 and 1 of the next gap; the phase is
        // left at 30, so the next segment begins 12 into the pattern with 6 of the gap to go.
        const float inPattern = std::fmod(*dashPhase, dash + gap);
        const float step = std::min(length - at, inPattern < dash ? dash - inPattern : dash + gap - inPattern);
        if (inPattern < dash) piece(at, at + step);
        at += step;
        *dashPhase += step;
    }
}

void addRect(sf::VertexArray& out, sf::FloatRect r, sf::Color colour) {
    const sf::Vector2f a = r.position, b = r.position + r.size;
    for (sf::Vector2f v : {a, sf::Vector2f{b.x, a.y}, b, a, b, sf::Vector2f{a.x, b.y}}) out.append(sf::Vertex{v, colour});
}

sf::Text label(const sf::Font& font, const std::string& text, unsigned size, sf::Color colour, sf::Vector2f at,
               float alignX = 0) {
    sf::Text t(font, text, size);
    t.setFillColor(colour);
    // The bounds may start off zero, so their position enters the origin too. Vertically the font
    // size is used instead of the bounds, which keeps names with and without descenders on one
    // line.
    const sf::FloatRect bounds = t.getLocalBounds();
    // alignX: 0 left, 0.5 centred, 1 right; vertically centred on `at`.
    t.setOrigin({std::round(bounds.position.x + bounds.size.x * alignX),
                 std::round(static_cast<float>(size) * 0.5f + static_cast<float>(size) * 0.12f)});
    // Whole pixels keep the glyphs from being blurred.
    t.setPosition({std::round(at.x), std::round(at.y)});
    return t;
}

std::string percentText(double share) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.0f %%", 100 * share);
    return buffer;
}

// The weapons' indices, the highest win rate first (ties in catalogue order).
std::vector<std::size_t> byWinRate(const std::vector<WeaponSummary>& summaries) {
    // Indices are sorted and the summaries stay as they are, so a caller reads them through this
    // order.
    std::vector<std::size_t> order(summaries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return summaries[a].winRate > summaries[b].winRate; });
    return order;
}

void drawAxes(sf::RenderTarget& target, const sf::Font& font) {
    sf::VertexArray lines(sf::PrimitiveType::Triangles);
    for (int share = 0; share <= 100; share += 10) {
        const float y = shareY(share / 100.0);
        addLine(lines, {plotLeft, y}, {plotRight, y}, 1, grid);
        target.draw(label(font, std::to_string(share) + " %", 15, ink, {plotLeft - 10, y}, 1));
    }
    for (int t = 0; t <= static_cast<int>(wholeRun); t += 30) {
        const float x = timeX(static_cast<float>(t));
        // Comparing floats for equality works here because whole seconds this small are exact. A
        // mark is found only if it is a multiple of the 30 s step.
        const bool isMark = std::find(deathMarks.begin(), deathMarks.end(), static_cast<float>(t)) != deathMarks.end();
        addLine(lines, {x, plotTop}, {x, plotBottom}, isMark ? 2 : 1, isMark ? mark : grid);
        target.draw(label(font, std::to_string(t), 15, ink, {x, plotBottom + 16}, 0.5f));
    }
    target.draw(lines);
    target.draw(label(font, "run time (s)", 17, ink, {(plotLeft + plotRight) / 2, plotBottom + 46}, 0.5f));
    // Centred on its origin, which is also the point it turns about, so the title stays in the
    // middle of the axis after the rotation.
    sf::Text yTitle = label(font, "runs still alive", 17, ink, {24, (plotTop + plotBottom) / 2}, 0.5f);
    yTitle.setRotation(sf::degrees(-90));
    target.draw(yTitle);
    target.draw(label(font,
                      "The brighter lines at 90, 180 and 270 s are the report's marks (the boss arrives at 270 s). "
                      "A weapon whose colour is that of an earlier one is drawn dashed.",
                      15, mark, {plotLeft, plotBottom + 84}));
}

void drawCurves(sf::RenderTarget& target, const sf::Font& font, const std::vector<WeaponSummary>& summaries) {
    sf::VertexArray curves(sf::PrimitiveType::Triangles);
    // Drawn last to first, so that the first weapons lie on top.
    for (auto s = summaries.rbegin(); s != summaries.rend(); ++s) {
        const sf::Color colour = weaponDef(s->weapon).colour;
        // One phase for the whole curve: the dashes run on round the corners instead of starting
        // anew at each step.
        float phase = 0;
        float* dashed = drawsDashed(s->weapon) ? &phase : nullptr;
        sf::Vector2f at{timeX(0), shareY(1)};
        // The times ascend and a won run is stored as wholeRun, so the loop ends at the first win.
        // Times 60, 60, 200 and one win step down to 0.5, add nothing for the second 60, then step
        // to 0.25.
        for (std::size_t i = 0; i < s->survival.size() && s->survival[i] < wholeRun; ++i) {
            const float t = s->survival[i];
            const sf::Vector2f corner{timeX(t), at.y};
            addLine(curves, at, corner, curveThickness, colour, dashed);
            at = {corner.x, shareY(aliveAfter(*s, t))};
            addLine(curves, corner, at, curveThickness, colour, dashed);
        }
        // From the last death the curve runs level to the right edge.
        addLine(curves, at, {timeX(wholeRun), at.y}, curveThickness, colour, dashed);
    }
    target.draw(curves);

    // The names at the curves' ends, pushed apart where the ends lie close.
    const std::vector<std::size_t> order = byWinRate(summaries);
    std::vector<float> ys(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        ys[i] = shareY(summaries[order[i]].winRate);
        // Downwards pass: three weapons at 50 % all want y 440 and get 440, 459 and 478.
        if (i > 0) ys[i] = std::max(ys[i], ys[i - 1] + labelSpacing);
    }
    // If the list ran out of the plot at the bottom, push it back up.
    for (std::size_t i = order.size(); i-- > 0;) {
        // The last name may reach 798, the one before it 779, and so on up. Ten weapons without a
        // win reach 961 in the first pass and end up between 627 and 798, still 19 apart.
        const float lowest = plotBottom + 8 - labelSpacing * static_cast<float>(order.size() - 1 - i);
        ys[i] = std::min(ys[i], lowest);
    }
    sf::VertexArray leaders(sf::PrimitiveType::Triangles);
    std::vector<sf::Text> names;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const WeaponSummary& s = summaries[order[i]];
        const sf::Color colour = weaponDef(s.weapon).colour;
        float phase = 0;
        // The leader starts at the true win rate and ends at the shifted name, so a moved name can
        // still be traced to its curve.
        addLine(leaders, {plotRight + 2, shareY(s.winRate)}, {curveLabelX - 4, ys[i]}, 1.5f, colour,
                drawsDashed(s.weapon) ? &phase : nullptr);
        names.push_back(label(font, weaponDef(s.weapon).name, 15, colour, {curveLabelX, ys[i]}));
    }
    target.draw(leaders);
    for (const sf::Text& name : names) target.draw(name);
}

void drawWinBars(sf::RenderTarget& target, const sf::Font& font, const std::vector<WeaponSummary>& summaries) {
    const std::string heading = "win rate (alive at " + std::to_string(static_cast<int>(wholeRun)) + " s)";
    target.draw(label(font, heading, 19, ink, {barLeft + barFull / 2 - 80, plotTop}, 0.5f));
    const std::vector<std::size_t> order = byWinRate(summaries);
    sf::VertexArray shapes(sf::PrimitiveType::Triangles);
    std::vector<sf::Text> texts;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const WeaponSummary& s = summaries[order[i]];
        const sf::Color colour = weaponDef(s.weapon).colour;
        // The middle of the row's bar; the name and the sample line are placed from it.
        const float y = barTop + barRow * static_cast<float>(i);
        // The bar's frame is the whole 100 %, its fill the win rate.
        addRect(shapes, {{barLeft, y - barHeight / 2}, {barFull, barHeight}}, grid);
        addRect(shapes, {{barLeft, y - barHeight / 2}, {barFull * static_cast<float>(s.winRate), barHeight}}, colour);
        // Under the name, a piece of the weapon's curve.
        float phase = 0;
        addLine(shapes, {barNameRight - 60, y + 17}, {barNameRight, y + 17}, curveThickness, colour,
                drawsDashed(s.weapon) ? &phase : nullptr);
        texts.push_back(label(font, weaponDef(s.weapon).name, 16, colour, {barNameRight, y - 3}, 1));
        texts.push_back(label(font, percentText(s.winRate), 16, ink, {barLeft + barFull + 8, y}));
    }
    target.draw(shapes);
    for (const sf::Text& text : texts) target.draw(text);
}

}  // namespace

bool drawBalanceChart(const std::vector<WeaponSummary>& summaries, const ReportHeading& heading,
                      const std::filesystem::path& png) {
    sf::Font font;
    if (!font.openFromFile(fontPath)) return false;
    sf::RenderTexture canvas;
    if (!canvas.resize({chartWidth, chartHeight})) return false;
    canvas.clear(background);

    char title[160];
    // The last seed is included: first seed 1 with 100 runs reads 1 to 100.
    std::snprintf(title, sizeof title, "Bralt survival: the ten starting weapons, %d runs each (seeds %u to %u), one plan for all",
                  heading.seeds, heading.firstSeed, heading.firstSeed + static_cast<unsigned>(heading.seeds) - 1);
    canvas.draw(label(font, title, 24, ink, {plotLeft, 40}));
    drawAxes(canvas, font);
    drawCurves(canvas, font, summaries);
    drawWinBars(canvas, font, summaries);
    // The texture holds the finished drawing only after this call, so it must come before the copy
    // below.
    canvas.display();
    return canvas.getTexture().copyToImage().saveToFile(png);
}
