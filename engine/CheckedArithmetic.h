#pragma once

// Arithmetic that fails where the calculation must not go on with a made-up number:
// IEEE doubles give inf or NaN silently, so division by zero and results beyond the
// range of a double are raised as CalculationFault.
namespace checked {

// numerator / denominator; a zero denominator raises "division by zero".
double divide(double numerator, double denominator);

// The value itself when it is a finite number; otherwise raises "overflow".
double finite(double value);

} // namespace checked
