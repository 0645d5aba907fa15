#include "world/trig.h"

#include <cstdint>
#include <limits>

namespace {

// pi/2 in three parts, the first two of at most 30 bits, so that k times
// either is exact for |k| < 2^23 and x - k pi/2 keeps its small bits.
constexpr double halfPiHigh = 0x1.921fb54p+0;
constexpr double halfPiMiddle = 0x1.10b46118p-30;
constexpr double halfPiLow = 0x1.313198a2e037p-61;
constexpr double twoOverPi = 0x1.45f306dc9c883p-1;
// Past this the quadrant no longer fits the integer it is counted in.
constexpr double largestAngle = 0x1p60;

// x - k pi/2 with k the nearest whole number to x / (pi/2): |r| <= pi/4 a hair.
struct Reduced {
    double r;
    unsigned quarter;  // k mod 4
};

Reduced reduce(double x) {
    const double t = x * twoOverPi;
    const std::int64_t k = static_cast<std::int64_t>(t < 0 ? t - 0.5 : t + 0.5);
    const double kd = static_cast<double>(k);
    double r = x - kd * halfPiHigh;
    r = r - kd * halfPiMiddle;
    r = r - kd * halfPiLow;
    return {r, static_cast<unsigned>(k & 3)};
}

// Taylor's series of sin and cos on |r| <= pi/4, to the term where the next is
// below 10^-18 of the value; the coefficients 1/n! are folded by the compiler
// as exact divisions rounded once.
double sinNear(double r) {
    const double r2 = r * r;
    double p = 1.0 / 355687428096000;  // 1/17!
    p = p * r2 - 1.0 / 1307674368000;
    p = p * r2 + 1.0 / 6227020800;
    p = p * r2 - 1.0 / 39916800;
    p = p * r2 + 1.0 / 362880;
    p = p * r2 - 1.0 / 5040;
    p = p * r2 + 1.0 / 120;
    p = p * r2 - 1.0 / 6;
    return r + r * r2 * p;
}

double cosNear(double r) {
    const double r2 = r * r;
    double p = 1.0 / 20922789888000;  // 1/16!
    p = p * r2 - 1.0 / 87178291200;
    p = p * r2 + 1.0 / 479001600;
    p = p * r2 - 1.0 / 3628800;
    p = p * r2 + 1.0 / 40320;
    p = p * r2 - 1.0 / 720;
    p = p * r2 + 1.0 / 24;
    p = p * r2 - 1.0 / 2;
    return 1.0 + r2 * p;
}

// sin(x + quarter pi/2) for the reduced angle, rounded to float once.
float sinOfQuarter(double r, unsigned quarter) {
    switch (quarter) {
        case 0: return static_cast<float>(sinNear(r));
        case 1: return static_cast<float>(cosNear(r));
        case 2: return static_cast<float>(-sinNear(r));
        default: return static_cast<float>(-cosNear(r));
    }
}

bool reducible(float x) { return x > -largestAngle && x < largestAngle; }

}  // namespace

float worldSin(float x) {
    if (!reducible(x)) return std::numeric_limits<float>::quiet_NaN();
    if (x == 0) return x;  // keeps the sign of a zero, which the sums would lose
    const Reduced a = reduce(x);
    return sinOfQuarter(a.r, a.quarter);
}

float worldCos(float x) {
    if (!reducible(x)) return std::numeric_limits<float>::quiet_NaN();
    const Reduced a = reduce(x);
    return sinOfQuarter(a.r, (a.quarter + 1) & 3);
}
