#pragma once

#include "controls/ControlBase.h"
#include "controls/DesignStore.h"

#include <QFont>

// The earlier form of the drawn frame: holds other controls, shows an optional caption at
// the left edge and a one-coloured rectangular border, and reports its client rectangle.
class ContainerOld : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(bool BorderVisible READ BorderVisible WRITE setBorderVisible)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QString CaptionText READ CaptionText WRITE setCaptionText)
    Q_PROPERTY(bool CaptionVisible READ CaptionVisible WRITE setCaptionVisible)
    Q_PROPERTY(qint32 CaptionAlignment READ CaptionAlignment WRITE setCaptionAlignment)
    Q_PROPERTY(double InternalHeight READ InternalHeight)
    Q_PROPERTY(double InternalWidth READ InternalWidth)
    Q_PROPERTY(double InternalLeft READ InternalLeft)
    Q_PROPERTY(double InternalTop READ InternalTop)

public:
    explicit ContainerOld(const QString& name, QWidget* parent = nullptr);

    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);
    quint32 BorderColor() const { return borderColor_; }
    void setBorderColor(quint32 color);
    bool BorderVisible() const { return borderVisible_; }
    void setBorderVisible(bool visible);
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 color);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    QString CaptionText() const { return captionText_; }
    void setCaptionText(const QString& text);
    bool CaptionVisible() const { return captionVisible_; }
    void setCaptionVisible(bool visible);
    // 0 top, 1 middle, 2 bottom, all at the left edge; any other value the corner (0, 0).
    qint32 CaptionAlignment() const { return captionAlignment_; }
    void setCaptionAlignment(qint32 alignment);

    // Places the border and draws the caption.
    void Refresh();

    double InternalHeight() const;
    double InternalWidth() const;
    double InternalLeft() const;
    double InternalTop() const;

    // The caption's top-left corner in twips for the current alignment.
    QPointF captionPosition() const;

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

signals:
    void Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void changed(const QString& entry);
    // The border is a rectangle shape one pixel wide.
    static constexpr int BorderWidth = 1;

    QString captionText_ = QStringLiteral("Caption");
    quint32 backColor_ = 0x8000000F;
    quint32 borderColor_ = 0x808080;
    quint32 foreColor_ = 0;
    qint32 captionAlignment_ = 0;
    bool borderVisible_ = true;
    bool captionVisible_ = false;
};
