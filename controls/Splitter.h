/*
 * Declares the splitter control: each name in Q_PROPERTY maps to a getter that returns the stored
 * field and, where writable, a setter that stores and lays out again. SplitterPos and RatioFromTop
 * hold the requested values, while CurrSplitterPos and CurrRatioFromTop report where the bar is
 * after clamping. The private steps and busy flags drive that layout, and the last fields hold the
 * state of a drag.
 */
#pragma once

#include "controls/ContainedControls.h"
#include "controls/ControlBase.h"
#include "controls/DesignStore.h"

// Lays two of its contained controls out on both sides of a bar the user can drag
// (Child1 before the bar, Child2 after it) and keeps the bar's position or its ratio
// while it is resized, within minimum and maximum pane sizes.
// Positions, sizes and limits are whole twips held in int: a window wider than
// 32767 twips must not overflow them. Ratios are single precision.
class Splitter : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(qint32 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 SplitterBackColor READ SplitterBackColor WRITE setSplitterBackColor)
    Q_PROPERTY(quint32 SplitterDragColor READ SplitterDragColor WRITE setSplitterDragColor)
    Q_PROPERTY(qint32 Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(int SplitterSize READ SplitterSize WRITE setSplitterSize)
    Q_PROPERTY(qint32 Maintain READ Maintain WRITE setMaintain)
    Q_PROPERTY(int SplitterPos READ SplitterPos WRITE setSplitterPos)
    Q_PROPERTY(int CurrSplitterPos READ CurrSplitterPos)
    Q_PROPERTY(float RatioFromTop READ RatioFromTop WRITE setRatioFromTop)
    Q_PROPERTY(float CurrRatioFromTop READ CurrRatioFromTop)
    Q_PROPERTY(QString Child1 READ Child1 WRITE setChild1)
    Q_PROPERTY(QString Child2 READ Child2 WRITE setChild2)
    Q_PROPERTY(int MaxSize READ MaxSize WRITE setMaxSize)
    Q_PROPERTY(qint32 MaxSizeAppliesTo READ MaxSizeAppliesTo WRITE setMaxSizeAppliesTo)
    Q_PROPERTY(int MinSize1 READ MinSize1 WRITE setMinSize1)
    Q_PROPERTY(int MinSize2 READ MinSize2 WRITE setMinSize2)
    Q_PROPERTY(int MinSizeAux READ MinSizeAux WRITE setMinSizeAux)
    Q_PROPERTY(bool AllowResize READ AllowResize WRITE setAllowResize)
    Q_PROPERTY(bool ClipCursor READ ClipCursor WRITE setClipCursor)
    Q_PROPERTY(bool LiveUpdate READ LiveUpdate WRITE setLiveUpdate)

public:
    explicit Splitter(const QString& name, QWidget* parent = nullptr);

    // The children tracked by controls_, among which Child1 and Child2 are looked up by name.
    QList<QWidget*> Controls() const { return controls_.list(); }

    qint32 BorderStyle() const { return borderStyle_; }
    void setBorderStyle(qint32 style);
    quint32 SplitterBackColor() const { return backColor_; }
    void setSplitterBackColor(quint32 color);
    quint32 SplitterDragColor() const { return dragColor_; }
    void setSplitterDragColor(quint32 color);
    qint32 Orientation() const { return orientation_; }
    void setOrientation(qint32 orientation);
    int SplitterSize() const { return splitterSize_; }
    void setSplitterSize(int size);
    qint32 Maintain() const { return maintain_; }
    void setMaintain(qint32 maintain);
    int SplitterPos() const { return splitterPos_; }
    void setSplitterPos(int position);
    // Read from the bar's geometry, so it differs from SplitterPos whenever the stored position
    // was clamped.
    int CurrSplitterPos() const;
    float RatioFromTop() const { return ratio_; }
    void setRatioFromTop(float ratio);
    // Set by ApplyRatio from where the bar ended.
    float CurrRatioFromTop() const { return currRatio_; }
    QString Child1() const { return child1_; }
    void setChild1(const QString& name);
    QString Child2() const { return child2_; }
    void setChild2(const QString& name);
    int MaxSize() const { return maxSize_; }
    void setMaxSize(int size);
    qint32 MaxSizeAppliesTo() const { return maxSizeAppliesTo_; }
    void setMaxSizeAppliesTo(qint32 pane);
    int MinSize1() const { return minSize1_; }
    void setMinSize1(int size);
    int MinSize2() const { return minSize2_; }
    void setMinSize2(int size);
    int MinSizeAux() const { return minSizeAux_; }
    void setMinSizeAux(int size);
    bool AllowResize() const { return allowResize_; }
    void setAllowResize(bool allow);
    // Stored and written only: Qt cannot confine the pointer portably, and the bar's
    // position is clamped to the control anyway.
    bool ClipCursor() const { return clipCursor_; }
    void setClipCursor(bool clip);
    bool LiveUpdate() const { return liveUpdate_; }
    void setLiveUpdate(bool live);

    // The length along the split (T), whole twips.
    int length() const;
    // The ratio at the bar's centre for a position in a length t; 0 when t is below 1.
    float RatioFromPos(int t, int position) const;
    // The position whose bar centre lands at t × ratio.
    int PosFromRatio(int t, float ratio) const;
    // The position held within the length, MaxSize and both minimum sizes, the minimums taking
    // precedence.
    int ClampSplitterPos(int t, int position) const;

    QWidget* bar() const { return picSplitter_; }

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

signals:
    // Emitted after each pane layout pass.
    void Resize();

protected:
    void childEvent(QChildEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Bits of busyFlags_, one per method that must not re-enter itself through its partner.
    enum BusyFlag { InSplitterPos = 1, InRatioFromTop = 2, InMoveSplitterBar = 4, InApplyRatio = 8 };

    void changed(const QString& entry);
    void writeDefaults();
    void resizeSteps();
    void maintainStep();
    void MoveSplitterBar(int position);
    void ApplyRatio(float ratio);
    void ResizeChildren();
    void placeBar();
    void paintBar(quint32 color);
    double borderTwips() const;
    void placeChild(QWidget* child, double left, double top, double width, double height);
    void startDrag(const QMouseEvent& event);
    void dragTo(const QMouseEvent& event);
    void endDrag();
    void cancelDrag();

    ContainedControls controls_;
    // A Qt child of the control, with this control as its event filter.
    QWidget* picSplitter_;
    // The bar's place in twips relative to the inside of the border; CurrSplitterPos reads it.
    TwipsRect barGeometry_;
    QString child1_;
    QString child2_;
    quint32 backColor_ = 0x8000000F;
    quint32 dragColor_ = 0x808080;
    qint32 borderStyle_ = 0;
    qint32 orientation_ = 0;
    qint32 maintain_ = 1;
    qint32 maxSizeAppliesTo_ = 0;
    int splitterSize_ = 75;
    int splitterPos_ = 0;
    int maxSize_ = 0;
    int minSize1_ = 255;
    int minSize2_ = 255;
    int minSizeAux_ = 255;
    // The bar's cross extent, at least MinSizeAux, or 0 for an orientation other than 0 or 1.
    int crossSize_ = 0;
    // MinSize1 + SplitterSize + MinSize2, 255 + 75 + 255 with the defaults; in a length up to this
    // the bar goes to MinSize1.
    int minTotalSize_ = 585;
    int busyFlags_ = 0;
    int dragStartPos_ = 0;
    // Where inside the bar the press landed, in twips; dragTo measures the pointer's shift from
    // it.
    int dragGrabOffset_ = 0;
    float ratio_ = 0.5f;
    float currRatio_ = 0.5f;
    bool allowResize_ = true;
    bool clipCursor_ = false;
    bool liveUpdate_ = true;
    // False until the constructor has written the defaults, so no pane is placed before then.
    bool layoutEnabled_ = false;
    // Set by a left press on the bar, cleared on release or cancellation.
    bool dragging_ = false;
};
