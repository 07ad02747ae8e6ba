/*
 * Lays out an export form in twips, with no behaviour. A white header Container has only a grey
 * bottom border, a ContainerOld frame holds a list view and two AdvanceText fields, a thin
 * separator follows, and two buttons sit bottom right. Nothing is connected and nothing is read
 * back. Every child belongs to the form or its frame.
 */
#include "shell/frmExport.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/ContainerOld.h"
#include "controls/TwipsGeometry.h"

#include <QPushButton>
#include <QTreeWidget>

frmExport::frmExport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Form1"));
    // The header below spans the same 6600-twip width, so it covers the form from edge to edge.
    resize(twipsToPixels(6600), twipsToPixels(5400));

    auto* head = new Container(QStringLiteral("ContainerHead"), this);
    head->setBackColor(0xFFFFFF);
    head->setCaptionVisible(false);
    head->setBorderLeftColor(0xFFFFFF);
    head->setBorderTopColor(0xFFFFFF);
    head->setBorderRightColor(0xFFFFFF);
    // Only the bottom border differs from the white fill, so the header reads as a white band
    // above a grey line.
    head->setBorderBottomColor(0xC0C0C0);
    head->Move(0, 0, 6600, 735);

    auto* frame = new ContainerOld(QStringLiteral("ContainerOld1"), this);
    frame->Move(120, 855, 6360, 3615);
    auto* list = new QTreeWidget(frame);
    list->setObjectName(QStringLiteral("ListView1"));
    // Without root decoration the tree widget shows a flat list.
    list->setRootIsDecorated(false);
    // Placed in the frame's own coordinates, 120 twips in from its left edge, like both fields
    // below it.
    placeWidget(list, {120, 240, 6120, 2415});
    auto* format = new AdvanceText(QStringLiteral("lstFormat"), frame);
    format->Move(120, 2775, 6120, 285);
    format->setCaptionVisible(true);
    format->setCaptionText(QStringLiteral("Format"));
    format->setCaptionWidth(1215);
    // Only the format field shows a button.
    format->setButtonVisible(true);
    format->setTextText(QString());
    auto* destination = new AdvanceText(QStringLiteral("textFilename"), frame);
    destination->Move(120, 3180, 6120, 285);
    destination->setCaptionVisible(true);
    destination->setCaptionText(QStringLiteral("Destination "));
    destination->setCaptionWidth(1215);
    destination->setTextText(QString());

    auto* separator = new Container(QStringLiteral("ContainerSeparator"), this);
    separator->setCaptionVisible(false);
    separator->setBorderBottomColor(0xFFFFFF);
    // At 30 twips high, this container shows only its borders, drawn as a separator line.
    separator->Move(120, 4590, 6360, 30);

    auto* command1 = new QPushButton(QStringLiteral("Command1"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    placeWidget(command1, {3960, 4800, 1215, 375});
    auto* command2 = new QPushButton(QStringLiteral("Command1"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    // 5265 + 1215 = 6480, which lines the right button up with the frame's right edge (120 +
    // 6360).
    placeWidget(command2, {5265, 4800, 1215, 375});
}
