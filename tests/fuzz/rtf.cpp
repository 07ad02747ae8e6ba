// The bytes of a help or builds text: the reader builds a document and it lays out.

#include "FuzzApplication.h"
#include "FuzzSupport.h"

#include "shell/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    QTextDocument document;
    RtfReader::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), document, QFont());
    document.setTextWidth(400);
    const QSizeF laidOut = document.documentLayout()->documentSize();
    fuzz::check(std::isfinite(laidOut.width()) && std::isfinite(laidOut.height()), "the document has no finite size");
    return 0;
}
