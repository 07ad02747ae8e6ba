#pragma once

#include "controls/ControlBase.h"
#include "controls/GraphScale.h"
#include "model/clsLimits.h"

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

// A simpler envelope view: the over limit, the application limit and the oil-cooling limit
// of an envelope as filled polygons, each in its colour, scaled in whole pixels per degree so
// that the envelope's bounding box fills the control from its top-left corner.
class ctlLimitsGraphic : public ControlBase
{
    Q_OBJECT

public:
    explicit ctlLimitsGraphic(const QString& name, QWidget* parent = nullptr);

    // Keeps the caller's collection and paints it.
    void DrawLimits(std::shared_ptr<clsLimits> value);
    // Paints the kept collection again; nothing before one was given.
    void Refresh();

    // The scale positions are reported in: twips until an envelope set it, then the envelope's.
    GraphScale currentScale() const;

signals:
    void PointClick(float X, float Y);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawAllLimits();
    void FillLimitPolygon(QPainter& painter, const clsLimit* limit);
    void ScaleToEnvelope();

    std::shared_ptr<clsLimits> limits_;
    std::optional<GraphScale> envelopeScale_;
    QPushButton* Command1_;
    QLabel* Label1_;
};
