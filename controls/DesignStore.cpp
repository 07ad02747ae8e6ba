/*
 * Holds a control's design entries as an ordered list of name and value pairs, looked up by name
 * without regard to case, and turns stored values back into the types the controls need. Each read
 * method takes the control's current value and returns it unchanged when the entry is missing, has
 * the wrong type or does not fit. Numeric reads go through number, which accepts only numeric
 * variant types, and integer reads also go through integerIn, which rounds and range-checks.
 */
#include "controls/DesignStore.h"

#include <cmath>
#include <limits>

namespace {

// Bool and the character types count as numbers too, so they can be read as integers, colours or
// strings.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

template <typename Int>
std::optional<Int> integerIn(std::optional<double> value)
{
    // A missing, NaN or infinite number yields no value, and the caller keeps its current one.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // Rounding follows the current floating-point mode, by default to nearest with ties to even,
    // so 2.5 becomes 2 and 3.5 becomes 4; a result outside Int's range, such as 40000 for qint16,
    // is refused.
    const double rounded = std::nearbyint(*value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min())
        || rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

// The search ignores case, so "backcolor" finds an entry written as "BackColor".
int DesignStore::indexOf(const QString& name) const
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DesignStore::write(const QString& name, const QVariant& value)
{
    // Writing an existing name in any case replaces its value but keeps the first spelling and its
    // place in names().
    const int index = indexOf(name);
    if (index < 0)
        entries_.append({name, value});
    else
        entries_[index].second = value;
}

bool DesignStore::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QVariant DesignStore::value(const QString& name) const
{
    const int index = indexOf(name);
    // A missing entry gives an invalid QVariant, which no read method takes as a value.
    return index < 0 ? QVariant() : entries_.at(index).second;
}

QStringList DesignStore::names() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result.append(entry.first);
    return result;
}

std::optional<double> DesignStore::number(const QString& name) const
{
    const QVariant stored = value(name);
    if (!isNumber(stored))
        return std::nullopt;
    // True reads as -1 and false as 0, so readInt32 on a stored true gives -1.
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool() ? -1.0 : 0.0;
    return stored.toDouble();
}

bool DesignStore::readBool(const QString& name, bool current) const
{
    const auto stored = number(name);
    return stored ? *stored != 0.0 : current;
}

qint16 DesignStore::readInt16(const QString& name, qint16 current) const
{
    return integerIn<qint16>(number(name)).value_or(current);
}

qint32 DesignStore::readInt32(const QString& name, qint32 current) const
{
    return integerIn<qint32>(number(name)).value_or(current);
}

quint32 DesignStore::readColor(const QString& name, quint32 current) const
{
    // Colours are 32-bit values; a system colour written as a signed number reads the same.
    const auto stored = integerIn<qint64>(number(name));
    // The accepted range runs from the lowest signed to the highest unsigned 32-bit value, so
    // -2147483633 converts to 0x8000000F, and 0x8000000F itself reads unchanged.
    if (!stored || *stored < std::numeric_limits<qint32>::min() || *stored > std::numeric_limits<quint32>::max())
        return current;
    return static_cast<quint32>(*stored);
}

float DesignStore::readFloat(const QString& name, float current) const
{
    const auto stored = number(name);
    return stored ? static_cast<float>(*stored) : current;
}

double DesignStore::readDouble(const QString& name, double current) const
{
    return number(name).value_or(current);
}

QString DesignStore::readString(const QString& name, const QString& current) const
{
    const QVariant stored = value(name);
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    // Numbers come back as their text, a stored 12 becoming "12"; other types, such as a font,
    // leave current in place.
    if (isNumber(stored))
        return stored.toString();
    return current;
}

QFont DesignStore::readFont(const QString& name, const QFont& current) const
{
    const QVariant stored = value(name);
    return stored.typeId() == QMetaType::QFont ? stored.value<QFont>() : current;
}

QPixmap DesignStore::readPicture(const QString& name, const QPixmap& current) const
{
    const QVariant stored = value(name);
    if (stored.typeId() == QMetaType::QPixmap)
        return stored.value<QPixmap>();
    // A stored QImage is converted to a pixmap; any other type keeps current.
    if (stored.typeId() == QMetaType::QImage)
        return QPixmap::fromImage(stored.value<QImage>());
    return current;
}
