// A side-view humanoid drawn from a pose of joint angles: the student and the
// security guard share it. Angles are radians measured from straight down,
// positive towards the way the figure faces (right on the canvas).
#pragma once

#include <array>

#include "canvas.h"

struct FigureLook {
    float thigh, shin, torso, neck, headRadius;  // lengths in pixels
    float upperArm, forearm;
    float legWidth, armWidth, torsoWidth;
    Ramp skin, hair, top, trousers, shoes;
    bool cap;          // a peaked cap instead of loose hair
    bool backpack;     // a backpack on the back
    bool vest;         // a high-visibility vest with a radio over the top
    Ramp extra;        // the backpack's or the vest's colour
};

struct Pose {
    sf::Vector2f hip{64, 55};     // hip joint before grounding
    float lean = 0;               // torso tilt from upright, + forwards
    float head = 0;               // head tilt on top of the lean
    std::array<float, 2> thigh{};  // [0] far limb, [1] near limb
    std::array<float, 2> knee{};   // knee bend, the shin folding backwards
    std::array<float, 2> arm{};
    std::array<float, 2> elbow{};  // elbow bend, the forearm folding forwards
    float facing = 1;             // horizontal scale: 1 faces right, -1 left, between: turning
    bool grounded = true;         // shift down or up so the lowest pixel rests on the ground line
    float lift = 0;               // pixels above the ground line when grounded
    bool eyesShut = false;
};

// Pose a + (b - a) * t, field by field (flags from a).
Pose blend(const Pose& a, const Pose& b, float t);

// One moment of a walking or running stride at phase (radians): thighs swing by thighSwing, the
// swinging leg's knee lifts by kneeLift, the arms swing against the legs, the torso leans forwards.
Pose stride(float phase, float thighSwing, float kneeLift, float armSwing, float elbow, float lean);

// Draws the figure on the frame; with pose.grounded its lowest pixel row ends just above groundY.
void drawFigure(Canvas& frame, const FigureLook& look, const Pose& pose, float groundY);
