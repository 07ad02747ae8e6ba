#pragma once

#include <QObject>
#include <QTimer>

// The time-out of the compressor being calculated: a 4000 ms one-shot count that is
// delivered only through the message loop. Its expiry changes nothing in the
// calculation; it only gives the message loop two more turns.
class formTimeout : public QObject
{
    Q_OBJECT

public:
    explicit formTimeout(QObject* parent = nullptr);

    // Starts the count again from zero.
    void StartTimeout();
    void StopTimeout();
    bool isStopped() const { return !Timer1.isActive(); }

signals:
    void Timeout();

private:
    void Timer1_Timer();

    QTimer Timer1;
};
