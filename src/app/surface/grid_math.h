#pragma once
// Positions on the design grid.
namespace dd::gui {

// The nearest multiple of `step`; a remainder of half the step or more goes up (step 8: 3 -> 0, 4 -> 8).
inline int alignToGrid(int value, int step)
{
    if (step <= 1)
        return value;
    const int remainder = ((value % step) + step) % step;
    return remainder * 2 >= step ? value - remainder + step : value - remainder;
}

// The next multiple of `step` beyond `value` in the direction of `sign` (+1 or -1).
inline int nextGridStep(int value, int step, int sign)
{
    if (step <= 1)
        return value + sign;
    const int remainder = ((value % step) + step) % step;
    if (sign > 0)
        return value - remainder + step;
    return remainder ? value - remainder : value - step;
}

} // namespace dd::gui
