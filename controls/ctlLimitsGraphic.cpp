#include "controls/ctlLimitsGraphic.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cstdlib>

namespace {

constexpr quint32 BackColor = 0xC0FFFF;
constexpr quint32 ForeColor = 0x80000012;

// The scale whose corners are the envelope's overall corners (y up, no margin); none while
// the envelope has no corners or no width or height.
std::optional<GraphScale> envelopeScale(const clsLimits& limits)
{
    const clsPoint* left = limits.getLeftPoint();
    const clsPoint* right = limits.getRightPoint();
    if (!left || !right || left->x() == right->x() || left->Y() == right->Y())
        return std::nullopt;
    return GraphScale::fromCorners(left->x(), left->Y(), right->x(), right->Y());
}

} // namespace

ctlLimitsGraphic::ctlLimitsGraphic(const QString& name, QWidget* parent)
    : ControlBase(name, parent), Command1_(new QPushButton(QStringLiteral("Command1"), this)),
      Label1_(new QLabel(QStringLiteral("Label1"), this))
{
    // The design placed a button and a label on the surface; nothing uses them.
    Command1_->setObjectName(QStringLiteral("Command1"));
    placeWidget(Command1_, TwipsRect{3000, 600, 735, 375});
    Label1_->setObjectName(QStringLiteral("Label1"));
    placeWidget(Label1_, TwipsRect{3720, 2760, 1215, 495});

    QPalette background = palette();
    background.setColor(QPalette::Window, color(BackColor));
    setPalette(background);
    setAutoFillBackground(true);
    Move(0, 0, 5040, 3360);
}

void ctlLimitsGraphic::DrawLimits(std::shared_ptr<clsLimits> value)
{
    limits_ = std::move(value);
    DrawAllLimits();
}

void ctlLimitsGraphic::Refresh()
{
    if (limits_)
        DrawAllLimits();
}

GraphScale ctlLimitsGraphic::currentScale() const
{
    if (envelopeScale_)
        return *envelopeScale_;
    return GraphScale{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void ctlLimitsGraphic::DrawAllLimits()
{
    clearSurface(BackColor);
    if (!limits_)
        return;
    if (auto painter = surface().painter()) {
        // Later polygons cover earlier ones; the oil-cooling limit only over an application limit.
        FillLimitPolygon(*painter, limits_->GetLimitType(-1));
        const clsLimit* application = limits_->GetLimitType(0);
        FillLimitPolygon(*painter, application);
        if (application)
            FillLimitPolygon(*painter, limits_->GetLimitType(2));
    }
    ScaleToEnvelope();
    update();
}

void ctlLimitsGraphic::ScaleToEnvelope()
{
    if (const auto scale = envelopeScale(*limits_))
        envelopeScale_ = scale;
}

void ctlLimitsGraphic::FillLimitPolygon(QPainter& painter, const clsLimit* limit)
{
    if (!limit || limit->Points().Count() == 0)
        return;
    const auto envelope = envelopeScale(*limits_);
    if (!envelope)
        return;
    const GraphScale& scale = *envelope;
    // Whole pixels per degree, the remainder dropped: a narrower envelope than one degree
    // cannot be scaled and is not painted.
    const qint32 unitsWide = toInt32(scale.width);
    const qint32 unitsHigh = toInt32(scale.height);
    if (unitsWide == 0 || unitsHigh == 0)
        return;
    const qint32 kx = std::abs(width() / unitsWide);
    const qint32 ky = std::abs(height() / unitsHigh);

    QPolygon polygon;
    for (const clsPoint* point : limit->Points())
        polygon.append(QPoint(toInt32(std::abs((point->x() - scale.left) * kx)),
                              toInt32(std::abs((point->Y() - scale.top) * ky))));
    painter.setBrush(color(static_cast<quint32>(limit->Color())));
    painter.setPen(QPen(color(ForeColor), 1));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void ctlLimitsGraphic::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = currentScale().fromPixels(event->position(), size());
    emit PointClick(static_cast<float>(at.x()), static_cast<float>(at.y()));
}
