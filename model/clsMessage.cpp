/*
 * Builds a message's display text on demand, from its format and arguments or, for faults, from
 * the dictionary text of its key plus the detail.
 */
#include "model/clsMessage.h"

#include "core/ModuleApplication.h"

QString clsMessage::Description() const
{
    if (format_.isEmpty())
        return storedText_.isEmpty() ? faultText() : storedText_;

    // Both texts are lower-cased so the key is found whatever its case; the arguments go in
    // afterwards, so a "{i}" inside the dictionary text is replaced too.
    QString text = format_.toLower();
    const QString key = name_.toLower();
    if (!key.isEmpty())
        text.replace(key, oApplication().DictionaryRead(name_), Qt::CaseSensitive);
    for (qsizetype i = 0; i < arguments_.size(); ++i)
        text.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), arguments_.at(i));
    return text;
}

QString clsMessage::faultText() const
{
    if (name_.isEmpty() && detail_.isEmpty())
        return QString();
    QString text = oApplication().DictionaryRead(name_);
    // The sentence introduces what failed: "Calculation error: <detail>".
    if (!detail_.isEmpty() && text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.isEmpty())
        text = name_;
    if (!detail_.isEmpty())
        text += QStringLiteral(": ") + detail_;
    return text;
}
