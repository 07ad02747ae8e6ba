#pragma once

class clsPolynomial;
class clsPolynomialSh;

// The catalogue polynomials evaluated in double precision on the evaporating (S) and
// condensing (D) dew temperatures, term by term from left to right with the powers
// formed as powers. A result beyond the range of a double raises.

// c1 + c2·S + c3·D + c4·S² + c5·S·D + c6·D² + c7·S³ + c8·S²·D + c9·S·D² + c10·D³
double capacityPolynomialValue(const clsPolynomial& polynomial, double S, double D);

// The discharge-temperature correlation, both powers of S before D:
// c1 + c2·S + c3·S² + c4·D + c5·D² + c6·S·D + c7·S²·D + c8·S·D² + c9·S²·D²
double dischargeCorrelationValue(const clsPolynomialSh& correlation, double S, double D);
