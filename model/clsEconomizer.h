#pragma once

// The three economizer coefficients of a compressor; a compressor whose coefficients
// add up to more than 0 has an economizer port.
class clsEconomizer
{
public:
    double KForo() const { return kForo_; }
    void setKForo(double value) { kForo_ = value; }
    double Sez() const { return sez_; }
    void setSez(double value) { sez_ = value; }
    double KPerdita() const { return kPerdita_; }
    void setKPerdita(double value) { kPerdita_ = value; }

private:
    double kForo_ = 0.0;
    double sez_ = 0.0;
    double kPerdita_ = 0.0;
};
