#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class clsCompressor;

// The coefficient table of the polynomial pane and the text its copy button puts on the
// clipboard.
class PolynomialClipboardText
{
public:
    // "Pta" then "Q0", each followed by its ten coefficients in the general number form.
    static std::vector<QStringList> rows(const clsCompressor& compressor);

    // Every header followed by a tab, CR LF when there was a header; then each row's
    // cells joined by tabs and ended by CR LF.
    static QString text(const QStringList& headers, const std::vector<QStringList>& rows);
};
