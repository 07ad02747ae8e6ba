#pragma once

#include <QtGlobal>

// Turns wheel distances into whole notches of 120. The distance is taken as a signed
// 16-bit word; the remainder (with the sign of the total) waits for the next distance.
class WheelAccumulator
{
public:
    static constexpr qint32 WHEEL_DELTA = 120;

    // The whole notches of the total so far, which keeps only the remainder.
    qint16 add(qint32 distance);
    qint32 total() const { return total_; }

private:
    qint32 total_ = 0;
};
