#pragma once

namespace lumora {

/// Maps the share of the time that has passed, from 0 to 1, to the share of the way.
using Easing = double (*)(double);

/// "In" starts slowly, "out" ends slowly; without another word the curve is cubic.
namespace ease {

double linear(double ratio);
double in(double ratio);
double out(double ratio);
double inOut(double ratio);
double inBack(double ratio);
double outBack(double ratio);
double inOutBack(double ratio);
double inBounce(double ratio);
double outBounce(double ratio);
double inElastic(double ratio);
double outElastic(double ratio);
/// Half a cosine wave: the game's curve for everything that sways or pulses.
double cosInOut(double ratio);

} // namespace ease
} // namespace lumora
