#pragma once

#include <QString>

// One dictionary key with its texts in the default and in the alternative language.
class clsDictionaryEntry
{
public:
    qint32 Index() const { return index_; }
    void setIndex(qint32 value) { index_ = value; }

    QString Key() const { return key_; }
    void setKey(const QString& value) { key_ = value; }

    QString Name() const { return name_; }
    void setName(const QString& value) { name_ = value; }

    // The alternative text wins whenever it is not the empty text; blanks count as text.
    QString Text() const { return alternativeText_.isEmpty() ? defaultText_ : alternativeText_; }

    QString AlternativeText() const { return alternativeText_; }
    void setAlternativeText(const QString& value) { alternativeText_ = value; }

    QString DefaultText() const { return defaultText_; }
    void setDefaultText(const QString& value) { defaultText_ = value; }

private:
    qint32 index_ = 0;
    QString key_;
    QString name_;
    QString alternativeText_;
    QString defaultText_;
};
