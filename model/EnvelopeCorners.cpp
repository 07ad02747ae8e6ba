/*
 * Widens a pair of corner points to cover each pair passed in, tracking each coordinate on its
 * own.
 */
#include "model/EnvelopeCorners.h"

void EnvelopeCorners::include(const clsPoint& left, const clsPoint& right)
{
    // The first pair seeds both corners, and the comparisons below then leave them unchanged.
    if (!left_) {
        left_ = std::make_unique<clsPoint>(left);
        right_ = std::make_unique<clsPoint>(right);
    }
    if (left.x() < left_->x())
        left_->setX(left.x());
    if (left.Y() > left_->Y())
        left_->setY(left.Y());
    if (right.x() > right_->x())
        right_->setX(right.x());
    if (right.Y() < right_->Y())
        right_->setY(right.Y());
}

void EnvelopeCorners::clear()
{
    left_.reset();
    right_.reset();
}
