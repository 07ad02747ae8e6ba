/*
 * Drives the X server's pointer and keyboard and waits until each event has reached the
 * application. An application-wide filter counts presses, releases and key releases on window
 * objects. Each gesture notes the count, sends through XServerInput, then polls until the count
 * rises. A gesture that never arrives adds a fault and lets the test go on.
 */
#include "tests/support/xserver/RealInput.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

int faults = 0;

} // namespace

void fault(const QString& what)
{
    ++faults;
    std::fprintf(stderr, "%s\n", qUtf8Printable(what));
}

int faultCount()
{
    return faults;
}

bool ArrivedInput::eventFilter(QObject* watched, QEvent* event)
{
    // Counting only window objects counts an event once, not again for each widget it is passed
    // to.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: ++presses; break;
    case QEvent::MouseButtonRelease: ++releases; break;
    case QEvent::KeyRelease: ++keyReleases; break;
    default: break;
    }
    return false;
}

RealInput::RealInput()
{
    qApp->installEventFilter(&arrived_);
}

void RealInput::click(const QWidget& widget, const QString& what)
{
    click(widget, widget.rect().center(), what);
}

void RealInput::click(const QWidget& widget, const QPoint& point, const QString& what)
{
    const QPoint screen = widget.mapToGlobal(point);
    server_.moveTo(screen.x(), screen.y());
    // The count is taken before the press is sent, so a press arriving during the wait still
    // raises it past this value.
    const int presses = arrived_.presses;
    server_.leftButton(true);
    arrive(arrived_.presses, presses, what + QStringLiteral(": the press"));
    const int releases = arrived_.releases;
    server_.leftButton(false);
    arrive(arrived_.releases, releases, what + QStringLiteral(": the release"));
}

void RealInput::tap(const char* keyName, const QString& what, const char* modifierName)
{
    // The modifier's own release arrives last.
    const int keyReleases = arrived_.keyReleases + (modifierName ? 1 : 0);
    server_.tap(keyName, modifierName);
    arrive(arrived_.keyReleases, keyReleases, what);
}

void RealInput::arrive(const int& count, int before, const QString& what)
{
    // Takes the counter by reference, so each poll sees the value the filter has raised while
    // qWaitFor processes events; it waits at most 30 seconds.
    if (!QTest::qWaitFor([&] { return count > before; }, 30000))
        fault(what + QStringLiteral(" never reached the program"));
}
