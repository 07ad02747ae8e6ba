#pragma once

#include <QWidget>

#include <chrono>

class QLabel;

// The splash window: our picture with the version in its lower right corner. On its
// first showing it sizes and centres itself and waits (three seconds) while the event
// loop goes on; it stays up until the main window closes it.
class Frmsplash final : public QWidget
{
    Q_OBJECT

public:
    explicit Frmsplash(std::chrono::milliseconds wait = std::chrono::seconds(3));

    QLabel* Picture1() const { return picture1_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblAlphaVersion() const { return lblAlphaVersion_; }
    bool hasWaited() const { return waited_; }

    // Steps of the first activation: version, size, centre, wait.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture1_;
    QLabel* lblVersion_;
    QLabel* lblAlphaVersion_;
    std::chrono::milliseconds wait_;
    bool activated_ = false;
    bool waited_ = false;
};
