#pragma once

#include <QString>

// What a dialog hands back: a key, up to three parameters and a tag (the refrigerant
// dialog puts the ticked refrigerant keys, joined by ";", into Parameter).
class clsParametersForm
{
public:
    const QString& Key() const { return key_; }
    void setKey(const QString& value) { key_ = value; }
    const QString& Parameter() const { return parameter_; }
    void setParameter(const QString& value) { parameter_ = value; }
    const QString& Parameter2() const { return parameter2_; }
    void setParameter2(const QString& value) { parameter2_ = value; }
    const QString& Parameter3() const { return parameter3_; }
    void setParameter3(const QString& value) { parameter3_ = value; }
    const QString& Tag() const { return tag_; }
    void setTag(const QString& value) { tag_ = value; }

private:
    QString key_;
    QString parameter_;
    QString parameter2_;
    QString parameter3_;
    QString tag_;
};
