#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

class QTextDocument;
class QTextEdit;

// Our reader of rich text (RTF), enough for the program's texts: groups, fonts and
// colours, character and paragraph formatting, symbols, Windows-1252 and Unicode
// escapes, hyperlink fields and a plain fallback for tables. Destinations it does not
// show are skipped. Text that does not begin with "{\rtf" is taken as plain text.
// Faulty input never fails: the document holds what could be read, in time linear in
// the input. The text goes in through a text cursor, never as markup.
namespace RtfReader {

// Replaces the document's content; baseFont is used where the text names no font or size.
void read(const QString& rtf, QTextDocument& document, const QFont& baseFont);
// A file's bytes: bytes above 127 are Windows-1252 characters.
void read(const QByteArray& bytes, QTextDocument& document, const QFont& baseFont);

// The same into a text box, with the box's own font as the base font.
void setRtfText(QTextEdit& box, const QString& rtf);
// Loads a file into the box; a missing or unreadable file leaves it empty.
void loadFile(QTextEdit& box, const QString& path);

} // namespace RtfReader
