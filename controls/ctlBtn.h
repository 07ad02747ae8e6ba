#pragma once

#include "controls/ControlBase.h"
#include "controls/DesignStore.h"

#include <QFont>

// The flat push button: a one-pixel border, the caption centred, a pressed look while a
// mouse button or Space is held, an inner frame while focused, and Click when a press
// ends over the button or Enter is pressed.
class ctlBtn : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 BorderColorMouseMove READ BorderColorMouseMove WRITE setBorderColorMouseMove)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)

public:
    explicit ctlBtn(const QString& name, QWidget* parent = nullptr);

    void setEnabledFlag(bool enabled) override;
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 color);
    quint32 BorderColor() const { return borderColor_; }
    void setBorderColor(quint32 color);
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);
    quint32 BorderColorMouseMove() const { return borderColorMouseMove_; }
    void setBorderColorMouseMove(quint32 color);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);

    // The surface with the border shapes over it, as the button shows.
    QImage appearance() const;

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void changed(const QString& entry);
    void ApplyProperties();
    void drawNormal();
    void DrawPressed();
    void ReleaseButton();
    void printCaption(double offset, quint32 textColor);

    QString caption_;
    quint32 foreColor_ = 0;
    quint32 borderColor_ = 0xC0C0C0;
    quint32 backColor_ = 0x8000000F;
    quint32 borderColorMouseMove_ = 0;
    quint32 shownBorderColor_ = 0xC0C0C0; // the Border shape's colour
    quint32 drawColor_ = 0;               // the surface's drawing colour
    bool focusFrameShown_ = false;        // the inner frame border2
};
