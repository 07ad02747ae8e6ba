#pragma once

#include "tests/support/xserver/XServerInput.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QEvent;
class QWidget;

// What a test program on an X server found wrong: told on stderr at once and counted, the count
// being the program's exit code.
void fault(const QString& what);
int faultCount();

// The presses, releases and key releases as they reach the program's windows, where each arrives
// once (before Qt hands it on to a widget).
class ArrivedInput final : public QObject
{
public:
    int presses = 0;
    int releases = 0;
    int keyReleases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The X server's mouse and keyboard; a gesture is done once its last event has been handled.
class RealInput
{
public:
    RealInput();

    bool usable() const { return server_.usable(); }

    // A left click at the widget's centre, or at a point of it.
    void click(const QWidget& widget, const QString& what);
    void click(const QWidget& widget, const QPoint& point, const QString& what);
    // A key by its X name ("Down", "Escape", "F5", "0"), pressed and released; with a
    // modifier's name ("Control_L"), while that is held down.
    void tap(const char* keyName, const QString& what, const char* modifierName = nullptr);

private:
    void arrive(const int& count, int before, const QString& what);

    XServerInput server_;
    ArrivedInput arrived_;
};
