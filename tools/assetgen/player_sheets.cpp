// The student's ten animation sheets: poses per frame on the shared figure.
#include <cmath>
#include <numbers>

#include "figure.h"
#include "output.h"
#include "palette.h"
#include "sprites.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// 64 + 15 = 79. The menu picture passes the same 79 as the student's feet row, so the two must
// change together.
constexpr float groundRow = 79;  // the sprite's centre (64) plus half the 30-pixel hitbox

// The ramps are copied from the palette during start-up; its inline constants are defined earlier
// in this translation unit and so are initialised first.
const FigureLook student{
    .thigh = 13, .shin = 12.5f, .torso = 16, .neck = 2, .headRadius = 8,
    .upperArm = 9, .forearm = 8.5f,
    .legWidth = 6.5f, .armWidth = 5, .torsoWidth = 13,
    .skin = palette::skin, .hair = palette::hair, .top = palette::hoodie, .trousers = palette::jeans,
    .shoes = palette::sneaker,
    .cap = false, .backpack = true, .vest = false, .extra = palette::backpack,
};

// What one frame shows: the pose plus a flash of colour and a puff of dust at the feet.
struct FrameArt {
    Pose pose;
    sf::Color tintColour = sf::Color::Transparent;
    float tintAmount = 0;
    float dust = 0;     // 0 none, 1 a full cloud on the ground
    float dustAt = 14;  // where the cloud starts, pixels before the hip
};

const sf::Color hurtRed{236, 40, 44};

// Eases in and out with zero slope at both ends, so blends start and stop gently. It expects t in
// 0..1: 1/3 gives about 0.26, 1/2 gives 0.5.
float smooth(float t) { return t * t * (3 - 2 * t); }

Pose standing() {
    Pose p;
    p.lean = 0.04f;
    p.thigh = {-0.06f, 0.08f};
    p.knee = {0.12f, 0.1f};
    p.arm = {-0.12f, 0.1f};
    p.elbow = {0.25f, 0.3f};
    return p;
}

Pose flinch() {
    Pose p;
    p.lean = -0.3f;
    p.head = -0.35f;
    p.thigh = {-0.25f, 0.3f};
    p.knee = {0.4f, 0.5f};
    p.arm = {1.3f, 1.7f};
    p.elbow = {1.4f, 1.3f};
    return p;
}

// Divides by the frame count, not by one less, so the last frame stops a step short of a full turn
// and the loop doesn't show its first pose twice. With 10 frames each step is 36 degrees.
float cyclePhase(int n, int frames) { return 2 * pi * static_cast<float>(n) / static_cast<float>(frames); }

FrameArt idle(int n) {
    const float s = std::sin(cyclePhase(n, 10));
    Pose p = standing();
    p.lean += 0.025f * s;
    p.head = -0.04f * s;
    // Using 1 + s keeps the added bend between 0 and 0.18, so the knees never get straighter than
    // in the standing pose.
    p.knee[0] += 0.09f * (1 + s);
    p.knee[1] += 0.09f * (1 + s);
    p.arm[0] -= 0.05f * s;
    p.arm[1] += 0.05f * s;
    p.elbow[1] += 0.1f * s;
    return {p};
}

FrameArt walk(int n) { return {stride(cyclePhase(n, 10), 0.5f, 0.85f, 0.5f, 0.3f, 0.08f)}; }

FrameArt run(int n) {
    const float phase = cyclePhase(n, 10);
    Pose p = stride(phase, 0.85f, 1.5f, 0.95f, 1.45f, 0.3f);
    // The squared sine rises twice per cycle, once for each step: no lift at frames 0 and 5, about
    // 1.8 at frames 2 and 3.
    p.lift = 2.0f * std::pow(std::abs(std::sin(phase)), 2.0f);
    return {p};
}

FrameArt jump(int n) {
    Pose launch;
    launch.hip = {64, 52};
    launch.grounded = false;
    launch.lean = 0.1f;
    launch.thigh = {-0.35f, 0.1f};
    launch.knee = {0.3f, 0.2f};
    launch.arm = {-0.9f, 1.9f};
    launch.elbow = {0.3f, 0.5f};
    Pose tuck = launch;
    tuck.hip = {64, 50};
    tuck.lean = 0.18f;
    tuck.thigh = {0.5f, 1.25f};
    tuck.knee = {1.2f, 1.75f};
    tuck.arm = {-1.4f, 2.2f};
    // Frames 0 to 3 move from launch to tuck; the min holds the tuck on later frames instead of
    // overshooting it.
    Pose p = blend(launch, tuck, smooth(std::min(1.0f, static_cast<float>(n) / 3)));
    // The arm swing starts from zero at frame 3, where the tuck is reached, so it joins without a
    // jerk; frames 4 and 5 give about 0.87 and -0.87.
    const float wave = n >= 3 ? std::sin(cyclePhase(n - 3, 3)) : 0.0f;
    p.arm[0] += 0.12f * wave;
    p.arm[1] -= 0.12f * wave;
    return {p};
}

FrameArt fall(int n) {
    const float phase = cyclePhase(n, 4);
    // At four frames s runs 0, 1, 0, -1 while c runs 1, 0, -1, 0, so the arms flail a quarter
    // cycle apart rather than in unison.
    const float s = std::sin(phase), c = std::cos(phase);
    Pose p;
    p.hip = {64, 53};
    p.grounded = false;
    p.lean = -0.08f;
    p.head = -0.15f;
    p.thigh = {-0.15f + 0.12f * s, 0.35f - 0.12f * s};
    p.knee = {0.5f, 0.75f};
    p.arm = {2.4f + 0.3f * s, -2.1f - 0.3f * c};
    p.elbow = {0.5f + 0.3f * c, -0.4f + 0.3f * s};
    return {p};
}

FrameArt hurt(int n) {
    // Indexed directly by the frame, so this sheet can have at most six frames.
    constexpr float redness[6] = {0.6f, 0.6f, 0.45f, 0.25f, 0.1f, 0};
    // The flinch is held for frames 0 to 2, then frames 3, 4 and 5 blend by 1/3, 2/3 and 1 before
    // easing, ending exactly in the standing pose.
    FrameArt art{n < 3 ? flinch() : blend(flinch(), standing(), smooth(static_cast<float>(n - 2) / 3))};
    art.tintColour = n == 0 ? palette::white : hurtRed;
    art.tintAmount = redness[n];
    return art;
}

// The collapse: recoil, stagger, knees buckle, sit, fall back, lie still.
FrameArt death(int n) {
    struct Key {
        int frame;
        Pose pose;
    };
    auto pose = [](float lean, float head, std::array<float, 2> thigh, std::array<float, 2> knee,
                   std::array<float, 2> arm, std::array<float, 2> elbow, bool shut) {
        Pose p;
        p.lean = lean, p.head = head, p.thigh = thigh, p.knee = knee, p.arm = arm, p.elbow = elbow;
        p.eyesShut = shut;
        return p;
    };
    // Frames must start at 0 and strictly increase: the search below relies on the order, and two
    // equal frames would make the blend divide by zero.
    const std::array<Key, 7> keys{{
        {0, flinch()},
        {3, pose(-0.45f, -0.4f, {-0.3f, 0.35f}, {0.2f, 0.4f}, {1.6f, 2.0f}, {0.8f, 0.7f}, false)},
        {7, pose(0.25f, 0.45f, {0.9f, 1.1f}, {1.6f, 1.8f}, {0.1f, 0.3f}, {0.3f, 0.3f}, true)},
        {10, pose(-0.2f, 0.2f, {1.5f, 1.5f}, {1.45f, 1.55f}, {-0.4f, -0.2f}, {0.2f, 0.3f}, true)},
        {14, pose(-1.1f, -0.2f, {1.5f, 1.4f}, {0.9f, 1.2f}, {-1.6f, -1.3f}, {0.3f, 0.4f}, true)},
        {17, pose(-1.57f, 0.0f, {1.57f, 1.45f}, {0.2f, 0.6f}, {-2.3f, 1.0f}, {0.3f, 0.4f}, true)},
        {19, pose(-1.57f, 0.05f, {1.57f, 1.52f}, {0.05f, 0.25f}, {-2.5f, 1.4f}, {0.2f, 0.2f}, true)},
    }};
    // Finds the last key at or before n. For n = 5 that is the key at frame 3, and t = (5 - 3) /
    // (7 - 3) = 0.5; from frame 19 on there is no next key and the final pose is held.
    std::size_t k = 0;
    while (k + 1 < keys.size() && keys[k + 1].frame <= n) ++k;
    FrameArt art{keys[k].pose};
    if (k + 1 < keys.size()) {
        const float t = static_cast<float>(n - keys[k].frame) / static_cast<float>(keys[k + 1].frame - keys[k].frame);
        art.pose = blend(keys[k].pose, keys[k + 1].pose, smooth(t));
    }
    art.tintColour = hurtRed;
    // Fades 0.6, 0.45, 0.3, 0.15 and reaches zero at frame 4; the max stops it going negative
    // afterwards.
    art.tintAmount = std::max(0.0f, 0.6f - 0.15f * static_cast<float>(n));
    // The cloud appears at full strength on frame 15 and thins by 0.2 a frame, to 0.2 on frame 19.
    art.dust = n >= 15 && n <= 19 ? 1.0f - static_cast<float>(n - 15) / 5 : 0.0f;
    art.dustAt = -26;
    return art;
}

FrameArt runToIdle(int n) {
    Pose skid;
    skid.lean = -0.3f;
    skid.head = -0.1f;
    skid.thigh = {-0.25f, 0.85f};
    skid.knee = {0.9f, 0.1f};
    skid.arm = {-0.7f, 1.2f};
    skid.elbow = {0.5f, 0.6f};
    // Frames 0 and 1 both hold the skid and frame 6 reaches standing. Without the max, frame 0
    // would pass -0.2, which smooth turns into about 0.14, already partly upright.
    FrameArt art{blend(skid, standing(), smooth(std::max(0.0f, static_cast<float>(n - 1) / 5)))};
    art.dust = n < 4 ? 1.0f - static_cast<float>(n) / 4 : 0.0f;
    return art;
}

// Turning from facing right to facing left: the side view swings through a three-quarter view.
FrameArt turn(int n, const Pose& base) {
    // Covers exactly four frames and skips 0, so no frame shows the figure edge-on. Only the
    // facing changes; the limbs stay frozen in the base pose.
    constexpr float facing[4] = {1, 0.45f, -0.45f, -1};
    Pose p = base;
    p.facing = facing[n];
    return {p};
}

// Uses the same stride values as walk at phase 0, so the turn matches that sheet's first frame;
// change both together.
FrameArt turnWalk(int n) { return turn(n, stride(0, 0.5f, 0.85f, 0.5f, 0.3f, 0.08f)); }
FrameArt turnRun(int n) {
    Pose p = stride(pi * 0.5f, 0.5f, 1.0f, 0.6f, 1.4f, 0.22f);
    return turn(n, p);
}

using FrameMaker = FrameArt (*)(int);

// In the order of playerSheetFiles.
constexpr std::array<FrameMaker, playerSheetCount> frameMakers{
    idle, walk, run, jump, fall, hurt, death, runToIdle, turnWalk, turnRun,
};

void drawDust(Canvas& c, const FrameArt& art) {
    const float amount = art.dust;
    if (amount <= 0) return;
    const sf::Color dust{206, 192, 168};
    // As the amount falls the puffs drift, rise and grow: at 0.25 the spread is 0.75, which moves
    // them 6 pixels along and 2.25 up.
    const float spread = 1.0f - amount;
    for (int k = 0; k < 4; ++k) {
        const float kx = static_cast<float>(k);
        // Multiplying by facing mirrors the cloud with the figure, and k % 2 raises every second
        // puff by 2 pixels so the row looks uneven.
        const sf::Vector2f at{64 + art.pose.facing * (art.dustAt + kx * 5 + spread * 8), groundRow - 2.5f - static_cast<float>(k % 2) * 2 - spread * 3};
        fillEllipse(c, at, sf::Vector2f(2.5f, 2.f) * (1 + spread + kx * 0.2f), withAlpha(dust, 0.8f * amount));
    }
}

}  // namespace

// Draws one frame from scratch, so the menu picture can use it too. The frame number isn't checked
// here and must lie within the chosen sheet.
Canvas playerFrame(PlayerSheet sheet, int n) {
    const FrameArt art = frameMakers[index(sheet)](n);
    Canvas frame = makeCanvas(playerFrameSize, playerFrameSize);
    drawFigure(frame, student, art.pose, groundRow);
    if (art.tintAmount > 0) tint(frame, art.tintColour, art.tintAmount);
    // Drawn after the tint so that the hurt colour doesn't stain the dust.
    drawDust(frame, art);
    return frame;
}

void writePlayerSheets(const std::filesystem::path& outDir) {
    for (std::size_t s = 0; s < playerSheetCount; ++s) {
        // The index s selects the file entry here and, cast to PlayerSheet, the frame maker, so
        // the table, the enum and frameMakers must share one order.
        const PlayerSheetFile& file = playerSheetFiles[s];
        const Canvas sheet = makeSheet(playerFrameSize, playerFrameSize, file.frames, [&](Canvas& frame, int n) {
            frame = playerFrame(static_cast<PlayerSheet>(s), n);
        });
        savePng(sheet, outputFile(outDir, file.path));
    }
}
