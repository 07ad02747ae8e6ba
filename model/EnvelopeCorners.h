#pragma once

#include "model/clsPoint.h"

#include <memory>

// The two corners that bound what was added so far: left (smallest x, largest y) and
// right (largest x, smallest y). They only grow; until the first point there are none.
class EnvelopeCorners
{
public:
    void include(const clsPoint& left, const clsPoint& right);
    void clear();

    clsPoint* left() const { return left_.get(); }
    clsPoint* right() const { return right_.get(); }

private:
    std::unique_ptr<clsPoint> left_;
    std::unique_ptr<clsPoint> right_;
};
