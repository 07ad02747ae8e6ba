#pragma once

#include "controls/ControlBase.h"
#include "controls/DesignStore.h"
#include "controls/GraphLayout.h"
#include "controls/GraphScale.h"
#include "model/clsLimits.h"

#include <QFont>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QTimer;

// A compressor's application envelope: the limit curves in the plane of evaporating (x)
// and condensing (y) dew temperature over a grid with tick labels and axis titles, and the
// operating point as a blue marker. While the pointer is over it, a label names the curve under
// the pointer and its coordinates, and two lines drop to the pointer from the left and below.
class ctlGraph : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 ScaleHeight READ ScaleHeight WRITE setScaleHeight)
    Q_PROPERTY(qint32 ScaleWidth READ ScaleWidth WRITE setScaleWidth)
    Q_PROPERTY(qint32 ScaleLeft READ ScaleLeft WRITE setScaleLeft)
    Q_PROPERTY(qint32 ScaleTop READ ScaleTop WRITE setScaleTop)
    Q_PROPERTY(bool AxisVisible READ AxisVisible WRITE setAxisVisible)
    Q_PROPERTY(quint32 AxisColor READ AxisColor WRITE setAxisColor)
    Q_PROPERTY(bool GridVisible READ GridVisible WRITE setGridVisible)
    Q_PROPERTY(qint32 GridGap READ GridGap WRITE setGridGap)
    Q_PROPERTY(quint32 GridColor READ GridColor WRITE setGridColor)
    Q_PROPERTY(QString TextY READ TextY WRITE setTextY)
    Q_PROPERTY(QString TextX READ TextX WRITE setTextX)

public:
    explicit ctlGraph(const QString& name, QWidget* parent = nullptr);

    // The curves: the caller's collection itself, or an empty one made on first use.
    clsLimits& limits();
    // Keeps the collection and frames the graph on it; draws nothing.
    void setLimits(std::shared_ptr<clsLimits> value);
    int Count();

    QString TextY() const { return textY_; }
    void setTextY(const QString& text) { textY_ = text; }
    QString TextX() const { return textX_; }
    void setTextX(const QString& text) { textX_ = text; }
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);

    // The surface's scale as whole numbers. Setting one lasts until the next redraw frames
    // the graph again.
    qint32 ScaleHeight() const;
    void setScaleHeight(qint32 value);
    qint32 ScaleWidth() const;
    void setScaleWidth(qint32 value);
    qint32 ScaleLeft() const;
    void setScaleLeft(qint32 value);
    qint32 ScaleTop() const;
    void setScaleTop(qint32 value);

    bool AxisVisible() const { return axisVisible_; }
    void setAxisVisible(bool visible);
    quint32 AxisColor() const { return axisColor_; }
    void setAxisColor(quint32 color);
    // Stays False while the gap is below 2.
    bool GridVisible() const { return gridVisible_; }
    void setGridVisible(bool visible);
    // A gap below 3 also turns the grid off.
    qint32 GridGap() const { return gridGap_; }
    void setGridGap(qint32 gap);
    quint32 GridColor() const { return gridColor_; }
    void setGridColor(quint32 color);

    void ScaleGraph(double vX1, double vY1, double vX2, double vY2);
    // Draws everything again: grid, axes, labels, titles, the curves and the operating point.
    void DrawLimit();
    // The operating point (a copy); drawn at the next DrawLimit.
    void setPoint(const clsPoint& point);
    // Forgets curves and operating point and draws the empty graph.
    void Clear();
    // The picture as it now stands, without the pointer display.
    QImage PictureImage() const { return surfaceImage(); }
    // Image pixels per logical pixel of the picture from the next drawing on; 0 (the start)
    // follows the screen. A printed picture asks for the printer's finer pixels.
    void setPictureDevicePixelRatio(qreal ratio);

    // The scale the picture was drawn in, for placing things on it.
    const GraphScale& userScale() const { return scale_; }

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

    // Who is under the pointer, asked while the pointer display is up (the screen by default).
    void setWidgetUnderCursor(std::function<QWidget*()> widgetUnderCursor);

signals:
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void changed(const QString& entry);
    void setScale(float GraphScale::*member, qint32 value, const QString& entry);

    // Drawing, in ctlGraphDrawing.cpp.
    void DrawAxes();
    GraphLayout layout() const;
    bool scaleIsFinite() const;
    void drawGrid(QPainter& painter, const GraphLayout& layout) const;
    void drawAxisLines(QPainter& painter) const;
    void drawTickLabels(QPainter& painter, const GraphLayout& layout);
    void PrintRotatedText(QPainter& painter, const GraphLayout& layout, const QString& text, int angle,
                          bool isY);
    void drawCurves(QPainter& painter) const;
    void DrawOneLimit(QPainter& painter, const clsLimit* limit) const;
    void drawCaptions(QPainter& painter, const std::vector<const clsLimit*>& drawn) const;
    // Text by its top-left corner in pixels of the picture, turned by the angle in degrees.
    void printAt(QPainter& painter, const QPointF& pixel, const QString& text, const QFont& font,
                 int angle = 0) const;

    // Pointer display, in ctlGraphPointer.cpp.
    QString curveUnder(const QPoint& pixel) const;
    void placePointerLabel(float x, float y);
    void hidePointerDisplay();
    void checkPointerStillOver();

    std::shared_ptr<clsLimits> limits_;
    std::optional<clsPoint> leftCorner_;
    std::optional<clsPoint> rightCorner_;
    std::optional<clsPoint> point_;

    GraphScale scale_;
    qreal pictureRatio_ = 0;
    // Where the axes' labels and titles stand, in pixels: captions keep clear of them.
    std::vector<QRectF> axisTexts_;
    // The curves alone, drawn like the picture but on a transparent image: the pointer
    // names what it finds here, so grid, labels and titles never pass for a curve.
    PersistentImage curves_;

    QLabel* lblXY_;
    QTimer* timer_;
    QPointF pointer_;
    std::function<QWidget*()> widgetUnderCursor_;

    quint32 backColor_ = 0xFFFFFF;
    quint32 axisColor_ = 0;
    quint32 gridColor_ = 2;
    qint32 gridGap_ = 5;
    bool axisVisible_ = true;
    bool gridVisible_ = false;
    QString textY_;
    QString textX_;
};
