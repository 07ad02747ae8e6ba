#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QTimer>

class QLabel;
class ChoicePicture;

// Where the pointer is and which widget lies under it; the program asks the system,
// tests answer themselves.
class CursorProvider
{
public:
    virtual ~CursorProvider() = default;
    virtual QPoint pos() const = 0;
    virtual QWidget* widgetAt(const QPoint& globalPosition) const = 0;
};

// The start menu: two large choices (standard and inverter compressors) and a small one
// that closes without a choice. It fades in, then highlights the choice under the
// pointer. The choice goes to MenuChoice: 0 none, 1 standard, 2 inverter.
class frmMenu final : public QDialog
{
    Q_OBJECT

public:
    // provider: nullptr for the system's pointer.
    explicit frmMenu(QWidget* owner, const CursorProvider* provider = nullptr);
    ~frmMenu() override;

    qint32 alpha() const { return alpha_; }
    bool isTracking() const { return tracking_; }
    QTimer& Timer1() { return timer1_; }
    QTimer& Timer2() { return timer2_; }
    QLabel* pictureChoices(int index) const;
    bool isHighlighted(int index) const;

    void Timer1_Timer();
    void Timer2_Timer();
    void HighlightChoice(qint16 index);
    void pictureChoices_Click(int index);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The choices in the order Tab and the arrow keys visit them.
    QList<ChoicePicture*> keyboardOrder() const;
    // The colour of the choice's own picture at a point of the screen; white outside it.
    QRgb pictureColorAt(int index, const QPoint& globalPosition) const;

    const CursorProvider& provider_;
    QLabel* picture1_;
    QList<ChoicePicture*> choices_;
    QList<QImage> imageOff_;
    QList<QImage> imageOn_;
    QTimer timer1_;
    QTimer timer2_;
    double savedExStyle_ = 1.0;
    qint32 alpha_ = 0;
    bool tracking_ = false;
};
