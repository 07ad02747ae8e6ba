#pragma once

#include <QWidget>

// The overlay that dims the main window while a selection runs: a child of the main
// window over its whole area, painting the highlight colour at an alpha and taking
// every mouse click, so nothing under it can be reached. It does not follow later
// changes of the main window's size.
class formHide final : public QWidget
{
    Q_OBJECT

public:
    explicit formHide(QWidget& mainWindow);

    qint32 alpha() const { return alpha_; }
    void setAlpha(qint32 alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint32 alpha_ = 255;
};
