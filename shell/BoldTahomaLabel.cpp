/*
 * Builds a bold Tahoma label at a fractional point size, names it and places it in twips on its
 * parent, which owns it.
 */
#include "shell/BoldTahomaLabel.h"

QLabel* boldTahomaLabel(const QString& name, const QString& text, double points, const TwipsRect& twips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    placeWidget(label, twips);
    return label;
}
