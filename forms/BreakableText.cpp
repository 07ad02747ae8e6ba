/*
 * Builds the shown text piece by piece and marks each shown character as inserted or written, so
 * that writtenPart can leave the inserted breaks out of any range.
 */
#include "forms/BreakableText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr QChar zeroWidthSpace(0x200B);

} // namespace

BreakableText::BreakableText(const QString& written) : written_(written)
{
    // Only runs of 41 or more characters without whitespace or "/" are broken; done marks the end
    // of the previous match, so the text between runs is copied unchanged.
    static const QRegularExpression longStretch(QStringLiteral("[^\\s/]{41,}"));
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : longStretch.globalMatch(written)) {
        append(QStringView(written).mid(done, match.capturedStart() - done), false);
        appendBreakable(match.capturedView());
        done = match.capturedEnd();
    }
    append(QStringView(written).mid(done), false);
}

void BreakableText::appendBreakable(QStringView stretch)
{
    // Between whole characters only: never between an accent and its letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch);
    for (qsizetype from = 0, to = characters.toNextBoundary(); to > 0; from = to, to = characters.toNextBoundary()) {
        append(stretch.mid(from, to - from), false);
        // No break follows the last character: "abc" becomes a, break, b, break, c.
        if (to < stretch.size())
            append(QStringView(&zeroWidthSpace, 1), true);
    }
}

void BreakableText::append(QStringView part, bool putIn)
{
    shown_.append(part);
    putIn_.insert(putIn_.size(), part.size(), putIn);
}

QString BreakableText::writtenPart(qsizetype from, qsizetype length) const
{
    QString part;
    // A negative from starts at 0, and the end is clamped to the shown length.
    const qsizetype end = std::min(from + length, shown_.size());
    for (qsizetype at = std::max<qsizetype>(from, 0); at < end; ++at) {
        if (!putIn_.at(at))
            part.append(shown_.at(at));
    }
    return part;
}
