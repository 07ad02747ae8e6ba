#pragma once

// The correction of the economized absorbed power.
class clsKValues
{
public:
    double Value1() const { return value1_; }
    void setValue1(double value) { value1_ = value; }
    bool hasValue1() const { return value1_ != 0.0; }

private:
    double value1_ = 0.0;
};
