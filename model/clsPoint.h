#pragma once

// A point of the envelope plane: evaporating (x) and condensing (Y) dew temperature.
class clsPoint
{
public:
    clsPoint() = default;
    clsPoint(double x, double y) : x_(x), y_(y) {}

    double x() const { return x_; }
    void setX(double value) { x_ = value; }
    double Y() const { return y_; }
    void setY(double value) { y_ = value; }

private:
    double x_ = 0.0;
    double y_ = 0.0;
};
