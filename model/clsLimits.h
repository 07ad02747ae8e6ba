#pragma once

#include "core/KeyedCollection.h"
#include "model/EnvelopeCorners.h"
#include "model/clsLimit.h"

#include <memory>
#include <stdexcept>

// A limit cannot join an envelope before it has points: the envelope's corners are
// made from the limit's own.
class LimitWithoutPoints : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A compressor's application envelope: its limits in order, with the corners that
// bound all of them. A limit may be shared with the lists GetLimitsFromPoint returns.
class clsLimits
{
public:
    // Raises LimitWithoutPoints for a limit that has no points.
    void add(std::shared_ptr<clsLimit> oLimit);
    int Count() const { return limits_.count(); }
    // nullptr for a position that names no limit.
    clsLimit* Item(int position) const { return limits_.item(position); }
    // False when the position names no limit. The corners stay.
    bool Remove(int position);

    // The first limit of that type, or nullptr.
    clsLimit* GetLimitType(std::int32_t value) const;
    // The limits the point is inside or on (never null; possibly empty).
    std::unique_ptr<clsLimits> GetLimitsFromPoint(double vX, double vY) const;
    bool FindLimitType(std::int32_t eLimitType) const { return GetLimitType(eLimitType) != nullptr; }

    auto begin() const { return limits_.begin(); }
    auto end() const { return limits_.end(); }

    // nullptr while the envelope is empty.
    clsPoint* getLeftPoint() const { return corners_.left(); }
    clsPoint* getRightPoint() const { return corners_.right(); }

private:
    KeyedCollection<clsLimit> limits_;
    EnvelopeCorners corners_;
};
