#include "shell/formHide.h"

#include <QPainter>

formHide::formHide(QWidget& mainWindow) : QWidget(&mainWindow)
{
    setObjectName(QStringLiteral("formHide"));
    // With no system background, the main window shows through wherever the fill is translucent.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(mainWindow.rect());
}

void formHide::setAlpha(qint32 alpha)
{
    // Values outside 0–255 are clamped: for example, 300 paints as 255 and -5 as 0.
    alpha_ = qBound(0, alpha, 255);
    update();
}

void formHide::paintEvent(QPaintEvent*)
{
    QColor color = palette().color(QPalette::Highlight);
    color.setAlpha(alpha_);
    QPainter(this).fillRect(rect(), color);
}
