#pragma once

#include "controls/ContainedControls.h"
#include "controls/ControlBase.h"
#include "controls/DesignStore.h"

#include <QFont>
#include <QList>

// The program's basic panel: holds other controls, draws an optional caption at one of
// nine positions and a border of four separately coloured lines, and reports the client
// rectangle its users lay their children out in.
class Container : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 CaptionForeColor READ CaptionForeColor WRITE setCaptionForeColor)
    Q_PROPERTY(bool BorderVisible READ BorderVisible WRITE setBorderVisible)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QString CaptionText READ CaptionText WRITE setCaptionText)
    Q_PROPERTY(bool CaptionVisible READ CaptionVisible WRITE setCaptionVisible)
    Q_PROPERTY(qint32 CaptionAlignment READ CaptionAlignment WRITE setCaptionAlignment)
    Q_PROPERTY(bool Border3D READ Border3D WRITE setBorder3D)
    Q_PROPERTY(quint32 BorderLeftColor READ BorderLeftColor WRITE setBorderLeftColor)
    Q_PROPERTY(quint32 BorderTopColor READ BorderTopColor WRITE setBorderTopColor)
    Q_PROPERTY(quint32 BorderRightColor READ BorderRightColor WRITE setBorderRightColor)
    Q_PROPERTY(quint32 BorderBottomColor READ BorderBottomColor WRITE setBorderBottomColor)
    Q_PROPERTY(quint32 BordersColor READ BordersColor WRITE setBordersColor)
    Q_PROPERTY(qint32 BorderRightGap READ BorderRightGap WRITE setBorderRightGap)
    Q_PROPERTY(qint32 BorderBottomGap READ BorderBottomGap WRITE setBorderBottomGap)
    Q_PROPERTY(double InternalLeft READ InternalLeft)
    Q_PROPERTY(double InternalTop READ InternalTop)
    Q_PROPERTY(double InternalWidth READ InternalWidth)
    Q_PROPERTY(double InternalHeight READ InternalHeight)

public:
    explicit Container(const QString& name, QWidget* parent = nullptr);

    // A disabled frame draws its caption in the platform's disabled text colour.
    void setEnabledFlag(bool enabled) override;

    // The controls placed inside, in the order they were added.
    QList<QWidget*> Controls() const;

    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);
    quint32 CaptionForeColor() const { return captionForeColor_; }
    void setCaptionForeColor(quint32 color);
    bool BorderVisible() const { return borderVisible_; }
    void setBorderVisible(bool visible);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    QString CaptionText() const { return captionText_; }
    void setCaptionText(const QString& text);
    bool CaptionVisible() const { return captionVisible_; }
    void setCaptionVisible(bool visible);
    qint32 CaptionAlignment() const { return captionAlignment_; }
    void setCaptionAlignment(qint32 alignment);
    bool Border3D() const { return border3D_; }
    void setBorder3D(bool border3D);
    quint32 BorderLeftColor() const { return borderLeftColor_; }
    void setBorderLeftColor(quint32 color);
    quint32 BorderTopColor() const { return borderTopColor_; }
    void setBorderTopColor(quint32 color);
    quint32 BorderRightColor() const { return borderRightColor_; }
    void setBorderRightColor(quint32 color);
    quint32 BorderBottomColor() const { return borderBottomColor_; }
    void setBorderBottomColor(quint32 color);
    quint32 BordersColor() const { return bordersColor_; }
    void setBordersColor(quint32 color);
    qint32 BorderRightGap() const { return borderRightGap_; }
    void setBorderRightGap(qint32 gap);
    qint32 BorderBottomGap() const { return borderBottomGap_; }
    void setBorderBottomGap(qint32 gap);

    double InternalLeft() const;
    double InternalTop() const;
    double InternalWidth() const;
    double InternalHeight() const;

    // Clears the surface and draws caption and border again.
    void Refresh();
    void Border(quint32 leftColor, quint32 topColor, quint32 rightColor, quint32 bottomColor);
    // Paints the picture at its natural size, top-left corner at (x1, y1) twips, until the next Refresh.
    void PaintPic(const QPixmap& picture, float x1, float y1);

    // The caption's top-left corner in twips for the current alignment and text size.
    QPointF captionPosition(double textWidth, double textHeight) const;

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

signals:
    void Resize();
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void changed(const QString& entry);
    void drawLine(QPainter& painter, quint32 color, double x1, double y1, double x2, double y2);
    bool onOwnSurface(const QMouseEvent* event) const;

    ContainedControls controls_;
    QString captionText_ = QStringLiteral("Caption");
    quint32 backColor_ = 0x8000000F;
    quint32 captionForeColor_ = 0;
    quint32 borderLeftColor_ = 0x808080;
    quint32 borderTopColor_ = 0x808080;
    quint32 borderRightColor_ = 0x808080;
    quint32 borderBottomColor_ = 0x808080;
    quint32 bordersColor_ = 0x808080;
    quint32 drawColor_ = 0x80000012; // the colour of the last line or text drawn
    qint32 captionAlignment_ = 0;
    qint32 borderRightGap_ = 25;
    qint32 borderBottomGap_ = 25;
    bool borderVisible_ = true;
    bool captionVisible_ = false;
    bool border3D_ = false;
    bool pressedOnSurface_ = false;
};
