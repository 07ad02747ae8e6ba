#pragma once

#include "core/KeyedCollection.h"
#include "model/EnvelopeCorners.h"
#include "model/clsPoint.h"

// The outline of one limit, in order, with its bounding corners.
class clsPoints
{
public:
    void add(double vX, double vY);
    int Count() const { return points_.count(); }
    // nullptr for a position that names no point.
    clsPoint* Item(int position) const { return points_.item(position); }
    // A position that names no point raises CollectionError. The corners stay.
    void Remove(int position) { points_.remove(position); }
    // Removes the points and the corners.
    void ClearAll();

    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

    // nullptr until the first point.
    clsPoint* getLeftPoint() const { return corners_.left(); }
    clsPoint* getRightPoint() const { return corners_.right(); }

private:
    KeyedCollection<clsPoint> points_;
    EnvelopeCorners corners_;
};
