// The world's sine and cosine, computed by the game itself: the C libraries'
// sinf and cosf differ in the last place between platforms, and a world moved
// by them would replay differently on each. These give the same bits with
// every compiler and C library (plain double arithmetic, no fused steps).
#pragma once

// sin(x) and cos(x) of an angle in radians, correctly rounded to float for
// all but the rarest angles and within 1 ulp always, while |x| < 2^23 (beyond
// that still the same everywhere, only less close); NaN for an infinity, a NaN
// or |x| >= 2^60.
float worldSin(float x);
float worldCos(float x);
