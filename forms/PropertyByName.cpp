/*
 * Resolves a property name on a QObject in three stages (writable Q_PROPERTYs from the most
 * derived class up, then the parameter-set names mapped onto Qt widget properties or twips
 * geometry, then existing dynamic properties) and converts the text to the target type before
 * writing. The conversion helpers handle numbers, "&H" hexadecimal constants, booleans and
 * integers checked against their type's range. A failed conversion or a refused write makes the
 * call return false.
 */
#include "forms/PropertyByName.h"

#include "core/Numbers.h"
#include "core/Twips.h"
#include "core/clsSystem.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Numbers as the catalogue writes them ("12.5") or as the user types them.
std::optional<double> numberFromText(const QString& text)
{
    return textToNumber(ToLocalDecimal(text));
}

// "&HFF", "&h8000000F", "&HFF&": the bits of a hexadecimal constant.
std::optional<quint64> hexFromText(const QString& text)
{
    // The prefix is matched without regard to case and one trailing "&" is dropped; "&H" with no
    // digits, or with more than 16 digits (more than 64 bits), gives no value.
    if (!text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive))
        return std::nullopt;
    QString digits = text.mid(2);
    if (digits.endsWith(QLatin1Char('&')))
        digits.chop(1);
    if (digits.isEmpty() || digits.size() > 16)
        return std::nullopt;
    bool ok = false;
    const quint64 bits = digits.toULongLong(&ok, 16);
    return ok ? std::optional<quint64>(bits) : std::nullopt;
}

template <typename Int>
std::optional<QVariant> integerFromText(const QString& text)
{
    using Limits = std::numeric_limits<Int>;
    if (const auto bits = hexFromText(text)) {
        // A constant as wide as the type fills it bit for bit, as "&H8000000F" does a Long.
        if constexpr (sizeof(Int) < sizeof(quint64)) {
            // Any bit above the type's width refuses the constant: for quint8, "&H1FF" fails and
            // "&HFF" gives 255; for qint8, "&HFF" passes and the cast gives -1.
            if (*bits >> (sizeof(Int) * 8))
                return std::nullopt;
        }
        return QVariant::fromValue(static_cast<Int>(*bits));
    }
    const auto number = numberFromText(text);
    if (!number)
        return std::nullopt;
    // max() + 1 is a power of two, exact as a double even where max() itself is not.
    const double rounded = std::nearbyint(*number);
    // For qint8 the bounds are -128 and 128: 127.4 rounds to 127 and is kept, while 127.6 rounds
    // to 128 and is refused.
    if (rounded < static_cast<double>(Limits::lowest()) || rounded >= static_cast<double>(Limits::max()) + 1.0)
        return std::nullopt;
    return QVariant::fromValue(static_cast<Int>(rounded));
}

std::optional<QVariant> booleanFromText(const QString& text)
{
    // Any other text that reads as a number is true unless it is zero, so "-1" gives true and
    // "0.0" gives false.
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return QVariant(false);
    if (const auto number = numberFromText(text))
        return QVariant(*number != 0.0);
    return std::nullopt;
}

std::optional<QVariant> valueOfType(const QString& text, QMetaType type)
{
    // Bool, floating and integer targets use the converters above, and string and QVariant targets
    // take the text as it is; every other type falls through to QVariant's own conversion from a
    // string, and a refused conversion gives no value.
    switch (type.id()) {
    case QMetaType::QString: return QVariant(text);
    case QMetaType::QVariant: return QVariant(text);
    case QMetaType::Bool: return booleanFromText(text);
    case QMetaType::Double:
        if (const auto number = numberFromText(text))
            return QVariant(*number);
        return std::nullopt;
    case QMetaType::Float:
        // A number beyond float's largest finite magnitude, such as 1e39, is refused rather than
        // becoming infinity.
        if (const auto number = numberFromText(text); number && std::abs(*number) <= std::numeric_limits<float>::max())
            return QVariant(static_cast<float>(*number));
        return std::nullopt;
    case QMetaType::Char:
    case QMetaType::SChar: return integerFromText<qint8>(text);
    case QMetaType::UChar: return integerFromText<quint8>(text);
    case QMetaType::Short: return integerFromText<qint16>(text);
    case QMetaType::UShort: return integerFromText<quint16>(text);
    case QMetaType::Int: return integerFromText<qint32>(text);
    case QMetaType::UInt: return integerFromText<quint32>(text);
    case QMetaType::Long: return integerFromText<long>(text);
    case QMetaType::ULong: return integerFromText<unsigned long>(text);
    case QMetaType::LongLong: return integerFromText<qint64>(text);
    case QMetaType::ULongLong: return integerFromText<quint64>(text);
    default: break;
    }
    QVariant value(text);
    if (value.convert(type))
        return value;
    return std::nullopt;
}

bool writeProperty(QObject& object, const QMetaProperty& property, const QString& text)
{
    // An enumerated property takes an integer (decimal or "&H") or a key name; keyToValue's -1 for
    // an unknown key refuses the name, while a typed number -1 is still written.
    if (property.isEnumType()) {
        const auto number = integerFromText<qint32>(text);
        const int value = number ? number->toInt() : property.enumerator().keyToValue(text.toLatin1().constData());
        if (!number && value == -1)
            return false;
        return property.write(&object, value);
    }
    const auto value = valueOfType(text, property.metaType());
    return value && property.write(&object, *value);
}

// The writable Q_PROPERTY of that name nearest to the object's own class.
std::optional<QMetaProperty> ownProperty(const QObject& object, const QString& name)
{
    // Only each class's own properties are scanned, from propertyOffset on, so the first writable
    // match found is the one declared nearest to the object's class.
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass()) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable() && name.compare(QLatin1String(property.name()), Qt::CaseInsensitive) == 0)
                return property;
        }
    }
    return std::nullopt;
}

bool writeNamedProperty(QObject& object, const char* name, const QString& text)
{
    // indexOfProperty matches the exact, case-sensitive name, inherited properties included.
    const int index = object.metaObject()->indexOfProperty(name);
    return index >= 0 && writeProperty(object, object.metaObject()->property(index), text);
}

enum class Edge { Left, Top, Width, Height };

// Plain widgets sit on whole pixels: their twips position is pixels × 15, and a size
// reaches from the left (top) edge to the rounded far edge.
bool placeInTwips(QWidget& widget, Edge edge, const QString& text)
{
    // Left and Top become pixel positions directly; Width and Height go through the far edge
    // instead: the old near edge in twips plus the size, back to pixels, minus the near pixel
    // edge.
    const auto twips = numberFromText(text);
    if (!twips)
        return false;
    try {
        // in 64 bits: a far-out edge with a size that reaches back may leave int on the way
        const QRect old = widget.geometry();
        qint64 left = old.x(), top = old.y(), width = old.width(), height = old.height();
        switch (edge) {
        case Edge::Left: left = twipsToPixels(*twips); break;
        case Edge::Top: top = twipsToPixels(*twips); break;
        case Edge::Width:
            // A negative width or height is refused, leaving the geometry as it was.
            if (*twips < 0)
                return false;
            width = twipsToPixels(pixelsToTwips(old.x()) + *twips) - left;
            break;
        case Edge::Height:
            if (*twips < 0)
                return false;
            height = twipsToPixels(pixelsToTwips(old.y()) + *twips) - top;
            break;
        }
        // QRect keeps the far edges, computing left + width - 1 and top + height - 1 in int:
        // the sum before the - 1 must fit as well as the edge itself
        const auto fits = [](qint64 value) {
            return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        };
        const auto edgeFits = [&fits](qint64 near, qint64 size) { return fits(near + size) && fits(near + size - 1); };
        // The size and both far-edge sums must fit in int: a left edge 5 below int's maximum with
        // a width of 10 is refused.
        if (!fits(width) || !fits(height) || !edgeFits(left, width) || !edgeFits(top, height))
            return false;
        widget.setGeometry(int(left), int(top), int(width), int(height));
        return true;
    } catch (const NumberOverflow&) {
        return false;
    }
}

const char* captionProperty(const QObject& object)
{
    // Group boxes, menus, labels and buttons are widgets too, so they are tested before the
    // general widget case; an object that is neither a widget nor an action has no caption.
    if (qobject_cast<const QGroupBox*>(&object) || qobject_cast<const QMenu*>(&object))
        return "title";
    if (qobject_cast<const QLabel*>(&object) || qobject_cast<const QAbstractButton*>(&object)
        || qobject_cast<const QAction*>(&object))
        return "text";
    if (qobject_cast<const QWidget*>(&object))
        return "windowTitle";
    return nullptr;
}

const char* textProperty(const QObject& object)
{
    // Only combo boxes and the two text-edit classes have a Text; on any other object the name is
    // refused rather than passed on to the later stages.
    if (qobject_cast<const QComboBox*>(&object))
        return "currentText";
    if (qobject_cast<const QTextEdit*>(&object) || qobject_cast<const QPlainTextEdit*>(&object))
        return "plainText";
    return nullptr;
}

// The property names the parameter sets use, on Qt's own widgets and actions.
std::optional<bool> setParameterSetProperty(QObject& object, const QString& name, const QString& text)
{
    // Caption, Text and ToolTipText return a result for any object, so on a match the search stops
    // even when the write fails; the geometry names apply only to widgets, and nullopt lets
    // setPropertyByName go on to the dynamic properties.
    const QString lower = name.toLower();
    if (lower == QLatin1String("caption")) {
        const char* property = captionProperty(object);
        return property && writeNamedProperty(object, property, text);
    }
    if (lower == QLatin1String("text")) {
        const char* property = textProperty(object);
        return property && writeNamedProperty(object, property, text);
    }
    if (lower == QLatin1String("tooltiptext"))
        return writeNamedProperty(object, "toolTip", text);
    if (lower == QLatin1String("tag")) {
        // Tag is stored as a dynamic "Tag" property and always counts as set.
        object.setProperty("Tag", text);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(&object);
    if (!widget)
        return std::nullopt;
    if (lower == QLatin1String("left"))
        return placeInTwips(*widget, Edge::Left, text);
    if (lower == QLatin1String("top"))
        return placeInTwips(*widget, Edge::Top, text);
    if (lower == QLatin1String("width"))
        return placeInTwips(*widget, Edge::Width, text);
    if (lower == QLatin1String("height"))
        return placeInTwips(*widget, Edge::Height, text);
    return std::nullopt;
}

bool setDynamicProperty(QObject& object, const QString& name, const QString& text)
{
    // Only a dynamic property already present can be set; an unknown name is refused rather than
    // created. The stored value's type drives the conversion, and an invalid stored value takes
    // the text as a string.
    for (const QByteArray& dynamicName : object.dynamicPropertyNames()) {
        if (name.compare(QLatin1String(dynamicName), Qt::CaseInsensitive) != 0)
            continue;
        const QVariant current = object.property(dynamicName);
        const auto value = current.isValid() ? valueOfType(text, current.metaType()) : QVariant(text);
        if (!value)
            return false;
        object.setProperty(dynamicName, *value);
        return true;
    }
    return false;
}

} // namespace

bool setPropertyByName(QObject& object, const QString& name, const QString& text)
{
    // An empty name is refused at once; the stages below are tried in order, and the first that
    // recognises the name decides the result.
    if (name.isEmpty())
        return false;
    if (const auto property = ownProperty(object, name))
        return writeProperty(object, *property, text);
    if (const auto done = setParameterSetProperty(object, name, text))
        return *done;
    return setDynamicProperty(object, name, text);
}
