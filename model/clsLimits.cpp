/*
 * Keeps an envelope's limits together with the corners bounding them, and finds which limits hold
 * a point. Adding a limit checks its points, widens the corners, then stores the limit.
 */
#include "model/clsLimits.h"

#include "model/PointInPolygon.h"

#include <string>
#include <vector>

void clsLimits::add(std::shared_ptr<clsLimit> oLimit)
{
    const clsPoint* left = oLimit->LeftPoint();
    const clsPoint* right = oLimit->RightPoint();
    // Checked before anything changes, so a failing add leaves both the corners and the list as
    // they were.
    if (!left || !right)
        throw LimitWithoutPoints("The limit \"" + oLimit->Description().toStdString() + "\" of type "
                                 + std::to_string(oLimit->LimitType())
                                 + " has no points and cannot join the envelope.");
    corners_.include(*left, *right);
    limits_.add(std::move(oLimit));
}

bool clsLimits::Remove(int position)
{
    if (!Item(position))
        return false;
    // The corners are not recomputed, so they may still reach the removed limit's points.
    limits_.remove(position);
    return true;
}

clsLimit* clsLimits::GetLimitType(std::int32_t value) const
{
    for (clsLimit* limit : limits_) {
        if (limit->LimitType() == value)
            return limit;
    }
    return nullptr;
}

std::unique_ptr<clsLimits> clsLimits::GetLimitsFromPoint(double vX, double vY) const
{
    auto result = std::make_unique<clsLimits>();
    for (int position = 1; position <= Count(); ++position) {
        const clsLimit* limit = Item(position);
        std::vector<double> X, Y;
        for (const clsPoint* point : limit->Points()) {
            X.push_back(point->x());
            Y.push_back(point->Y());
        }
        // Above Outside means inside or on the edge; the new list receives the same limit through
        // its shared pointer.
        if (PointInPolygon(X, Y, vX, vY) > Outside)
            result->add(limits_.shared(position));
    }
    return result;
}
