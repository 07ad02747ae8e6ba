/*
 * Tests for dialogs that are built but never shown modally for real. While a ScriptedDialogRunner
 * lives, it replaces the modal run of OpenForm, so its script can inspect or click the dialog and
 * return its result. RefrigerantCatalogue fills a temporary database with rows and connects the
 * program to it, and the refrigerant tests read the list, the ticks and OpenForm's optional
 * result. Further tests check the disclaimer's generated RTF, the refrigerant dialog's resize
 * arithmetic and the export form's named controls.
 */
#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/support/ShellCatalogue.h"
#include "tests/support/MessageRecorder.h"

#include "controls/AdvanceText.h"
#include "controls/ContainerOld.h"
#include "shell/RefrigerantDialogLayout.h"
#include "shell/frmExport.h"
#include "shell/frmRefrigerant.h"
#include "shell/frmpopup.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

TEST(DisclaimerTest, BuildsItsRtfWithTheVersion)
{
    // The version is set before construction so that the disclaimer's text picks it up; the later
    // check confirms no @Version marker is left.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.12"));
    frmpopup disclaimer;
    const QString& rtf = disclaimer.rtfText();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deflang1040"));
    for (const char* font : {"{\\f0\\fnil Helv;}", "{\\f1\\fnil Tahoma;}", "{\\f2\\fnil Arial;}"})
        EXPECT_TRUE(rtf.contains(font)) << font;
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;"
                             "\\red128\\green0\\blue128;}"));
    EXPECT_FALSE(rtf.contains("@Version"));
    const QString shown = disclaimer.rtf()->toPlainText();
    EXPECT_EQ(shown.count("1.0.12"), 2);
    EXPECT_TRUE(shown.startsWith("Version Beta 1.0.12. of the program Holmvak Selection Program - Quendrix 1.0.12"));
    EXPECT_EQ(disclaimer.windowTitle(), "Disclaimer");

    // Walks the fragments of the first block only and returns the format of the fragment whose
    // text matches exactly. If there is none, it records a failure and returns a default format.
    auto formatOf = [&disclaimer](const QString& text) {
        const QTextDocument* document = disclaimer.rtf()->document();
        for (auto it = document->begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text)
                return it.fragment().charFormat();
        ADD_FAILURE() << text.toStdString();
        return QTextCharFormat();
    };
    // The program name is split into two fragments: the first green, the second blue, both bold.
    const QTextCharFormat holm = formatOf("Holm");
    const QTextCharFormat vak = formatOf("vak Selection Program - Quendrix 1.0.12");
    EXPECT_EQ(holm.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(vak.foreground().color(), QColor(0, 0, 255));
    for (const QTextCharFormat& format : {holm, vak}) {
        EXPECT_EQ(format.fontWeight(), QFont::Bold);
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList({"Tahoma"}));
    }
    disclaimer.Command1()->click();
    EXPECT_EQ(disclaimer.result(), QDialog::Accepted);
}

// A catalogue holding only the given refrigerants.
class RefrigerantCatalogue
{
public:
    // Rows are written through a separate named SQLite connection, which is closed and removed
    // before the program's own oDatabase connects. The inner scope destroys the QSqlDatabase
    // handle first, because Qt warns when a connection is removed while a handle to it is still
    // alive.
    explicit RefrigerantCatalogue(const QStringList& refrigerants)
    {
        {
            QSqlDatabase setup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refrigerant-setup"));
            setup.setDatabaseName(folder.file("db.mdb"));
            EXPECT_TRUE(setup.open());
            QSqlQuery insert(setup);
            for (int i = 0; i < refrigerants.size(); ++i) {
                // Each row gets model M0, M1 and so on, so a repeated refrigerant comes from
                // distinct rows.
                insert.prepare("INSERT INTO tCompressors (fRefrigerantID, fSerieID, fModelID) VALUES (?, 'S', ?)");
                insert.addBindValue(refrigerants[i]);
                insert.addBindValue(QString("M%1").arg(i));
                EXPECT_TRUE(insert.exec());
            }
            setup.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refrigerant-setup"));
        const CatalogueAccount account = builtInCatalogueAccount();
        EXPECT_TRUE(oDatabase().Connect(folder.connectionString(account.userName, account.password)));
    }
    // releaseDatabase drops the program's connection, so the next test's catalogue connects
    // afresh.
    ~RefrigerantCatalogue() { releaseDatabase(); }

private:
    // As a member, the folder is built before the constructor body runs, so the database file name
    // is ready there.
    TestProgramFolder folder{QStringLiteral("bare")};
};

// Returns the texts of the checked top-level items, in list order.
QStringList ticked(const QTreeWidget& list)
{
    QStringList keys;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->checkState(0) == Qt::Checked)
            keys.append(list.topLevelItem(i)->text(0));
    return keys;
}

TEST(RefrigerantDialogTest, PreselectionTicksTheNamedItems)
{
    // R134A appears twice, yet the list is expected to show each refrigerant once, sorted.
    RefrigerantCatalogue catalogue({"R407C", "R134A", "R404A", "R134A"});
    const struct {
        const char* preselection;
        QStringList ticked;
    } cases[] = {
        {"R134A;R407C", {"R134A", "R407C"}},
        {";R134A;R407C;", {"R134A", "R407C"}},
        {"  R134A;R999 ", {"R134A"}},
        {"r134a", {}},
        {"", {}},
        {";", {}},
        {";;", {}},
    };
    for (const auto& c : cases) {
        frmRefrigerant dialog;
        QStringList shown;
        QStringList all;
        // Installed for this row only. The script reads the list while the dialog would be running
        // and returns 0 without OK, so OpenForm gives no result.
        ScriptedDialogRunner runner([&](QDialog&) {
            shown = ticked(*dialog.lv());
            for (int i = 0; i < dialog.lv()->topLevelItemCount(); ++i)
                all.append(dialog.lv()->topLevelItem(i)->text(0));
            return 0;
        });
        EXPECT_FALSE(dialog.OpenForm(c.preselection).has_value()) << c.preselection;
        EXPECT_EQ(shown, c.ticked) << c.preselection;
        EXPECT_EQ(all, QStringList({"R134A", "R404A", "R407C"}));
    }
}

TEST(RefrigerantDialogTest, OnlyOkWithTicksGivesAResult)
{
    RefrigerantCatalogue catalogue({"R134A", "R404A", "R407C"});
    frmRefrigerant dialog;
    // Ticks items 2 and 0 in that order; the parameter still lists them in list order, joined with
    // ';'.
    ScriptedDialogRunner okWithTwo([&](QDialog&) {
        dialog.lv()->topLevelItem(2)->setCheckState(0, Qt::Checked);
        dialog.lv()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        dialog.cmdOK()->click();
        return dialog.result();
    });
    const std::optional<clsParametersForm> result = dialog.OpenForm();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Parameter(), "R134A;R407C");

    // Abort and close with items ticked, OK with nothing ticked: no result.
    for (int way = 0; way < 3; ++way) {
        // Way 0 presses OK with nothing ticked. Ways 1 and 2 leave R404A ticked but exit or close.
        // Each runner restores okWithTwo when it goes.
        ScriptedDialogRunner runner([&](QDialog&) {
            if (way == 0)
                dialog.cmdOK()->click();
            else if (way == 1)
                dialog.cmdExit()->click();
            else
                dialog.close();
            return 0;
        });
        EXPECT_FALSE(dialog.OpenForm(way == 0 ? "" : "R404A").has_value()) << way;
    }
}

TEST(RefrigerantDialogTest, EmptyCatalogueAndFailingQuery)
{
    {
        RefrigerantCatalogue empty({});
        frmRefrigerant dialog;
        ScriptedDialogRunner runner([&](QDialog&) {
            dialog.cmdOK()->click();
            return 0;
        });
        EXPECT_FALSE(dialog.OpenForm("R134A").has_value());
        EXPECT_EQ(dialog.lv()->topLevelItemCount(), 0);
    }
    MessageRecorder messages;
    // With no connection, OpenForm fails before the dialog runs (zero runs) and posts exactly one
    // message.
    frmRefrigerant dialog; // no connection
    ScriptedDialogRunner runner([](QDialog&) { return 0; });
    EXPECT_FALSE(dialog.OpenForm().has_value());
    EXPECT_EQ(runner.runs, 0);
    EXPECT_EQ(messages.requests.size(), 1);
}

TEST(RefrigerantDialogTest, ResizeArithmetic)
{
    const RefrigerantDialogLayout layout = layoutRefrigerantDialog({4800, 5400, 375, 0, 975, 2415, 450});
    EXPECT_EQ(layout.frameWidth, 4800);
    // 2385 is 4800 less 2415, which puts the buttons' right edge at the frame width, as the widget
    // check below expects.
    EXPECT_EQ(layout.buttonsLeft, 2385);
    EXPECT_EQ(layout.buttonsTop, 4590);
    EXPECT_EQ(layout.listTop, 975);
    EXPECT_EQ(layout.listLeft, 0);
    EXPECT_EQ(layout.listHeight, 3600);
    EXPECT_EQ(layout.listWidth, 4800);

    frmRefrigerant dialog;
    dialog.show();
    dialog.resize(400, 360);
    EXPECT_EQ(dialog.Frame()->width(), 400);
    EXPECT_EQ(dialog.picButtons()->x() + dialog.picButtons()->width(), 400);
    // The single column fills the list's width less one pixel.
    EXPECT_EQ(dialog.lv()->columnWidth(0), dialog.lv()->width() - 1);
    EXPECT_EQ(dialog.windowTitle(), "Form1");
}

TEST(ExportLayoutTest, BuildsWithEveryNamedControl)
{
    frmExport form;
    EXPECT_EQ(form.windowTitle(), "Form1");
    EXPECT_NE(form.findChild<ContainerOld*>("ContainerOld1"), nullptr);
    EXPECT_NE(form.findChild<Container*>("ContainerHead"), nullptr);
    EXPECT_NE(form.findChild<QTreeWidget*>("ListView1"), nullptr);
    EXPECT_EQ(form.findChild<AdvanceText*>("lstFormat")->CaptionText(), "Format");
    EXPECT_EQ(form.findChild<AdvanceText*>("textFilename")->CaptionText(), "Destination ");
    EXPECT_EQ(form.findChild<QPushButton*>("Command1")->text(), "Command1");
    EXPECT_EQ(form.findChild<QPushButton*>("Command2")->text(), "Command1");
}

} // namespace
