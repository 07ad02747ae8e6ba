#pragma once

#include "model/Variant.h"

#include <QString>

// One named result value of a compressor (or of a window's own list).
class clsVariable
{
public:
    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // Numbers are kept as doubles: a number of any width, a truth value (-1/0), Empty
    // (0) and a text that reads as a number in the user's format. Other texts and
    // Null are kept as given.
    const Variant& value() const { return value_; }
    void setValue(const Variant& value);

    const QString& Description() const { return description_; }
    void setDescription(const QString& description) { description_ = description; }

    const QString& UnitMeasuretext() const { return unitMeasuretext_; }
    void setUnitMeasuretext(const QString& text) { unitMeasuretext_ = text; }

    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

private:
    QString name_;
    Variant value_;
    QString description_;
    QString unitMeasuretext_;
    QString tag_;
};
