#pragma once

#include "model/Variant.h"

#include <QString>

#include <cstdint>

// The definition of one column of a selection window's results list.
class clsOutput
{
public:
    const QString& Key() const { return key_; }
    void setKey(const QString& key) { key_ = key; }

    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    const QString& Description() const { return description_; }
    void setDescription(const QString& description) { description_ = description; }

    const QString& UmDescription() const { return umDescription_; }
    void setUmDescription(const QString& text) { umDescription_ = text; }

    // See OutputVisibility for the codes the windows act on.
    std::int32_t Visibility() const { return visibility_; }
    void setVisibility(std::int32_t visibility) { visibility_ = visibility; }

    const Variant& value() const { return value_; }
    void setValue(const Variant& value) { value_ = value; }

private:
    QString key_;
    QString name_;
    QString description_;
    QString umDescription_;
    std::int32_t visibility_ = 0;
    Variant value_;
};

// When a column shows; any other code: always.
namespace OutputVisibility {
constexpr std::int32_t WithEconomizer = 1;
constexpr std::int32_t WithoutEconomizer = 2;
constexpr std::int32_t EnglishUnits = 3;
constexpr std::int32_t EnglishUnitsWithEconomizer = 4;
}
