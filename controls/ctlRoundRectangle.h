#pragma once

#include "controls/ControlBase.h"
#include "controls/DesignStore.h"

// A decorative panel: a rectangle with rounded corners in an interior colour, an optional
// colour-gradient band along its top or left side separated by a line, and a one-pixel
// outline. Everything is in pixels of the client area.
class ctlRoundRectangle : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(bool Gradient READ Gradient WRITE setGradient)
    Q_PROPERTY(quint32 GradientColorStart READ GradientColorStart WRITE setGradientColorStart)
    Q_PROPERTY(quint32 GradientColorStop READ GradientColorStop WRITE setGradientColorStop)
    Q_PROPERTY(qint32 GradientFillRect READ GradientFillRect WRITE setGradientFillRect)
    Q_PROPERTY(qint32 CornerSize READ CornerSize WRITE setCornerSize)
    Q_PROPERTY(quint32 RectBorderColor READ RectBorderColor WRITE setRectBorderColor)
    Q_PROPERTY(qint32 GradientSizeMode READ GradientSizeMode WRITE setGradientSizeMode)
    Q_PROPERTY(qint16 GradientSizeValue READ GradientSizeValue WRITE setGradientSizeValue)
    Q_PROPERTY(quint32 RectInteriorColor READ RectInteriorColor WRITE setRectInteriorColor)
    Q_PROPERTY(qint32 GradientPosition READ GradientPosition WRITE setGradientPosition)

public:
    explicit ctlRoundRectangle(const QString& name, QWidget* parent = nullptr);

    bool Gradient() const { return gradient_; }
    void setGradient(bool gradient);
    quint32 GradientColorStart() const { return gradientColorStart_; }
    void setGradientColorStart(quint32 color);
    quint32 GradientColorStop() const { return gradientColorStop_; }
    void setGradientColorStop(quint32 color);
    // 0 the colour changes from left to right, 1 from top to bottom.
    qint32 GradientFillRect() const { return gradientFillRect_; }
    void setGradientFillRect(qint32 mode);
    qint32 CornerSize() const { return cornerSize_; }
    void setCornerSize(qint32 size);
    quint32 RectBorderColor() const { return rectBorderColor_; }
    void setRectBorderColor(quint32 color);
    // 1: GradientSizeValue is a percentage of the height; otherwise pixels.
    qint32 GradientSizeMode() const { return gradientSizeMode_; }
    void setGradientSizeMode(qint32 mode);
    // Negative is taken as 0; in percent mode, above 100 as 100.
    qint16 GradientSizeValue() const { return gradientSizeValue_; }
    void setGradientSizeValue(qint16 value);
    quint32 RectInteriorColor() const { return rectInteriorColor_; }
    void setRectInteriorColor(quint32 color);
    // 0 band along the top, 1 along the left side, otherwise no band.
    qint32 GradientPosition() const { return gradientPosition_; }
    void setGradientPosition(qint32 position);

    QImage Image() const { return surfaceImage(); }

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

signals:
    void Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void changed(const QString& entry);
    void Repaint();
    void PaintRoundRect();
    void paintBand(QPainter& painter, int bandSize);

    QString caption_ = QStringLiteral("aa");
    quint32 gradientColorStart_ = 0x8000000F;
    quint32 gradientColorStop_ = 0;
    quint32 rectBorderColor_ = 0;
    quint32 rectInteriorColor_ = 0x8000000F;
    qint32 gradientFillRect_ = 1;
    qint32 cornerSize_ = 20;
    qint32 gradientSizeMode_ = 0;
    qint32 gradientPosition_ = 0;
    qint16 gradientSizeValue_ = 30;
    bool gradient_ = true;
};
