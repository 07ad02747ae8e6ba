/*
 * Hosts a bench for drawing envelope limits on a ctlGraph. Text fields and buttons are created
 * from two tables and later found by object name. limits_ is the collection the graph draws, and
 * both hold it. current_ is the limit being built: Command4 starts a new one with a colour,
 * Command3 adds one typed point, Command5 replaces its points from a typed list, and Command6
 * empties it. A new limit enters the collection through joinCurrentLimit only once it holds a
 * point. The shared pointers are made on first use by limits() and currentLimit().
 */
#include "shell/laboratorio.h"

#include "controls/TwipsGeometry.h"
#include "controls/ctlGraph.h"
#include "core/Numbers.h"
#include "model/EnvelopeText.h"
#include "model/clsLimits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One design-time control: its object name, its starting text, and its rectangle in twips.
struct Design
{
    const char* name;
    const char* text;
    TwipsRect rect;
};

// The names here are the keys that field() looks up. Renaming an entry breaks every click handler
// that reads it.
constexpr Design fields[] = {
    {"txtx", "Text1", {1200, 3720, 1335, 375}}, {"txty", "Text2", {1200, 4200, 1335, 375}},
    {"Text3", "Text3", {120, 6360, 375, 375}},  {"Text1", "Text1", {600, 5880, 6135, 375}},
    {"Text2", "Text2", {600, 6360, 6135, 375}},
};

// Only the buttons named in the connects below react to clicks.
constexpr Design buttons[] = {
    {"Command1", "Command1", {4320, 5040, 2175, 615}},     {"Command2", "Command2", {360, 5400, 1095, 375}},
    {"Command3", "Command3", {2760, 3720, 2175, 855}},     {"Command4", "Nuovo Limite", {5880, 3720, 1335, 495}},
    {"Command5", "Command5", {6840, 6360, 615, 375}},      {"Command6", "Erase Limite", {5880, 4320, 1335, 495}},
    {"Command7", "Command7", {8640, 1320, 1215, 255}},
};

} // namespace

laboratorio::laboratorio(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("laboratorio"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(twipsToPixels(11925), twipsToPixels(7425));

    ctlGraph1_ = new ctlGraph(QStringLiteral("ctlGraph1"), this);
    ctlGraph1_->Move(720, 240, 5415, 2895);
    ctlGraph1_->setAxisVisible(true);
    ctlGraph1_->setAxisColor(0x80FFFF);
    ctlGraph1_->setGridVisible(true);
    ctlGraph1_->setGridGap(5);
    ctlGraph1_->setGridColor(0x80FF80);

    for (const Design& d : fields) {
        auto* edit = new QLineEdit(QString::fromLatin1(d.text), this);
        edit->setObjectName(QString::fromLatin1(d.name));
        placeWidget(edit, d.rect);
    }
    for (const Design& d : buttons) {
        auto* push = new QPushButton(QString::fromLatin1(d.text), this);
        push->setObjectName(QString::fromLatin1(d.name));
        placeWidget(push, d.rect);
    }
    // Kept for the layout; nothing draws in them.
    for (const Design& d : {Design{"picDimesion", "", {6000, 2400, 3765, 2895}}, Design{"Image1", "", {8280, 720, 12000, 9000}}}) {
        auto* empty = new QLabel(this);
        empty->setObjectName(QString::fromLatin1(d.name));
        placeWidget(empty, d.rect);
        empty->lower();
    }

    // button() finds these by the names in the table above, so the names must match exactly.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &laboratorio::Command1_Click);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &laboratorio::Command3_Click);
    connect(button(QStringLiteral("Command4")), &QPushButton::clicked, this, &laboratorio::Command4_Click);
    connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, &laboratorio::Command5_Click);
    connect(button(QStringLiteral("Command6")), &QPushButton::clicked, this, &laboratorio::Command6_Click);

    // Form_Load
    ctlGraph1_->ScaleGraph(-50, 100, 50, -10);
}

laboratorio::~laboratorio() = default;

QLineEdit* laboratorio::field(const QString& name) const
{
    return findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
}

QPushButton* laboratorio::button(const QString& name) const
{
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

// Made on first use, so the graph and the handlers always share the same collection object.
clsLimits& laboratorio::limits()
{
    if (!limits_)
        limits_ = std::make_shared<clsLimits>();
    return *limits_;
}

clsLimit& laboratorio::currentLimit()
{
    if (!current_)
        current_ = std::make_shared<clsLimit>();
    return *current_;
}

void laboratorio::Command1_Click()
{
    ctlGraph1_->ScaleGraph(-30, 40, 30, -40);
    ctlGraph1_->setGridVisible(true);
    ctlGraph1_->setAxisVisible(true);
}

void laboratorio::Command4_Click()
{
    // Text3 gives the new limit's colour. Text that is not a number, or a value that does not fit
    // 32 bits, leaves the bench as it was.
    const std::optional<double> color = textToNumber(field(QStringLiteral("Text3"))->text());
    if (!color)
        return;
    std::int32_t wholeColor = 0;
    try {
        wholeColor = toInt32(*color);
    } catch (const NumberOverflow&) {
        return;
    }
    // This replaces current_. A limit that was already joined stays in the collection. One that
    // never got a point is dropped.
    current_ = std::make_shared<clsLimit>();
    current_->setColor(wholeColor);
    currentWaitsToJoin_ = true;
    // Called only to create limits_, so the graph receives the shared collection rather than a
    // null pointer.
    limits();
    ctlGraph1_->setLimits(limits_);
}

void laboratorio::joinCurrentLimit()
{
    // A limit joins only once, and only when it holds at least one point.
    if (!currentWaitsToJoin_ || currentLimit().Points().Count() == 0)
        return;
    currentWaitsToJoin_ = false;
    limits().add(current_);
    ctlGraph1_->setLimits(limits_);
}

void laboratorio::Command3_Click()
{
    const std::optional<double> x = textToNumber(field(QStringLiteral("txtx"))->text());
    const std::optional<double> y = textToNumber(field(QStringLiteral("txty"))->text());
    if (!x || !y)
        return;
    // While a new limit waits, the point goes to it. Otherwise it goes to the collection's item at
    // index Count(). A null item stops the click.
    clsLimit* target = currentWaitsToJoin_ ? current_.get() : limits().Item(limits().Count());
    if (!target)
        return;
    // Example: after Command4, typing 1 and 2 adds the point to current_, and joinCurrentLimit
    // then puts that limit into the collection.
    target->Points().add(*x, *y);
    joinCurrentLimit();
    ctlGraph1_->DrawLimit();
    for (const char* name : {"txtx", "txty", "Text1"})
        field(QString::fromLatin1(name))->clear();
    listPoints();
}

// Text1 shows the current limit's points in the form "(x;y);(x;y)".
void laboratorio::listPoints()
{
    QStringList points;
    for (const clsPoint* point : currentLimit().Points())
        points.append(QStringLiteral("(") + numberToText(point->x()) + QStringLiteral(";") + numberToText(point->Y())
                      + QStringLiteral(")"));
    field(QStringLiteral("Text1"))->setText(points.join(QLatin1Char(';')));
}

void laboratorio::Command5_Click()
{
    QList<QPointF> points;
    try {
        // An unreadable list leaves the current points untouched.
        points = readEnvelopeText(field(QStringLiteral("Text2"))->text());
    } catch (const EnvelopeTextError&) {
        return;
    }
    clsPoints& target = currentLimit().Points();
    // The typed list replaces all points, and an empty limit can join here as soon as the list
    // gives it points.
    target.ClearAll();
    for (const QPointF& point : points)
        target.add(point.x(), point.y());
    joinCurrentLimit();
    ctlGraph1_->DrawLimit();
}

void laboratorio::Command6_Click()
{
    // The limit stays in the collection with no points.
    currentLimit().Points().ClearAll();
    ctlGraph1_->DrawLimit();
}
