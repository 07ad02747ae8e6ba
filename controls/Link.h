#pragma once

#include "controls/ControlBase.h"
#include "controls/DesignStore.h"

#include <functional>

class QLabel;
class QTimer;

// One line of text shown as a hyperlink: blue, underlined while the pointer is over it
// or while it has the focus, sized to its text, with Click on a click or on Enter.
class Link : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)

public:
    explicit Link(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);

    // Which widget the pointer is over; tests replace the screen query.
    using WidgetUnderCursor = std::function<QWidget*()>;
    void setWidgetUnderCursor(WidgetUnderCursor query) { widgetUnderCursor_ = std::move(query); }

    QLabel* label() const { return lbl_; }
    bool isUnderlined() const;

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RefreshLabel();
    void FitToLabel();
    void setUnderlined(bool underlined);
    void endHover();
    void checkPointer();

    QLabel* lbl_;
    QTimer* timer_;
    WidgetUnderCursor widgetUnderCursor_;
    QString caption_ = QStringLiteral("Link");
    quint32 backColor_ = 0x8000000F;
    bool fitting_ = false;
    bool pressedOnLabel_ = false;
};
