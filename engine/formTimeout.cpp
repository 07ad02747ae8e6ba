/*
 * Wraps an owned 4000 ms single-shot QTimer: StartTimeout restarts it, and on expiry the handler
 * stops it and emits Timeout between two turns of the message loop.
 */
#include "engine/formTimeout.h"

#include <QCoreApplication>

formTimeout::formTimeout(QObject* parent) : QObject(parent), Timer1(this)
{
    setObjectName(QStringLiteral("Form1"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(4000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &formTimeout::Timer1_Timer);
}

void formTimeout::StartTimeout()
{
    StopTimeout();
    Timer1.start();
}

void formTimeout::StopTimeout()
{
    Timer1.stop();
}

void formTimeout::Timer1_Timer()
{
    Timer1.stop();
    QCoreApplication::processEvents();
    emit Timeout();
    QCoreApplication::processEvents();
}
