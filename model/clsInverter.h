#pragma once

#include <QString>

// The data of an inverter-driven compressor: frequency corrections of capacity (Q0) and
// absorbed power (Pta), the power factor of its motor, CaC1·P² + CaC2·P + CaC3 in the
// absorbed power P in kW, and the volume-ratio variant the loader kept.
class clsInverter
{
public:
    double Q0C1() const { return q0C1_; }
    void setQ0C1(double value) { q0C1_ = value; }
    double Q0C2() const { return q0C2_; }
    void setQ0C2(double value) { q0C2_ = value; }
    double Q0C3() const { return q0C3_; }
    void setQ0C3(double value) { q0C3_ = value; }

    double PtaC1() const { return ptaC1_; }
    void setPtaC1(double value) { ptaC1_ = value; }
    double PtaC2() const { return ptaC2_; }
    void setPtaC2(double value) { ptaC2_ = value; }
    double PtaC3() const { return ptaC3_; }
    void setPtaC3(double value) { ptaC3_ = value; }

    double CaC1() const { return caC1_; }
    void setCaC1(double value) { caC1_ = value; }
    double CaC2() const { return caC2_; }
    void setCaC2(double value) { caC2_ = value; }
    double CaC3() const { return caC3_; }
    void setCaC3(double value) { caC3_ = value; }

    // The fField code of the chosen volume-ratio row ("26" is the ratio 2.6).
    const QString& ViSelected() const { return viSelected_; }
    void setViSelected(const QString& code) { viSelected_ = code; }

    // The factor of capacity and of absorbed power at a drive frequency in Hz:
    // (C1·r² + C2·r + C3 + 1)·r with r = Frequency / 50 in single precision.
    // A result beyond double range raises NumberOverflow.
    double getKQ0(float Frequency) const;
    double getKPta(float Frequency) const;

private:
    double q0C1_ = 0.0, q0C2_ = 0.0, q0C3_ = 0.0;
    double ptaC1_ = 0.0, ptaC2_ = 0.0, ptaC3_ = 0.0;
    double caC1_ = 0.0, caC2_ = 0.0, caC3_ = 0.0;
    QString viSelected_;
};
