// Whether the game can have a window at all.
#pragma once

// Whether the display the window would open on (DISPLAY, on X) answers. The
// graphics library ends the process when it finds none, so the game asks first.
bool displayCanBeOpened();
