/*
 * Maps the program's icon keys to SVG icons from the resources. A single entry table drives both
 * the key list and the lookup. Each is built once, on first use, as a function-local static, so
 * keys() keeps the table's order and icon() matches keys by exact case.
 */
#include "shell/ImageList16.h"

#include <QHash>

namespace {

struct Entry
{
    const char* key;
    const char* file;
};

// In the order keys() lists them; files whose names would clash on a system that ignores case
// get their own names.
constexpr Entry entries[] = {
    {"copy", "copy"},
    {"export", "export"},
    {"printpreview", "printpreview"},
    {"printer", "printer"},
    {"selection", "selection"},
    {"frecciaup", "frecciaup"},
    {"frecciadown", "frecciadown"},
    {"cascade", "cascade"},
    {"tilehorizontal", "tilehorizontal"},
    {"tilevertical", "tilevertical"},
    {"buttonx", "buttonx"},
    {"frameresize", "frameresize"},
    {"ledgreen", "ledgreen"},
    {"ledred", "ledred"},
    {"ledorange", "ledorange"},
    {"ledblue", "ledblue"},
    {"start", "start"},
    {"selectionForm", "selection_form"},
    {"ledRed", "led_red_dark"},
    {"LedOrange", "led_orange_dark"},
    {"msgattention", "msgattention"},
    {"msgerror", "msgerror"},
    {"msginformation", "msginformation"},
    {"buttondown", "buttondown"},
    {"buttonup", "buttonup"},
};

const QHash<QString, QIcon>& icons()
{
    static const QHash<QString, QIcon> table = [] {
        QHash<QString, QIcon> loaded;
        for (const Entry& entry : entries)
            loaded.insert(QString::fromLatin1(entry.key),
                          QIcon(QStringLiteral(":/shell/icons/%1.svg").arg(QString::fromLatin1(entry.file))));
        return loaded;
    }();
    return table;
}

} // namespace

namespace ImageList16 {

const QStringList& keys()
{
    static const QStringList list = [] {
        QStringList all;
        for (const Entry& entry : entries)
            all.append(QString::fromLatin1(entry.key));
        return all;
    }();
    return list;
}

QIcon icon(const QString& key)
{
    // QHash::value gives a default-constructed QIcon for a key it does not hold.
    return icons().value(key);
}

} // namespace ImageList16
