/*
 * Widget tests for the program's auxiliary windows: the splash screen's timing and layout in
 * twips, the about box's tabs, links and Escape handling, the builds viewer's file loading, and
 * the Help menu's modal dialogs. Links are checked twice. First, QDesktopServices handlers record
 * the addresses. Second, a separate program runs end to end on a virtual X server, where xdg-open
 * is a script that records the ignored-signal mask it inherits.
 */
#include "tests/support/ShellCatalogue.h"
#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/shell/UrlRecorder.h"
#include "tests/support/VirtualXServer.h"

#include "controls/Container.h"
#include "controls/Link.h"
#include "controls/TwipsGeometry.h"
#include "shell/Frmsplash.h"
#include "shell/MDIMain.h"
#include "shell/formBuilds.h"
#include "shell/frmAbout.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <csignal>

namespace {

TEST(SplashTest, ShowsTheVersionSizesCentresAndWaits)
{
    // The splash reads the application version, so the version is set before the window is made.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.12"));
    // A 50 ms wait keeps the test short; hasWaited and the elapsed clock together show that the
    // full wait passed.
    Frmsplash splash(std::chrono::milliseconds(50));
    EXPECT_FALSE(splash.lblAlphaVersion()->isVisibleTo(&splash));
    QElapsedTimer clock;
    clock.start();
    splash.show();
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return splash.hasWaited(); }, 10000));
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_EQ(splash.lblVersion()->text(), "1.0.12");
    // The version whole, inside the picture.
    const QRect version = splash.lblVersion()->geometry();
    EXPECT_TRUE(splash.Picture1()->rect().contains(version));
    EXPECT_GE(version.height(), splash.lblVersion()->fontMetrics().height());
    EXPECT_GE(version.width(), splash.lblVersion()->sizeHint().width());
    EXPECT_EQ(splash.size(), splash.Picture1()->size());
    EXPECT_EQ(splash.Picture1()->size(), QSize(twipsToPixels(4470), twipsToPixels(5025)));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The expected position centres the window on the primary screen. It is worked out in twips at
    // 15 per pixel and converted back: a 1920-pixel screen is 28800 twips, and half of that,
    // 14400, is reduced by half the window's width.
    const int left = twipsToPixels(halfOf(screen.width() * 15.0) - halfOf(splash.width() * 15.0));
    const int top = twipsToPixels(halfOf(screen.height() * 15.0) - halfOf(splash.height() * 15.0));
    EXPECT_EQ(splash.pos(), screen.topLeft() + QPoint(left, top));
}

TEST(AboutBoxTest, PagesLinksLicenceAndEscape)
{
    ShellCatalogue catalogue;
    ASSERT_TRUE(catalogue.connected());
    // The German dictionary is loaded before frmAbout is built, so the licence text begins with
    // its German heading.
    loadDictionary(QStringLiteral("de-DE"));
    frmAbout about;
    about.show();
    // The tab page area is 240, 1800, 6495 by 4335 twips, and each of the two containers must fill
    // exactly this rectangle.
    const QRect page(twipsToPixels(240), twipsToPixels(1800), twipsToPixels(6495), twipsToPixels(4335));
    EXPECT_TRUE(about.CntInfo()->isVisible());
    EXPECT_FALSE(about.cnteula()->isVisible());
    EXPECT_EQ(about.CntInfo()->geometry(), page);
    EXPECT_TRUE(about.rtfeula()->toPlainText().startsWith(QString::fromUtf8("Lizenzvertrag für Quendrix")));

    about.TabStrip()->setCurrentIndex(1); // "Info"
    EXPECT_FALSE(about.CntInfo()->isVisible());
    EXPECT_TRUE(about.cnteula()->isVisible());
    EXPECT_EQ(about.cnteula()->geometry(), page);
    // The licence text fills the container's inner area, with its Internal values converted from
    // twips to pixels.
    EXPECT_EQ(about.rtfeula()->geometry(),
              pixelRect({about.cnteula()->InternalLeft(), about.cnteula()->InternalTop(), about.cnteula()->InternalWidth(),
                         about.cnteula()->InternalHeight()}));
    about.TabStrip()->setCurrentIndex(0); // "General"
    EXPECT_TRUE(about.CntInfo()->isVisible());

    UrlRecorder recorder;
    // With the recorder registered for https and mailto, the clicks hand their addresses to it
    // instead of opening them. The handlers are removed before any check, so later tests are
    // unaffected even when a check fails.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    emit about.Link1()->Click();
    emit about.Link2()->Click();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(recorder.urls, QStringList({frmAbout::webAddress, frmAbout::mailAddress}));
    EXPECT_EQ(about.Link1()->Caption(), "www.holmvak.example");
    EXPECT_EQ(about.Link2()->Caption(), "info@holmvak.example");

    // Escape must close the dialog from the licence text and from a link. Each pass shows the
    // dialog again and picks the right tab, because the previous pass hid it.
    for (QWidget* from : {static_cast<QWidget*>(about.rtfeula()), static_cast<QWidget*>(about.Link1())}) {
        about.show();
        about.TabStrip()->setCurrentIndex(from == about.rtfeula() ? 1 : 0);
        about.activateWindow();
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible());
    }
}

// Qt opens a link on X11 with the desktop's opener, the first xdg-open in PATH, and on the
// tests' offscreen platform with nothing at all. So the links are opened by a program started as
// Quendrix starts, on an X server of its own, with a stand-in opener first in PATH that records
// the signals it was started ignoring: none, whatever the program does with a signal itself.
TEST(AboutBoxTest, ALinkStartsItsProgramWithTheDefaultSignalHandling)
{
    VirtualXServer server;
    if (!server.unavailable.isEmpty())
        GTEST_SKIP() << server.unavailable.toStdString();
    QTemporaryDir opener;
    QFile standIn(opener.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    // The record is written under a temporary name and renamed to opened-<pid> only once complete,
    // so the polling below never reads half of one.
    standIn.write("#!/bin/sh\n"
                  "# The address, then the signals this program ignores; the record gets its name\n"
                  "# only once it is whole, so that the test never reads one half written.\n"
                  "folder=\"$(dirname \"$0\")\"\n"
                  "{ echo \"$1\"; grep '^SigIgn:' /proc/$$/status; } > \"$folder/writing-$$\" \\\n"
                  "  && mv \"$folder/writing-$$\" \"$folder/opened-$$\"\n");
    standIn.close();
    ASSERT_TRUE(standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment environment = server.clientEnvironment();
    // Putting the folder first in PATH makes this script the xdg-open that gets found.
    environment.insert(QStringLiteral("PATH"), opener.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    QProcess links;
    links.setProcessEnvironment(environment);
    // Started as a desktop starts a program, with every signal at the system's default, whatever
    // this test was started with (and it starts as the program does).
    links.setChildProcessModifier([] {
        for (int number = 1; number < NSIG; ++number)
            ::signal(number, SIG_DFL);
    });
    links.start(QStringLiteral(OPEN_ABOUT_LINKS));
    // The program must finish within 60 seconds and exit with 0; if it does not, its stderr is
    // shown.
    ASSERT_TRUE(links.waitForFinished(60000));
    EXPECT_EQ(links.exitCode(), 0) << links.readAllStandardError().toStdString();

    // The opener runs on its own, after the program is gone.
    QMap<QByteArray, QByteArray> ignored;
    // The records are rebuilt from scratch on every poll and keyed by address, so two entries, one
    // per link, are expected within 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        ignored.clear();
        for (const QFileInfo& record : QDir(opener.path()).entryInfoList({QStringLiteral("opened-*")})) {
            QFile file(record.filePath());
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray address = file.readLine().trimmed();
                ignored.insert(address, file.readAll().trimmed());
            }
        }
        return ignored.size() == 2;
    }, 10000));
    // An all-zero SigIgn mask in /proc means the opener was started ignoring no signal.
    for (const char* address : {frmAbout::webAddress, frmAbout::mailAddress})
        EXPECT_EQ(ignored.value(address).toStdString(), "SigIgn:\t0000000000000000") << address;
}

TEST(BuildsViewerTest, LoadsTheProgramFoldersFileOrStaysEmpty)
{
    // With no builds file in the folder yet, the viewer shows empty text and keeps its title.
    TestProgramFolder folder{QString()};
    {
        formBuilds missing;
        EXPECT_TRUE(missing.rtf()->toPlainText().isEmpty());
        EXPECT_EQ(missing.windowTitle(), "Builds file");
    }
    // The file is copied under an upper-case name here and a lower-case name in the next test;
    // both are expected to load.
    QFile::copy(qEnvironmentVariable("QUENDRIX_SOURCE_DIR") + "/data/builds.rtf", folder.file("BUILDS.RTF"));
    formBuilds sample;
    EXPECT_TRUE(sample.rtf()->toPlainText().startsWith(QString::fromUtf8("Quendrix \u2013 builds")));
    EXPECT_TRUE(sample.rtf()->toPlainText().contains(QString::fromUtf8("\u2022\tStart menu")));
    sample.show();
    sample.resize(500, 300);
    EXPECT_EQ(sample.rtf()->geometry(), sample.rect());
}

// The version the program shows is the newest entry of the builds file it ships.
TEST(BuildsViewerTest, NewestEntryIsTheProgramsVersion)
{
    TestProgramFolder folder{QString()};
    QFile::copy(qEnvironmentVariable("QUENDRIX_SOURCE_DIR") + "/data/builds.rtf", folder.file("builds.rtf"));
    formBuilds shipped;
    // The first match is taken, so this relies on the newest entry coming first in the file.
    const QRegularExpressionMatch newest =
        QRegularExpression(QStringLiteral("Version (\\d+\\.\\d+\\.\\d+)")).match(shipped.rtf()->toPlainText());
    ASSERT_TRUE(newest.hasMatch());
    EXPECT_EQ(newest.captured(1), QStringLiteral(QUENDRIX_VERSION));
}

TEST(HelpMenuTest, AboutAndBuildsRunModally)
{
    ShellCatalogue catalogue;
    ASSERT_TRUE(catalogue.connected());
    MDIMain main;
    main.TimerMenu().stop();
    QWidget* aboutOwner = &main;
    // The callback records the parent of each dialog the runner passes to it and returns 0;
    // runner.names collects the class names in order.
    ScriptedDialogRunner runner([&aboutOwner](QDialog& dialog) {
        aboutOwner = dialog.parentWidget();
        return 0;
    });
    main.menuItem("mnu_help_About")->trigger();
    EXPECT_EQ(runner.names, QStringList({"frmAbout"}));
    // aboutOwner starts as &main, so null here shows the callback ran and the about box had no
    // parent; the builds viewer below is expected to be owned by the main window.
    EXPECT_EQ(aboutOwner, nullptr);
    main.menuItem("mnu_help_Builds")->trigger();
    EXPECT_EQ(runner.names.last(), "formBuilds");
    EXPECT_EQ(aboutOwner, &main);
}

} // namespace
