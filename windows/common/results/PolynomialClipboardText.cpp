/*
 * Turns a compressor's two polynomials into table rows, and those rows into tab-separated
 * clipboard text; rows builds the cells and text joins them, so the pane's table and the clipboard
 * show the same figures.
 */
#include "windows/common/results/PolynomialClipboardText.h"

#include "core/Numbers.h"
#include "model/clsCompressor.h"

namespace {

QStringList coefficientRow(const QString& name, const clsPolynomial& polynomial)
{
    QStringList row{name};
    // Coefficients are read as c(1) to c(10), so each row holds the name plus ten cells.
    for (int i = 1; i <= 10; ++i)
        row << numberToText(polynomial.c(i));
    return row;
}

} // namespace

std::vector<QStringList> PolynomialClipboardText::rows(const clsCompressor& compressor)
{
    return {coefficientRow(QStringLiteral("Pta"), compressor.polynomialPta()),
            coefficientRow(QStringLiteral("Q0"), compressor.PolynomialQ0())};
}

QString PolynomialClipboardText::text(const QStringList& headers, const std::vector<QStringList>& rows)
{
    const QString tab = QStringLiteral("\t");
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    for (const QString& header : headers)
        text += header + tab;
    // With no headers, no header line is written and the text starts with the first row.
    if (!text.isEmpty())
        text += lineEnd;
    for (const QStringList& row : rows)
        text += row.join(tab) + lineEnd;
    return text;
}
