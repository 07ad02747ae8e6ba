#pragma once

#include <initializer_list>

// The catalogue's coefficients pass through decimal numbers: the value and each factor is taken at
// 15 significant digits (1.2 is then exactly 1.2, not its binary neighbour), the
// product is formed exactly, and only the result is rounded to the nearest double.
double decimalProduct(double value, std::initializer_list<double> factors = {});
