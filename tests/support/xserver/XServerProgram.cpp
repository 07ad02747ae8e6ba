/*
 * Sets up a test program's application the way the program starts, then runs the scenario only
 * when XTest is offered and the catalogue opens; otherwise it records the reason as a fault
 * instead. Settings go to a temporary folder, fonts and widget services are installed, and a
 * message sink turns any message box into a fault. Teardown releases the application before the
 * database, unhooks the sink, and returns the fault count as the exit code. showActive places and
 * shows a window and waits up to 30 seconds for the X server to activate it.
 */
#include "tests/support/xserver/XServerProgram.h"

#include "core/FontSubstitutions.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "forms/WidgetServices.h"
#include "shell/ProgramApplication.h"
#include "tests/support/TestCatalogue.h"

#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// A message box would wait for a person.
class NoMessages final : public MessageSink
{
public:
    // Cancel lets the calling code go on without a person's answer, while the recorded fault still
    // makes the run fail.
    MessageAnswer show(const MessageRequest& request) override
    {
        fault(QStringLiteral("a message box: ") + request.text);
        return MessageAnswer::Cancel;
    }
};

} // namespace

int runWithRealInput(int argc, char** argv, const std::function<void(RealInput&)>& scenario)
{
    QStandardPaths::setTestModeEnabled(true);
    ProgramApplication app(argc, argv);
    const QTemporaryDir settings;
    // The temporary folder lives until the function returns, so whatever the scenario writes to
    // user settings disappears with it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    installFontSubstitutions();
    registerWidgetServices();
    NoMessages noMessages;
    installMessageSink(&noMessages);
    RealInput input;
    if (!input.usable())
        fault(QStringLiteral("the X server offers no XTest"));
    else if (!connectCatalogue())
        fault(QStringLiteral("the catalogue does not open"));
    else
        scenario(input);
    // The catalogue's connection goes before Qt's database drivers do.
    releaseApplication();
    releaseDatabase();
    // The sink is a local object, so it is unhooked before it goes out of scope.
    installMessageSink(nullptr);
    return faultCount();
}

bool showActive(QWidget& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    window.show();
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window, 30000))
        return true;
    fault(QStringLiteral("the window never became active"));
    return false;
}
