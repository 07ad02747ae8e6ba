/*
 * Adds wheel distances into a running total and pays out the whole notches in it.
 */
#include "shell/WheelAccumulator.h"

qint16 WheelAccumulator::add(qint32 distance)
{
    total_ += static_cast<qint16>(static_cast<quint16>(distance & 0xFFFF));
    const auto notches = static_cast<qint16>(total_ / WHEEL_DELTA);
    // Division truncates toward zero: a total of -150 gives -1 notch and keeps -30.
    total_ %= WHEEL_DELTA;
    return notches;
}
