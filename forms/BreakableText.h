#pragma once

#include <QList>
#include <QString>

// A text as a message box shows it: Qt wraps only at a space or after a "/", so a longer
// stretch without either (a long name in a path) gets a zero-width space between its characters
// and may wrap anywhere. Any part of what is shown can be had back as written: the spaces put
// in are left out, a zero-width space of the text itself is kept.
class BreakableText
{
public:
    explicit BreakableText(const QString& written);

    const QString& written() const { return written_; }
    const QString& shown() const { return shown_; }

    // The characters of shown() from `from` on, `length` of them, as written.
    QString writtenPart(qsizetype from, qsizetype length) const;

private:
    void appendBreakable(QStringView stretch);
    void append(QStringView part, bool putIn);

    QString written_;
    QString shown_;
    QList<bool> putIn_; // per character of shown_: a zero-width space put in to let it wrap
};
