#pragma once

#include <QString>
#include <QStringList>

// One message of a compressor's calculation: a dictionary key, a format text with
// numbered placeholders ("{0}") and their arguments. The display text is built on
// every read, so it follows the language loaded at that moment.
class clsMessage
{
public:
    // The format text lower-cased, the lower-cased key in it replaced by the key's
    // dictionary text, then "{i}" by argument i. An empty format text shows the stored
    // text; when that is empty too (an unexpected fault), the key's dictionary text
    // followed by the Detail of what failed.
    QString Description() const;
    void setDescription(const QString& text) { storedText_ = text; }

    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    void Format(const QString& target, const QStringList& values)
    {
        format_ = target;
        arguments_ = values;
    }

    // What failed, for a fault message.
    const QString& Detail() const { return detail_; }
    void setDetail(const QString& detail) { detail_ = detail; }

private:
    QString faultText() const;

    QString name_;
    QString format_;
    QStringList arguments_;
    QString storedText_;
    QString detail_;
};
