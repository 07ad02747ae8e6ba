#pragma once

#include "controls/ControlColor.h"
#include "controls/PersistentImage.h"
#include "controls/TwipsGeometry.h"

#include <QWidget>

// What every control of this folder shares: geometry kept in twips, the members every
// control on a window has (Name, Tag, Visible, Enabled, ...), the focus and validation
// events, and the persistent image the drawn controls paint on.
class ControlBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisibleFlag)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledFlag)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)

public:
    ControlBase(const QString& name, QWidget* parent);
    ~ControlBase() override;

    QString Name() const { return objectName(); }

    double Left() const { return geometry_.left; }
    double Top() const { return geometry_.top; }
    double Width() const { return geometry_.width; }
    double Height() const { return geometry_.height; }
    void setLeft(double left);
    void setTop(double top);
    // A negative size is refused and the size kept.
    void setWidth(double width);
    void setHeight(double height);
    void Move(double left, double top, double width, double height);

    double ScaleLeft() const { return 0; }
    double ScaleTop() const { return 0; }
    double ScaleWidth() const { return geometry_.width; }
    double ScaleHeight() const { return geometry_.height; }

    bool Visible() const { return !isHidden(); }
    void setVisibleFlag(bool visible) { setVisible(visible); }
    bool Enabled() const { return enabled_; }
    virtual void setEnabledFlag(bool enabled);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);

    // An opaque number per instance (a native window id would turn the widget native).
    qint32 hWnd() const { return handle_; }

    QWidget* Container() const { return parentWidget(); }
    void setContainer(QWidget* container); // keeps Left and Top as numbers

    // Moves the focus here, after the control that has it passed its validation.
    bool SetFocus();

    // The control's own check before the focus leaves it; the host's Validate follows.
    virtual void validateBeforeLeaving(bool& cancel);

    // Parts built inside a control are not controls of the window: focus in them is
    // the focus of the control that owns them.
    static void markAsPart(QWidget* widget);
    static bool isPart(const QWidget* widget);

    QColor color(quint32 value) const { return resolveColor(value, palette()); }

    // What the control has drawn and shows at every repaint.
    const QImage& surfaceImage() const { return surface_.image(); }

signals:
    void GotFocus();
    void LostFocus();
    void Validate(bool& Cancel);
    void designChanged(const QString& entry);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Records the flag without touching the widget, for controls that apply it in their layout.
    void keepEnabledFlag(bool enabled) { enabled_ = enabled; }

    // A new persistent image of the control's size, cleared to the colour.
    void clearSurface(quint32 backColor);
    PersistentImage& surface() { return surface_; }

private:
    void applyGeometry();
    void trackFocus(QWidget* now);

    TwipsRect geometry_;
    PersistentImage surface_;
    QString tag_;
    bool enabled_ = true;
    bool tabStop_ = true;
    bool hasFocus_ = false;
    qint32 handle_;
    QMetaObject::Connection focusTracking_;
};
