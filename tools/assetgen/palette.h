// The shared palette, so that every picture of the game belongs to one set.
#pragma once

#include "canvas.h"

namespace palette {

// Being inline, each constant has one definition shared by the files that include it, so a colour
// edited here changes wherever it is used.
inline const sf::Color outline{26, 18, 34};
inline const sf::Color white{246, 244, 236};

// Each ramp runs from its darkest shade to its lightest, and no channel falls on the way: the red
// of skin goes 196, 238, 252. Drawing code picks the shades by role, so keep that order when
// changing numbers.
inline const Ramp skin{{196, 128, 100}, {238, 184, 146}, {252, 214, 182}};
inline const Ramp hair{{52, 30, 24}, {88, 52, 34}, {124, 78, 48}};
inline const Ramp hoodie{{22, 100, 100}, {34, 146, 138}, {96, 200, 178}};
inline const Ramp jeans{{30, 38, 70}, {48, 62, 108}, {78, 96, 150}};
// The lightest shade is already at 255 in each channel, so more contrast can come only from the
// two darker ones.
inline const Ramp sneaker{{150, 150, 160}, {228, 228, 232}, {255, 255, 255}};
inline const Ramp backpack{{150, 62, 30}, {214, 104, 44}, {246, 156, 80}};

inline const Ramp uniform{{24, 26, 40}, {40, 44, 66}, {68, 74, 104}};
inline const Ramp hiVis{{170, 170, 20}, {222, 226, 40}, {250, 252, 140}};
inline const Ramp boot{{18, 16, 20}, {40, 36, 40}, {80, 74, 80}};
inline const Ramp guardSkin{{170, 110, 84}, {214, 156, 120}, {236, 190, 156}};

inline const Ramp ratFur{{72, 62, 66}, {112, 100, 100}, {150, 138, 134}};
inline const Ramp pinkFlesh{{176, 96, 110}, {226, 140, 150}, {248, 184, 190}};
inline const Ramp paper{{190, 186, 170}, {240, 236, 220}, {255, 255, 250}};
inline const Ramp inkRed{{140, 20, 26}, {206, 36, 40}, {246, 90, 80}};

inline const Ramp carBody{{150, 160, 176}, {220, 226, 234}, {250, 252, 255}};
inline const Ramp carStripe{{20, 60, 140}, {36, 92, 196}, {90, 150, 236}};
inline const Ramp tyre{{14, 14, 18}, {34, 34, 40}, {70, 70, 80}};
inline const Ramp steel{{92, 100, 116}, {160, 170, 186}, {226, 232, 240}};
inline const Ramp glass{{60, 100, 140}, {110, 170, 210}, {200, 236, 255}};
inline const Ramp wood{{96, 56, 30}, {150, 94, 50}, {196, 140, 84}};
inline const Ramp amber{{110, 56, 14}, {170, 96, 24}, {226, 156, 60}};
inline const Ramp banana{{178, 132, 20}, {240, 206, 52}, {255, 242, 150}};
inline const Ramp magnetRed{{140, 20, 30}, {214, 40, 48}, {250, 110, 100}};

}  // namespace palette
