#pragma once

#include <QString>

// The separators of the user's regional settings for numbers (userDecimalSeparator).
class clsSystem
{
public:
    QString DecimalSeparator() const;
    QString ThousandSeparator() const;
};

// A number written with "." as the catalogue stores it, in the user's notation:
// every "." becomes the user's decimal separator.
QString ToLocalDecimal(const QString& text);
