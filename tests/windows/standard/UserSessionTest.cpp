#include "tests/shell/ScriptedDialogRunner.h"
#include "tests/controls/DecimalSeparator.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PdfPrinterSource.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ShellCatalogue.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/ctlCombo.h"
#include "controls/ctlGraph.h"
#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "core/UserLocale.h"
#include "model/clsForms.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "windows/common/ResultsListRoles.h"
#include "windows/standard/StandardWindowRegistration.h"
#include "windows/standard/frmSelection.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The user's way through the standard window: start menu, drop-down lists, typed conditions,
// F5, the results and their tabs, the report on the printer and the export.
class UserSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        main = std::make_unique<MDIMain>();
        main->TimerMenu().stop();
        registerStandardSelectionWindow(main->factory(), *main);
        main->resize(1400, 900);
        main->show();
        QApplication::setActiveWindow(main.get());
    }
    void TearDown() override
    {
        main.reset();
        clsForms::setWindowFactory(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a field's drop-down with a click on its button and picks the entry with the
    // arrow keys and Enter.
    static void pickWithKeys(frmSelection& window, const QString& name, const QString& text)
    {
        AdvanceText* field = window.field(name);
        QTest::mouseClick(field->buttonPart(), Qt::LeftButton);
        QListWidget* list = window.dropDown()->list();
        ASSERT_TRUE(list->isVisible()) << name.toStdString();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < list->count() && list->currentItem()->text() != text; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentItem()->text(), text);
        QTest::keyClick(list, Qt::Key_Return);
    }

    static void type(frmSelection& window, const char* name, const QString& text)
    {
        QLineEdit* box = window.field(QString::fromLatin1(name))->textBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    static void clickTab(QTabBar& tabs, const QString& key)
    {
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabData(i).toString() == key)
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(i).center());
    }

    DecimalSeparator point{'.'};
    ShellCatalogue catalogue;
    MessageRecorder messages;
    std::unique_ptr<MDIMain> main;
};

} // namespace

TEST_F(UserSessionTest, ASelectionFromTheStartMenuToTheExport)
{
    {
        ScriptedDialogRunner startMenu([](QDialog& dialog) {
            if (auto* menu = qobject_cast<frmMenu*>(&dialog))
                menu->pictureChoices_Click(1);
            return 0;
        });
        main->NewSelection();
    }
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);

    pickWithKeys(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    pickWithKeys(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-H"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "KVT-H");
    EXPECT_TRUE(window->field(QStringLiteral("txtTEM"))->Visible());
    type(*window, "txtTED", QStringLiteral("-5"));
    type(*window, "txtTCD", QStringLiteral("40"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);

    QTreeWidget* list = window->lvCps();
    std::vector<QTreeWidgetItem*> compressors;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->data(0, ResultsListRole::Key).toString().startsWith('@'))
            compressors.push_back(list->topLevelItem(i));
    ASSERT_EQ(compressors.size(), 3u); // H30, H45, H60
    EXPECT_TRUE(messages.requests.isEmpty());

    // One compressor's five tabs.
    QTreeWidgetItem* chosen = compressors.at(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chosen).center());
    ASSERT_TRUE(chosen->isSelected());
    auto* tabs = window->TabStrip();
    clickTab(*tabs, QStringLiteral("messages"));
    EXPECT_TRUE(window->findChild<QTreeWidget*>(QStringLiteral("lvMessages"))->isVisible());
    clickTab(*tabs, QStringLiteral("tecnic"));
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("picTecnic"))->property("Tag").toString().isEmpty());
    clickTab(*tabs, QStringLiteral("polynomials"));
    EXPECT_EQ(window->findChild<QTreeWidget*>(QStringLiteral("lvPolynomials"))->topLevelItemCount(), 2);
    clickTab(*tabs, QStringLiteral("dimension"));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("picDimension"))->isVisible());
    clickTab(*tabs, QStringLiteral("limits"));
    EXPECT_GT(window->findChild<ctlGraph*>(QStringLiteral("limitgraph"))->limits().Count(), 0);

    // The report on the printer, through the File menu.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    {
        PdfPrinterSource printer(pdf);
        main->menuItem(QStringLiteral("mnu_file_print"))->trigger();
        EXPECT_EQ(printer.asked, 1);
    }
    const QString key = chosen->data(0, ResultsListRole::Key).toString();
    const QString model = key.section('-', -1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("KVT-H-") + model)) << text.toStdString();
    EXPECT_TRUE(text.contains(oApplication().DictionaryRead(QStringLiteral("report.outputdata.caption"))));
    const QString firstCell = chosen->text(1).trimmed();
    EXPECT_TRUE(text.contains(firstCell)) << firstCell.toStdString();

    // The results to a CSV file, through the Tools menu.
    const QString csvPath = folder.filePath(QStringLiteral("results"));
    {
        ScriptedFileChooser chooser(ChosenFile{csvPath, 2});
        main->menuItem(QStringLiteral("mnu_tools_export_cps"))->trigger();
        EXPECT_EQ(chooser.requests.size(), 1);
    }
    QFile csv(csvPath + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList header = lines.at(0).split(';');
    ASSERT_EQ(header.mid(0, 3), QStringList({"Refrigerant", "Serie", "Model"}));
    ASSERT_EQ(header.size(), list->columnCount() + 2);
    std::vector<QTreeWidgetItem*> exported;
    for (QTreeWidgetItem* item : compressors)
        if (!item->text(1).trimmed().isEmpty()) // a red row shows blank cells and is not exported
            exported.push_back(item);
    ASSERT_EQ(lines.size(), static_cast<int>(exported.size()) + 1);
    for (size_t r = 0; r < exported.size(); ++r) {
        const QStringList fields = lines.at(static_cast<int>(r) + 1).split(';');
        EXPECT_EQ(fields.at(0), "\"R407C\"");
        EXPECT_EQ(fields.at(1), "\"KVT-H\"");
        for (int column = 1; column < list->columnCount(); ++column) {
            EXPECT_EQ(header.at(column + 2), list->headerItem()->data(column, ResultsListRole::Key).toString());
            QString cell = exported[r]->text(column).trimmed();
            cell.remove(userThousandSeparator());
            const std::optional<double> shown = textToNumber(cell);
            const std::optional<double> written = textToNumber(fields.at(column + 2));
            EXPECT_EQ(shown, written) << "row " << r << " column " << header.at(column + 2).toStdString();
        }
    }
}
