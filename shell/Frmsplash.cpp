#include "shell/Frmsplash.h"

#include "controls/TwipsGeometry.h"
#include "core/ModuleApplication.h"
#include "shell/BoldTahomaLabel.h"
#include "shell/ScreenPlacement.h"
#include "shell/SvgPicture.h"
#include "shell/VersionText.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>

Frmsplash::Frmsplash(std::chrono::milliseconds wait)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), wait_(wait)
{
    setObjectName(QStringLiteral("Frmsplash"));
    resize(twipsToPixels(4485), twipsToPixels(5040));

    picture1_ = new QLabel(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    placeWidget(picture1_, {0, 0, 4470, 5025});
    picture1_->setPixmap(QPixmap::fromImage(svgPicture(QStringLiteral("splash"), picture1_->size(), devicePixelRatioF())));

    lblVersion_ = boldTahomaLabel(QStringLiteral("lblVersion"), QString(), 8.25, {3600, 4800, 855, 255}, picture1_);
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Light enough to read on the picture's dark foot, and clear of its edge.
    lblVersion_->setIndent(6);
    QPalette grey = lblVersion_->palette();
    grey.setColor(QPalette::WindowText, QColor(0xC8, 0xC8, 0xC8));
    lblVersion_->setPalette(grey);

    lblAlphaVersion_ =
        boldTahomaLabel(QStringLiteral("lblAlphaVersion"), QStringLiteral("Alpha version"), 27.75, {360, 2160, 3975, 735}, picture1_);
    lblAlphaVersion_->setAlignment(Qt::AlignCenter);
    lblAlphaVersion_->setVisible(isAlphaVersion());
}

void Frmsplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    // Queued, so that the start-up's one yield runs it: window managers seldom activate
    // a frameless splash.
    QTimer::singleShot(0, this, &Frmsplash::Form_Activate);
}

void Frmsplash::Form_Activate()
{
    lblVersion_->setText(programVersionText());
    // The design's box runs past the picture's foot, which cut the text's lower part: the box
    // is as high as the text in its final font and ends inside the picture.
    const int textHeight = lblVersion_->sizeHint().height();
    lblVersion_->setGeometry(lblVersion_->x(), picture1_->height() - textHeight - 2, lblVersion_->width(), textHeight);
    resize(picture1_->size());
    centreOnScreen(*this);

    const QPointer<Frmsplash> self(this);
    QEventLoop wait;
    QTimer::singleShot(wait_, &wait, &QEventLoop::quit);
    wait.exec();
    if (self)
        waited_ = true;
}
