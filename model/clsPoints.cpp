/*
 * Keeps outline points in insertion order and widens the bounding corners with each point.
 */
#include "model/clsPoints.h"

#include <memory>

void clsPoints::add(double vX, double vY)
{
    const clsPoint* point = points_.add(std::make_shared<clsPoint>(vX, vY));
    corners_.include(*point, *point);
}

void clsPoints::ClearAll()
{
    points_.clear();
    corners_.clear();
}
