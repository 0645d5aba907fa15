/*
 * Draws a jointed, side-on figure from a look (sizes and colours) and a pose (angles in radians),
 * and makes the poses for it. A pose comes from a walk cycle or from mixing two others, and its
 * angles become joint positions in canvas pixels. Limbs, torso and head are then painted from
 * those joints, back to front. The hip is the root of everything: the other points hang off it,
 * and facing mirrors or narrows them about its vertical line. A grounded figure is painted on a
 * canvas of its own first, so that its lowest row can be measured and set on the ground.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "palette.h"

namespace {

// Limb angles start from straight down, since y grows downwards: 0 gives {0, length}, and a
// positive angle swings the limb towards +x, which is forwards before facing is applied.
sf::Vector2f along(float angle, float length) { return {std::sin(angle) * length, std::cos(angle) * length}; }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Joint positions of one posed figure, already mirrored or squeezed by the facing.
struct Joints {
    sf::Vector2f hip, shoulder, neck, headCentre;
    // Index 0 is the far limb and index 1 the near one. Mirroring changes only x, so this holds
    // whichever way the figure faces.
    std::array<sf::Vector2f, 2> knee, ankle, toe, elbow, wrist;
};

// Works out the figure as if it faced right, then applies facing at the end, so the angles mean
// the same in both directions.
Joints solve(const FigureLook& look, const Pose& pose) {
    Joints j{};
    const sf::Vector2f up{std::sin(pose.lean), -std::cos(pose.lean)};
    j.hip = pose.hip;
    j.shoulder = j.hip + up * look.torso;
    const float headAngle = pose.lean + pose.head;
    const sf::Vector2f headUp{std::sin(headAngle), -std::cos(headAngle)};
    j.neck = j.shoulder + up * look.neck;
    j.headCentre = j.neck + headUp * look.headRadius;
    for (int i = 0; i < 2; ++i) {
        j.knee[i] = j.hip + along(pose.thigh[i], look.thigh);
        // The knee angle is subtracted, so a positive knee folds the shin backwards: thigh 0.3
        // with knee 0.5 puts the shin at -0.2, the ankle behind the knee. Elbows are added instead
        // and fold forwards.
        const float shin = pose.thigh[i] - pose.knee[i];
        j.ankle[i] = j.knee[i] + along(shin, look.shin);
        // The foot stands at a right angle to the shin: a vertical shin (0) gives the direction
        // {1, 0}, toes forwards.
        j.toe[i] = j.ankle[i] + sf::Vector2f(std::cos(shin), -std::sin(shin)) * (look.legWidth * 0.9f);
        const sf::Vector2f armRoot = j.shoulder + along(pose.arm[i], 1.5f);
        j.elbow[i] = armRoot + along(pose.arm[i], look.upperArm);
        j.wrist[i] = j.elbow[i] + along(pose.arm[i] + pose.elbow[i], look.forearm);
    }
    // Facing: mirror or squeeze every point about the hip's vertical line.
    auto face = [&](sf::Vector2f& p) { p.x = pose.hip.x + (p.x - pose.hip.x) * pose.facing; };
    // The hip is left out because it lies on the axis. With the hip at x 63, a shoulder at 66 goes
    // to 60 for facing -1, to 64.5 for 0.5 and to 63 for 0.
    face(j.shoulder), face(j.neck), face(j.headCentre);
    for (int i = 0; i < 2; ++i) face(j.knee[i]), face(j.ankle[i]), face(j.toe[i]), face(j.elbow[i]), face(j.wrist[i]);
    return j;
}

Ramp darker(const Ramp& r) { return {scaled(r.dark, 0.8f), scaled(r.base, 0.78f), scaled(r.light, 0.8f)}; }

// The sleeve covers both arm segments; only the hand takes the skin ramp.
void drawArm(Canvas& c, const FigureLook& look, const Joints& j, int i, bool far) {
    const Ramp top = far ? darker(look.top) : look.top;
    const Ramp skin = far ? darker(look.skin) : look.skin;
    shadedCapsule(c, j.shoulder, j.elbow[i], look.armWidth, top, palette::outline);
    shadedCapsule(c, j.elbow[i], j.wrist[i], look.armWidth - 0.5f, top, palette::outline);
    // Dividing by the forearm length makes the step 1.2 pixels past the wrist when side-on, and
    // less when the arm is squeezed. The forearm must not be zero.
    const sf::Vector2f hand = j.wrist[i] + (j.wrist[i] - j.elbow[i]) * (1.2f / look.forearm);
    shadedEllipse(c, hand, {look.armWidth * 0.45f, look.armWidth * 0.45f}, skin, palette::outline);
}

void drawLeg(Canvas& c, const FigureLook& look, const Joints& j, int i, bool far) {
    const Ramp trousers = far ? darker(look.trousers) : look.trousers;
    const Ramp shoes = far ? darker(look.shoes) : look.shoes;
    shadedCapsule(c, j.hip, j.knee[i], look.legWidth, trousers, palette::outline);
    shadedCapsule(c, j.knee[i], j.ankle[i], look.legWidth - 0.6f, trousers, palette::outline);
    // The heel lies behind the ankle by a quarter of the ankle-to-toe distance, so the shoe,
    // painted last, also covers the trouser end.
    const sf::Vector2f heel = j.ankle[i] + (j.ankle[i] - j.toe[i]) * 0.25f;
    shadedCapsule(c, heel, j.toe[i], look.legWidth * 0.62f, shoes, palette::outline);
}

// Maps torso coordinates to the canvas: u along the spine (0 hip, 1 shoulder), v sideways (+ forwards).
struct TorsoFrame {
    // The spine keeps its full length, so u is a fraction of the torso. The side vector is at most
    // one pixel long, so v is in pixels.
    sf::Vector2f hip, spine, side;
    sf::Vector2f at(float u, float v) const { return hip + spine * u + side * v; }
};

// The side vector is the spine turned a quarter, which points right for an upright torso whichever
// way the figure faces; the sign of facing turns it forwards again. The floor of 0.35 keeps the
// torso from shrinking to a line in mid-turn. The spine must have some length, as a zero vector
// cannot be normalized.
TorsoFrame torsoFrame(const Joints& j, float facing) {
    const sf::Vector2f spine = j.shoulder - j.hip;
    const sf::Vector2f side = sf::Vector2f(-spine.y, spine.x).normalized() * (facing >= 0 ? 1.f : -1.f) *
                              std::max(0.35f, std::abs(facing));
    return {j.hip, spine, side};
}

// The corners go round the edge in order; swapping two of them would make the polygon cross
// itself.
void fillQuad(Canvas& c, const TorsoFrame& t, float u0, float u1, float v0, float v1, sf::Color colour) {
    const std::array<sf::Vector2f, 4> quad{t.at(u0, v0), t.at(u1, v0), t.at(u1, v1), t.at(u0, v1)};
    fillPolygon(c, quad, colour);
}

void drawTorso(Canvas& c, const FigureLook& look, const Joints& j, const Pose& pose) {
    const TorsoFrame t = torsoFrame(j, pose.facing);
    const float h = look.torsoWidth / 2;
    if (look.backpack) {
        const float back = -h - 4.5f;
        // Backwards is negative v. The bag's inner edge reaches one pixel inside the back, so the
        // body painted over it leaves no gap.
        const std::array<sf::Vector2f, 6> bag{t.at(0.15f, -h + 1), t.at(0.15f, back + 1), t.at(0.3f, back),
                                              t.at(0.85f, back + 0.5f), t.at(0.98f, back + 2), t.at(0.98f, -h + 1)};
        shadedPolygon(c, bag, look.extra, palette::outline);
        fillQuad(c, t, 0.35f, 0.6f, back + 0.8f, back + 2.2f, look.extra.light);  // side pocket
    }
    const std::array<sf::Vector2f, 8> body{
        t.at(-0.14f, -h), t.at(-0.14f, h * 1.05f), t.at(0.78f, h), t.at(0.95f, h * 0.7f),
        t.at(1.06f, h * 0.1f), t.at(1.04f, -h * 0.5f), t.at(0.92f, -h), t.at(0.45f, -h * 1.05f),
    };
    outlined(c, palette::outline, [&](Canvas& layer) {
        shadedPolygon(layer, body, look.top, look.top.dark);
        if (look.vest) {
            fillQuad(layer, t, 0.0f, 0.92f, -h * 0.85f, h * 0.85f, look.extra.base);
            fillQuad(layer, t, 0.0f, 0.92f, -h * 0.85f, -h * 0.55f, look.extra.dark);
            fillQuad(layer, t, 0.36f, 0.46f, -h * 0.85f, h * 0.85f, palette::steel.light);  // reflective band
            fillQuad(layer, t, 0.55f, 0.62f, -h * 0.85f, h * 0.85f, palette::steel.light);
            fillQuad(layer, t, -0.12f, 0.01f, -h, h * 1.05f, palette::outline);  // belt
            fillQuad(layer, t, -0.1f, -0.01f, h * 0.2f, h * 0.6f, palette::steel.base);
            fillQuad(layer, t, 0.66f, 0.86f, h * 0.3f, h * 0.62f, palette::outline);  // radio and its aerial
            fillQuad(layer, t, 0.86f, 1.02f, h * 0.5f, h * 0.58f, palette::outline);
        } else {
            // Front pocket, hem band and the hood lying on the back.
            fillQuad(layer, t, 0.08f, 0.32f, h * 0.05f, h * 0.85f, look.top.dark);
            // Slightly smaller than the dark quad beneath, which stays visible as a rim.
            fillQuad(layer, t, 0.1f, 0.3f, h * 0.15f, h * 0.75f, look.top.base);
            fillQuad(layer, t, -0.14f, -0.04f, -h, h * 1.05f, look.top.dark);
            const std::array<sf::Vector2f, 4> hood{t.at(1.04f, -h * 0.1f), t.at(1.0f, -h * 0.9f),
                                                   t.at(0.75f, -h * 1.0f), t.at(0.8f, -h * 0.3f)};
            fillPolygon(layer, hood, look.top.dark);
        }
    });
}

void drawHead(Canvas& c, const FigureLook& look, const Joints& j, const Pose& pose) {
    const float r = look.headRadius;
    // Features whose x is multiplied by this slide to the middle of the face as the figure turns:
    // the nose sits 0.95 radii forwards at facing 1 and 0.38 at 0.4.
    const float sideOn = std::abs(pose.facing);
    const float dir = pose.facing >= 0 ? 1.f : -1.f;
    const sf::Vector2f hc = j.headCentre;
    // Head units, x forwards and y down, turned with the head (lying down the face looks up).
    const float a = pose.lean + pose.head;
    const sf::Vector2f forward{dir * std::cos(a), std::sin(a)};
    const sf::Vector2f down{-dir * std::sin(a), std::cos(a)};
    // Only the centres turn with the head; the ellipse radii passed below stay aligned to the
    // canvas.
    auto at = [&](float x, float y) { return hc + forward * (x * r) + down * (y * r); };
    shadedCapsule(c, j.shoulder, j.neck, look.armWidth, look.skin, palette::outline);
    outlined(c, palette::outline, [&](Canvas& layer) {
        // Skull, jaw and nose.
        fillEllipse(layer, hc, {r * (0.9f + 0.1f * sideOn), r}, look.skin.base);
        fillEllipse(layer, at(0.25f * sideOn, 0.35f), {r * 0.75f, r * 0.62f}, look.skin.base);
        fillEllipse(layer, at(0.95f * sideOn, 0.05f), {1.3f, 1.3f}, look.skin.base);
        // The skin ellipse painted next lies higher and further forwards, so only a dark crescent
        // remains under the back of the jaw.
        fillEllipse(layer, at(-0.3f, 0.55f), {r * 0.55f, r * 0.4f}, look.skin.dark);
        fillEllipse(layer, at(-0.2f, 0.35f), {r * 0.6f, r * 0.45f}, look.skin.base);
        // With a cap, look.hair is the colour of the cap, so the hair below it comes from the
        // palette instead.
        if (look.cap) {
            // The crown: the upper half of an ellipse above the brow line.
            std::vector<sf::Vector2f> crown;
            // Steps from 0 to 3.0, just short of pi, which gives 16 points from the front of the
            // brow over the top to the back; the band painted next covers the lower edge.
            for (float t = 0; t <= 3.15f; t += 0.2f)
                crown.push_back(at(-0.08f + 1.02f * std::cos(t), -0.25f - 0.78f * std::sin(t)));
            fillPolygon(layer, crown, look.hair.base);
            fillCapsule(layer, at(-0.95f, -0.3f), at(0.95f * sideOn, -0.3f), r * 0.18f, look.hair.dark);
            // The peak's length is not scaled by the turn: it juts 0.75 radii forwards at any
            // facing.
            fillCapsule(layer, at(0.45f * sideOn, -0.3f), at(0.45f * sideOn + 0.75f, -0.22f), 2.2f, look.hair.dark);
            fillEllipse(layer, at(0.2f * sideOn, -0.68f), {1.5f, 1.2f}, palette::hiVis.base);  // badge
            fillEllipse(layer, at(-0.75f, 0.0f), {r * 0.3f, r * 0.28f}, palette::hair.dark);    // hair under the cap
        } else {
            // Hair: over the back and the top, a fringe, a few tufts sticking up.
            fillEllipse(layer, at(-0.35f, -0.32f), {r * 0.82f, r * 0.72f}, look.hair.base);
            fillEllipse(layer, at(0.2f * sideOn, -0.7f), {r * 0.7f, r * 0.36f}, look.hair.base);
            fillEllipse(layer, at(0.62f * sideOn, -0.5f), {r * 0.3f, r * 0.22f}, look.hair.base);
            fillEllipse(layer, at(-0.8f, 0.1f), {r * 0.3f, r * 0.5f}, look.hair.dark);
            fillEllipse(layer, at(-0.3f, -0.72f), {r * 0.45f, r * 0.2f}, look.hair.light);
            // Each tuft leans backwards, and its tip is a little lower than the one before: -1.22,
            // -1.16, then -1.10 radii.
            for (float k = 0; k < 3; ++k)
                fillCapsule(layer, at(-0.1f - k * 0.3f, -0.8f), at(-0.3f - k * 0.38f, -1.22f + k * 0.06f), 1.7f,
                            look.hair.base);
        }
        // Ear.
        fillEllipse(layer, at(-0.12f * sideOn, 0.12f), {1.2f, 1.7f}, look.skin.dark);
        // Eyes, brow and mouth on the side the figure faces.
        const sf::Vector2f eye = at(0.55f * sideOn, -0.02f);
        // The offsets are in canvas pixels, so eyes and brows stay level even when the head is
        // tilted. Shut eyes become a flat bar without a brow.
        auto drawEye = [&](sf::Vector2f e) {
            if (pose.eyesShut) {
                fillRect(layer, e.x - 1.f, e.y - 0.2f, e.x + 1.5f, e.y + 0.8f, palette::outline);
            } else {
                fillRect(layer, e.x - 0.5f, e.y - 1.5f, e.x + 0.9f, e.y + 0.9f, palette::outline);
                fillRect(layer, e.x - 1.4f, e.y - 2.9f, e.x + 1.4f, e.y - 2.1f, look.hair.dark);
            }
        };
        drawEye(eye);
        if (sideOn < 0.7f) drawEye(at(-0.25f, -0.02f));  // turning: the other eye shows too
        const sf::Vector2f mouth = at(0.5f * sideOn, 0.5f);
        fillRect(layer, mouth.x - 0.6f, mouth.y, mouth.x + 1.2f, mouth.y + 0.9f, look.skin.dark);
    });
}

void drawPosed(Canvas& c, const FigureLook& look, const Pose& pose) {
    // Back to front: the far limbs (index 0) in shadow, the body, the near limbs (index 1).
    const Joints j = solve(look, pose);
    drawArm(c, look, j, 0, true);
    drawLeg(c, look, j, 0, true);
    drawLeg(c, look, j, 1, false);
    // Comes after both legs because the torso reaches below the hip (u -0.14) and hides where they
    // join. The near arm has to wait until last to cross in front of body and head.
    drawTorso(c, look, j, pose);
    drawHead(c, look, j, pose);
    drawArm(c, look, j, 1, false);
}

}  // namespace

// Gives a at t 0 and b at t 1, without clamping t. Fields not mixed here, such as eyesShut and
// grounded, come from a throughout. Blending facing from 1 to -1 passes through 0, which shows as
// a turn.
Pose blend(const Pose& a, const Pose& b, float t) {
    Pose p = a;
    p.hip = a.hip + (b.hip - a.hip) * t;
    p.lean = lerp(a.lean, b.lean, t);
    p.head = lerp(a.head, b.head, t);
    for (int i = 0; i < 2; ++i) {
        p.thigh[i] = lerp(a.thigh[i], b.thigh[i], t);
        p.knee[i] = lerp(a.knee[i], b.knee[i], t);
        p.arm[i] = lerp(a.arm[i], b.arm[i], t);
        p.elbow[i] = lerp(a.elbow[i], b.elbow[i], t);
    }
    p.facing = lerp(a.facing, b.facing, t);
    p.lift = lerp(a.lift, b.lift, t);
    return p;
}

// One step cycle per 2 pi of phase. The hip is not set here, so the caller places it.
Pose stride(float phase, float thighSwing, float kneeLift, float armSwing, float elbow, float lean) {
    const float s = std::sin(phase), c = std::cos(phase);
    Pose p;
    p.lean = lean;
    // solve adds the lean to the head angle, so the head ends up with half the lean: 0.06 leaves
    // 0.03.
    p.head = -lean * 0.5f;
    p.thigh = {lean * 0.6f - thighSwing * s, lean * 0.6f + thighSwing * s};
    // A knee bends only while its own leg swings forwards. At phase 0 with kneeLift 0.7, leg 1 is
    // moving forwards and bends to 0.82, while leg 0 moves back at 0.12.
    p.knee = {0.12f + kneeLift * std::max(0.0f, -c), 0.12f + kneeLift * std::max(0.0f, c)};
    // Each arm swings against the leg of the same index; the elbow then bends further only while
    // its arm is in front.
    p.arm = {armSwing * s + lean * 0.5f, -armSwing * s + lean * 0.5f};
    p.elbow = {elbow + 0.4f * std::max(0.0f, p.arm[0]), elbow + 0.4f * std::max(0.0f, p.arm[1])};
    return p;
}

// An ungrounded pose is painted exactly where its hip says, and groundY and lift are ignored.
void drawFigure(Canvas& frame, const FigureLook& look, const Pose& pose, float groundY) {
    if (!pose.grounded) {
        drawPosed(frame, look, pose);
        return;
    }
    // Measuring on the frame itself would count whatever is already painted there.
    Canvas figure = makeCanvas(frame.width, frame.height);
    drawPosed(figure, look, pose);
    const int lowest = lowestVisibleRow(figure);
    // groundY is the row just below the feet: with groundY 125, lift 0 and lowest 118 the shift is
    // 6, which puts the feet on row 124. A lift of 5 puts them on 119.
    const int shift = static_cast<int>(std::lround(groundY - pose.lift)) - 1 - lowest;
    // A negative lowest row gives nothing to align, so the shift is dropped.
    blit(frame, figure, 0, lowest < 0 ? 0 : shift);
}
