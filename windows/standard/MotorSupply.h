#pragma once

#include <QString>

// The supply of a motor-voltage key "voltage_frequency" ("400_50"): the texts either side
// of the "_" read as numbers; a part that is not a number reads 0, which the engine then
// reports as an input it cannot use.
struct MotorSupply
{
    double voltage = 0;
    int hz = 0;
};

MotorSupply motorSupply(const QString& key);
