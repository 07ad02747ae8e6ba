#pragma once

// The damping of the economizer searches: the step factor is halved when the
// difference changes sign, but never in two passes running, since after a halving one
// more pass must go by. Factor is float where the search keeps single precision.
template <typename Factor>
class SignRule
{
public:
    // A new search phase: the next pass never halves.
    void restart() { halving_ = false; }

    void setPrevious(double previous) { previous_ = previous; }

    void apply(double difference, Factor& x)
    {
        if (sign(difference) != sign(previous_) && halving_) {
            x = x / 2;
            halving_ = false;
        } else {
            halving_ = true;
        }
        previous_ = difference;
    }

private:
    static int sign(double value) { return (value > 0) - (value < 0); }

    bool halving_ = false;
    double previous_ = 0;
};
