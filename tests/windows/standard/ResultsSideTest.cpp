/*
 * Tests the results side of the standard selection window: the result list's rows, icons and
 * columns, the tabs beside it (messages, technical sheet, polynomials, dimension drawing and limit
 * envelope), the pop-up menu, and the main window commands it switches through the recorded
 * services. The fixture runs a real calculation, then swaps in two crafted compressors and refills
 * the list, so every test starts from known messages, coefficients and limits. Clicking a row
 * clears the recorded service calls before the click handler runs, so a test sees only the calls
 * the handler made. Catalogue rows and files under the catalogue folder are changed before a
 * window opens, so that the window reads them.
 */
#include "tests/windows/standard/StandardWindowFixture.h"

#include "tests/controls/DecimalSeparator.h"

#include "controls/TwipsGeometry.h"
#include "controls/ctlBtn.h"
#include "controls/ctlGraph.h"
#include "engine/clsSelections.h"
#include "shell/ImageList16.h"
#include "shell/ListViewHelpers.h"
#include "tests/support/CraftedCompressor.h"
#include "tests/support/DrawingSettled.h"
#include "tests/support/MetafileWriter.h"
#include "tests/support/RealLocale.h"
#include "windows/common/results/DimensionView.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/common/results/TechnicalSheetView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// A standard window showing results, then given compressors made in the test: "S-M1" with
// one error, two attention and one information message; "S-M2" without errors.
class ResultsSideTest : public CalculatingWindowTest
{
protected:
    // Runs the calculation first so the window is in its results state, then replaces the
    // selection and the list's support data with two crafted compressors and rebuilds the list
    // with grouping 0. Each support entry pairs a compressor key with the three texts the
    // groupings read. With grouping 0 the list has one group row, "@R134A", over both compressors,
    // which makes three top-level rows.
    std::unique_ptr<frmSelection> openWithResults(const QString& measureUnitsKey = QStringLiteral("0"))
    {
        auto window = open<frmSelection>(measureUnitsKey);
        window->lnkCalculate_Click();

        // The error message marks this compressor as failed, so its row gets the red icon and it
        // has nothing to print or copy.
        auto failed = craftedCompressor("R134A", "S", "010", "M1", {{"Q0", 30.0}});
        failed->Messages().Error().add("messages.message01", "messages.message01");
        failed->Messages().Attention().add("messages.message09", "messages.message09");
        failed->Messages().Attention().add("messages.message10", "messages.message10");
        failed->Messages().Information().add("messages.message11", "messages.message11");
        // Attention and information messages but no error, which gives the orange icon.
        auto good = craftedCompressor("R134A", "S", "020", "M2", {{"Q0", 35.17}, {"Pta", 10.0}, {"COP", 3.5}});
        good->Messages().Attention().add("messages.message09", "messages.message09");
        good->Messages().Attention().add("messages.message10", "messages.message10");
        good->Messages().Information().add("messages.message11", "messages.message11");
        // Start mode 2 is what the technical sheet's @cps.startmode field shows as "Part Winding
        // (PW)".
        good->setStartMode(2);
        // Coefficient i is i for Pta and 0.5 × i for Q0, so the copied rows read 1 to 10 and 0.5
        // to 5.
        for (int i = 1; i <= 10; ++i) {
            good->polynomialPta().setC(i, i);
            good->PolynomialQ0().setC(i, 0.5 * i);
        }
        // One limit with two points. In English units its first x of -10 °C reads -10 × 1.8 + 32 =
        // 14 °F.
        auto limit = std::make_shared<clsLimit>();
        limit->Points().add(-10, 30);
        limit->Points().add(10, 60);
        good->limits().add(limit);

        window->Selection = std::make_unique<clsSelections>();
        window->lvSupport.clear();
        for (const auto& c : {failed, good}) {
            window->Selection->add(c);
            window->lvSupport.push_back({c->Key(), {c->Serie() + '-' + c->Model() + '-' + c->Refrigerant(),
                                                    c->Refrigerant(), c->Serie() + '-' + c->Model()}});
        }
        window->populateLVCPS(0);
        return window;
    }

    // Finds the top-level row whose key role matches exactly, or returns nullptr.
    static QTreeWidgetItem* row(SelectionWindowBase& window, const QString& key)
    {
        for (int i = 0; i < window.lvCps()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = window.lvCps()->topLevelItem(i);
            if (item->data(0, ResultsListRole::Key).toString() == key)
                return item;
        }
        return nullptr;
    }

    // Selects a row as a click does, and runs the click's handler.
    void click(SelectionWindowBase& window, const QString& key)
    {
        // Asserts inside a void helper, so a missing row ends only this helper and not the calling
        // test.
        QTreeWidgetItem* item = row(window, key);
        ASSERT_NE(item, nullptr) << qPrintable(key);
        window.lvCps()->setCurrentItem(item);
        // Cleared here so that the recorded calls are only those made by the click handler.
        services.calls.clear();
        window.lvCps_ItemClick();
    }

    template <typename T>
    static T* child(SelectionWindowBase& window, const char* name)
    {
        // Looks up the child by its object name, which is how the window names its controls.
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    // Message rows carry their message key in the tag role, so the tests compare keys and not
    // translated text.
    static QStringList messageRows(SelectionWindowBase& window)
    {
        QStringList rows;
        auto* list = child<QTreeWidget>(window, "lvMessages");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->data(0, ResultsListRole::Tag).toString();
        return rows;
    }

    // Creates the folder under the catalogue's folder if needed and returns its full path.
    QString folder(const QString& path)
    {
        const QString full = catalogue.folder().path() + '/' + path;
        QDir().mkpath(full);
        return full;
    }

};

// Keys join refrigerant, series, code and model with hyphens, from the arguments given to
// craftedCompressor.
const QString ErrorKey = QStringLiteral("R134A-S-010-M1");
const QString GoodKey = QStringLiteral("R134A-S-020-M2");

TEST_F(ResultsSideTest, MessagesOfACompressorWithErrorsAndOfOneWithout)
{
    auto window = openWithResults();
    EXPECT_EQ(window->lvCps()->topLevelItemCount(), 3);
    // Icons are compared by cache key: blue for the group row, red for the compressor in error,
    // orange for the one with only warnings.
    for (const auto& [key, icon] : {std::pair{QStringLiteral("@R134A"), "ledblue"}, {ErrorKey, "ledred"}, {GoodKey, "ledorange"}})
        EXPECT_EQ(row(*window, key)->icon(0).cacheKey(), ImageList16::icon(QString::fromLatin1(icon)).cacheKey()) << icon;

    click(*window, ErrorKey);
    // A compressor in error shows only its error, and its attention and information messages are
    // hidden.
    EXPECT_EQ(messageRows(*window), QStringList{"messages.message01"});
    // A compressor in error has nothing to print nor to copy.
    EXPECT_EQ(services.calls, (QStringList{
        "enableMenuItem(mnu_file_print,0)", "enableMenuItem(mnu_file_printpreview,0)",
        "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
        "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}));

    click(*window, GoodKey);
    EXPECT_EQ(messageRows(*window), (QStringList{"messages.message09", "messages.message10", "messages.message11"}));
    // The envelope legend stays hidden while the messages tab is shown.
    EXPECT_FALSE(child<Container>(*window, "picGraphLbl")->isVisible());

    window->populateLVCPS(1); // another grouping: no row selected, nothing left shown
    EXPECT_TRUE(messageRows(*window).isEmpty());
    // Grouping 1 makes the first group row "@S-M1", named after series and model.
    EXPECT_EQ(window->lvCps()->topLevelItem(0)->data(0, ResultsListRole::Key).toString(), "@S-M1");
}

TEST_F(ResultsSideTest, ThePropertyLibrarysWordsInAMessageReadWithTheUsersSeparator)
{
    auto window = openWithResults();
    // A further error with a technical detail. Under a German locale the numbers in the detail are
    // shown with a comma, and it is the second row, after message01.
    clsMessage& failure = window->Selection->Item(ErrorKey)->Messages().Error().add(QStringLiteral("Error..."), QString(), {Variant(0)});
    failure.setDetail(QStringLiteral("H3: Properties of R134A: TPFLSHdll failed (status 202): "
                                     "temperature 100.15 K is below the triple point of R134A (169.85 K)"));
    const RealLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active());
    click(*window, ErrorKey);
    auto* list = child<QTreeWidget>(*window, "lvMessages");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QString shown = list->topLevelItem(1)->text(0);
    EXPECT_TRUE(shown.endsWith(QStringLiteral(": H3: Properties of R134A: TPFLSHdll failed (status 202): "
                                              "temperature 100,15 K is below the triple point of R134A (169,85 K)")))
        << shown.toStdString();
}

TEST_F(ResultsSideTest, AGroupRowEmptiesThePanesButTheDrawing)
{
    // A drawing is written for series S only. Neither model has its own, so both fall back to the
    // series drawing.
    const QString dimensions = folder("images/dimensions");
    QFile drawing(dimensions + "/S.wmf");
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write(MetafileWriter().write(1440, 720, 1440, 180));
    drawing.close();

    auto window = openWithResults();
    window->MnuPopUp(QStringLiteral("dimension"));
    click(*window, GoodKey);
    auto* picDimension = child<DimensionView>(*window, "picDimension");
    ASSERT_TRUE(drawingSettled(*picDimension));
    EXPECT_TRUE(picDimension->hasPicture()); // the series' drawing for a model without its own
    click(*window, ErrorKey);
    ASSERT_TRUE(drawingSettled(*picDimension));
    EXPECT_TRUE(picDimension->hasPicture());

    window->MnuPopUp(QStringLiteral("messages"));
    // A group row empties the messages and disables the tabs, but keeps the drawing that was
    // already shown.
    click(*window, QStringLiteral("@R134A"));
    EXPECT_TRUE(messageRows(*window).isEmpty());
    EXPECT_FALSE(window->TabStrip()->isEnabled());
    EXPECT_TRUE(picDimension->hasPicture());
    EXPECT_EQ(services.calls, (QStringList{
        "enableMenuItem(mnu_file_print,0)", "enableMenuItem(mnu_file_printpreview,0)",
        "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
        "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}));

    // Truncating the file to 30 bytes makes it unreadable. The pane then has no picture and a note
    // naming the file, and no message box is shown.
    QFile(dimensions + "/S.wmf").resize(30);
    window->MnuPopUp(QStringLiteral("dimension"));
    click(*window, GoodKey);
    ASSERT_TRUE(drawingSettled(*picDimension));
    EXPECT_FALSE(picDimension->hasPicture());
    EXPECT_EQ(picDimension->note(), oApplication().DictionaryRead("frmselection.picdimension.unreadable") + " S.wmf");
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(ResultsSideTest, ClosedResultsTakeTheirCommandsAlongAndThenNothingChanges)
{
    auto window = openWithResults();
    click(*window, GoodKey);
    services.calls.clear();
    // Closing the results emits the emptied list's command resets first, and then the print and
    // copy resets of having no row.
    window->closesplitter34();
    EXPECT_EQ(services.calls, (QStringList{
        // The emptied list leaves nothing selected.
        "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)",
        "enableToolbarButton(frecciaup,0)", "enableToolbarButton(frecciadown,0)", "enableToolbarButton(export,0)",
        "enableGroupBy(0)",
        "enableMenuItem(mnu_file_print,0)", "enableMenuItem(mnu_file_printpreview,0)",
        "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
        "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}));
    services.calls.clear();
    // Once the results are closed, refilling the tab pane sends no commands.
    window->PopulateFrame4();
    EXPECT_TRUE(services.calls.isEmpty());
}

TEST_F(ResultsSideTest, TabSwitchByCommandKeysAndTheirMarks)
{
    auto window = openWithResults();
    click(*window, GoodKey);
    services.calls.clear();
    // The command key matches in either case. The tecnic tab is index 1, and the menu marks are
    // all cleared before the chosen one is checked.
    window->MnuPopUp(QStringLiteral("TECNIC"));
    EXPECT_EQ(window->TabStrip()->currentIndex(), 1);
    EXPECT_TRUE(child<TechnicalSheetView>(*window, "picTecnic")->isVisible());
    EXPECT_FALSE(child<QTreeWidget>(*window, "lvMessages")->isVisible());
    EXPECT_EQ(services.calls.filter("checkMenuItem"), (QStringList{
        "checkMenuItem(mnu_cpspopup_messages,0)", "checkMenuItem(mnu_cpspopup_tecnic,0)", "checkMenuItem(mnu_cpspopup_polynomials,0)",
        "checkMenuItem(mnu_cpspopup_dimension,0)", "checkMenuItem(mnu_cpspopup_limits,0)", "checkMenuItem(mnu_cpspopup_tecnic,1)"}));

    // The current tab again: filled once more.
    services.calls.clear();
    // Asking for the current tab again refills it and checks its mark exactly once.
    window->MnuPopUp(QStringLiteral("tecnic"));
    EXPECT_EQ(services.calls.filter("checkMenuItem(mnu_cpspopup_tecnic,1)").size(), 1);
    services.calls.clear();
    // "export" names no tab, so nothing changes and no calls are made.
    window->MnuPopUp(QStringLiteral("export"));
    EXPECT_TRUE(services.calls.isEmpty());
    EXPECT_EQ(window->TabStrip()->currentIndex(), 1);
}

TEST_F(ResultsSideTest, TechnicalSheetFromTheCatalogSetWithPhoto)
{
    // The catalogue set for S-M2 has three fields. The first reads the start mode, the second
    // shows its literal "250 kg" and drops the third part, and "Plain" has no value, which gives
    // an empty text.
    catalogue.change({QStringLiteral("INSERT INTO tParametersHead VALUES (900, 'catalog', 'S-M2', 'Eng')"),
                      QStringLiteral("INSERT INTO tParametersRows VALUES (900, 'picTecnic', 'PictureBox', "
                                     "'Tag=Start|@cps.startmode;Weight|250 kg|ignored;Plain')")});
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The photo is stored under the lowercase series name, so both models of series S find it.
    ASSERT_TRUE(photo.save(folder("Images/Photos") + "/s.jpg"));

    auto window = openWithResults();
    window->MnuPopUp(QStringLiteral("tecnic"));
    click(*window, GoodKey);
    auto* sheet = child<TechnicalSheetView>(*window, "picTecnic");
    ASSERT_TRUE(sheet->hasSheet());
    EXPECT_EQ(sheet->sheet().title.text, "S-M2");
    QStringList values;
    for (const SheetText& v : sheet->sheet().values)
        values << v.text;
    EXPECT_EQ(values, (QStringList{"Part Winding (PW)", "250 kg", ""}));
    EXPECT_EQ(sheet->photo().size(), QSize(40, 30));
    // 600 by 450 keeps the photo's 40 by 30 proportions.
    EXPECT_EQ(sheet->sheet().photo, QRectF(0, -120, 600, 450));
    EXPECT_TRUE(child<QWidget>(*window, "PicScroll")->isVisible());

    // No set and no photo of its own for the other model: the series photo, no rows.
    click(*window, ErrorKey);
    ASSERT_TRUE(sheet->hasSheet());
    EXPECT_TRUE(sheet->sheet().values.empty());
    EXPECT_EQ(sheet->photo().size(), QSize(40, 30));
}

TEST_F(ResultsSideTest, PolynomialsAndTheirClipboardText)
{
    const DecimalSeparator point('.');
    auto window = openWithResults();
    window->MnuPopUp(QStringLiteral("polynomials"));
    click(*window, GoodKey);
    auto* copy = child<ctlBtn>(*window, "ctlCopyPolynomials");
    // Emits the button's Click signal directly, as a press would.
    emit copy->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Type\tC1\tC2\tC3\tC4\tC5\tC6\tC7\tC8\tC9\tC10\t\r\n"
              "Pta\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\r\n"
              "Q0\t0.5\t1\t1.5\t2\t2.5\t3\t3.5\t4\t4.5\t5\r\n");

    // With a group row selected, only the header line is copied.
    click(*window, QStringLiteral("@R134A"));
    emit copy->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Type\tC1\tC2\tC3\tC4\tC5\tC6\tC7\tC8\tC9\tC10\t\r\n");
}

TEST_F(ResultsSideTest, ThePolynomialPaneKeepsItsButtonInTheCornerWithoutRecursion)
{
    auto window = openWithResults();
    window->MnuPopUp(QStringLiteral("polynomials"));
    auto* pane = child<Container>(*window, "picPolynomials");
    auto* copy = child<ctlBtn>(*window, "ctlCopyPolynomials");
    services.calls.clear();
    // Moving the pane by 6000 by 3000 twips keeps the copy button 60 twips from its right and
    // bottom edges. The tab's mark is checked only once, so the resize does not re-enter the fill.
    pane->Move(0, 0, 6000, 3000);
    EXPECT_EQ(copy->Left(), 6000 - copy->Width() - 60);
    EXPECT_EQ(copy->Top(), 3000 - copy->Height() - 60);
    EXPECT_EQ(services.calls.filter("checkMenuItem(mnu_cpspopup_polynomials,1)").size(), 1);
    pane->Move(0, 0, 100, 100); // too small: no failure
}

TEST_F(ResultsSideTest, EnvelopeInEnglishUnits)
{
    // Measure units key "1" selects English units for the window.
    auto window = openWithResults(QStringLiteral("1"));
    window->MnuPopUp(QStringLiteral("limits"));
    click(*window, GoodKey);
    auto* graph = child<ctlGraph>(*window, "limitgraph");
    EXPECT_EQ(graph->TextX(), oApplication().DictionaryRead("frmselection.limitreport.xaxis.caption") + " °F");
    EXPECT_EQ(graph->TextY(), oApplication().DictionaryRead("frmselection.limitreport.yaxis.caption") + " °F");
    ASSERT_EQ(graph->limits().Count(), 1);
    // Points and limits are indexed from 1.
    EXPECT_NEAR(graph->limits().Item(1)->Points().Item(1)->x(), 14, 1e-9);
    EXPECT_TRUE(child<Container>(*window, "picGraphLbl")->isVisible());
    EXPECT_EQ(child<QLabel>(*window, "lblGraph1")->text(), oApplication().DictionaryRead("frmselection.lblgraph1.tag"));
}

TEST_F(ResultsSideTest, PopUpOnlyOnCompressorRowsAndColumnTooltips)
{
    auto window = openWithResults();
    QMenu& popup = services.popup;
    popup.addAction(QStringLiteral("Messages"));
    // A keyboard context menu opens for the current row, so it shows only when a compressor row is
    // selected.
    const auto contextMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(window->lvCps(), &event);
    };
    click(*window, QStringLiteral("@R134A"));
    contextMenu();
    EXPECT_FALSE(popup.isVisible());
    click(*window, GoodKey);
    contextMenu();
    EXPECT_TRUE(popup.isVisible());
    popup.hide();

    // The right button on a row selects it, and the pop-up follows.
    click(*window, ErrorKey);
    QWidget* viewport = window->lvCps()->viewport();
    const QPoint onGood = window->lvCps()->visualItemRect(row(*window, GoodKey)).center();
    QTest::mouseClick(viewport, Qt::RightButton, {}, onGood);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, onGood, viewport->mapToGlobal(onGood));
    QApplication::sendEvent(viewport, &byMouse);
    ASSERT_NE(window->selectedRow(), nullptr);
    EXPECT_EQ(window->selectedRow()->data(0, ResultsListRole::Key).toString(), GoodKey);
    EXPECT_TRUE(popup.isVisible());
    popup.hide();

    // Column 0 spans 0 to 99 and column 1 spans 100 to 179, so x 130 falls in column 1 and x 20 in
    // column 0.
    window->lvCps()->setColumnWidth(0, 100);
    window->lvCps()->setColumnWidth(1, 80);
    const QRect firstRow = window->lvCps()->visualItemRect(window->lvCps()->topLevelItem(0));
    QMouseEvent overSecond(QEvent::MouseMove, QPointF(130, firstRow.center().y()), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->lvCps()->viewport(), &overSecond);
    // Hovering a column gives the header's tag for that column as the tooltip, and column 0 has
    // none.
    EXPECT_EQ(window->lvCps()->toolTip(), window->lvCps()->headerItem()->data(1, ResultsListRole::Tag).toString());
    EXPECT_FALSE(window->lvCps()->toolTip().isEmpty());
    QMouseEvent overFirst(QEvent::MouseMove, QPointF(20, firstRow.center().y()), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->lvCps()->viewport(), &overFirst);
    EXPECT_TRUE(window->lvCps()->toolTip().isEmpty());
}

TEST_F(ResultsSideTest, AStoredColumnOutOfRangeIsToldAtEachBuildAndTheRestIsListed)
{
    // A column spec with an out-of-range last value replaces Q0's stored spec in the catalogue
    // before the window opens.
    const QString faulty = QStringLiteral("Q0|Capacity|Cooling capacity|kW|99999999999");
    catalogue.change({QStringLiteral("UPDATE tParametersRows SET fObjectPropertyValue = replace(fObjectPropertyValue, "
                                     "'Q0|{results.q0.name}|{results.q0.description}|kW|0', '%1') "
                                     "WHERE fObjectName = 'lvCps'")
                          .arg(faulty)});
    auto window = open<frmSelection>();
    QApplication::setActiveWindow(window.get());
    // Each way of rebuilding the list must report the faulty column once, drop only Q0, and still
    // list the rows. The ways are F5 in a field, a unit switch, a group-by change and a
    // translation.
    const std::pair<const char*, std::function<void()>> builds[] = {
        {"F5",
         [&] {
             window->field(QStringLiteral("txtTED"))->textBox()->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
         }},
        {"unit switch", [&] { window->MeasureUnits(1, true); }},
        {"group-by change", [&] { window->populateLVCPS(1); }},
        {"translation", [&] { window->Traduci(); }},
    };
    for (const auto& [build, run] : builds) {
        messages.requests.clear();
        run();
        ASSERT_EQ(messages.requests.size(), 1) << build;
        EXPECT_TRUE(messages.requests[0].text.contains(faulty)) << messages.requests[0].text.toStdString();
        QStringList keys;
        for (int c = 0; c < window->lvCps()->columnCount(); ++c)
            keys << window->lvCps()->headerItem()->data(c, ResultsListRole::Key).toString();
        EXPECT_FALSE(keys.contains(QStringLiteral("Q0"))) << build;
        EXPECT_TRUE(keys.contains(QStringLiteral("Pta"))) << build;
        EXPECT_GT(window->lvCps()->topLevelItemCount(), 1) << build; // a group row and its compressors
    }
}

TEST_F(ResultsSideTest, ColumnsShowTheirWholeTextsAndTheNameColumnKeepsTheUsersWidth)
{
    auto window = openWithResults();
    // A model name far wider than its column checks that columns widen to fit their text.
    const QString model = QStringLiteral("A-MODEL-NAME-FAR-WIDER-THAN-ITS-COLUMN");
    auto wide = craftedCompressor("R134A", "S", "030", model, {{"Q0", 30.0}});
    window->Selection->add(wide);
    window->lvSupport.push_back({wide->Key(), {"S-" + model + "-R134A", "R134A", "S-" + model}});
    window->populateLVCPS(0);

    QTreeWidget& list = *window->lvCps();
    QHeaderView& header = *list.header();
    const QFontMetrics metrics(list.font());
    ASSERT_GT(list.columnCount(), 2);
    for (int c = 0; c < list.columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < list.topLevelItemCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(list.topLevelItem(r)->text(c)));
        // Column 0 also holds the icon and the indent, so these are added to its text width.
        if (c == 0)
            widest += list.iconSize().width() + ListItemIndentWidth;
        const QString title = list.headerItem()->text(c);
        EXPECT_GT(list.columnWidth(c), widest) << qPrintable(title);
        EXPECT_GE(list.columnWidth(c), header.sectionSizeHint(c)) << qPrintable(title);
        // Minimum widths are 1500 twips for the name column and 1250 twips for the others.
        EXPECT_GE(list.columnWidth(c), twipsToPixels(c == 0 ? 1500 : 1250)) << qPrintable(title);
    }
    EXPECT_GT(list.columnWidth(0), twipsToPixels(1800));
    // The last column is as wide as it needs, not stretched over the rest of the list.
    const int last = list.columnCount() - 1;
    const int lastWidth = list.columnWidth(last);
    // Widening the list by 300 pixels leaves the last column's width unchanged.
    list.resize(header.sectionPosition(last) + lastWidth + 300, list.height());
    EXPECT_EQ(list.columnWidth(last), lastWidth);

    // The user drags the name column narrower; refills keep that width.
    const int fitted = list.columnWidth(0);
    const int edge = header.sectionViewportPosition(0) + header.sectionSize(0) - 1;
    const int y = header.height() / 2;
    // Drags the name column's right edge 60 pixels to the left, as a user would with the mouse.
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(header.viewport(), QPoint(edge - 60, y));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, QPoint(edge - 60, y));
    const int dragged = list.columnWidth(0);
    ASSERT_EQ(dragged, fitted - 60);
    // Regrouping and a unit switch both refill the list, and the name column keeps the width the
    // user dragged.
    window->populateLVCPS(1);
    EXPECT_EQ(list.columnWidth(0), dragged);
    window->MeasureUnits(1, true);
    EXPECT_EQ(list.columnWidth(0), dragged);
}

TEST_F(ResultsSideTest, ATranslationKeepsTheSelectedRowAndRefillsItsTab)
{
    auto window = openWithResults();
    window->MnuPopUp(QStringLiteral("messages"));
    click(*window, GoodKey);
    const QString englishTab = window->TabStrip()->tabText(0);
    // After the dictionary changes, translating keeps the same row selected and refills its
    // messages tab with the new tab text and header.
    oApplication().populateDictionary(QStringLiteral("en-EN"), QStringLiteral("it-IT"));
    window->Traduci();
    ASSERT_NE(window->selectedRow(), nullptr);
    EXPECT_EQ(window->selectedRow()->data(0, ResultsListRole::Key).toString(), GoodKey);
    EXPECT_EQ(messageRows(*window), (QStringList{"messages.message09", "messages.message10", "messages.message11"}));
    EXPECT_NE(window->TabStrip()->tabText(0), englishTab);
    EXPECT_EQ(window->TabStrip()->tabText(0), oApplication().DictionaryRead("frmselection.tabstrip.tabs.messages"));
    EXPECT_EQ(window->lvCps()->headerItem()->text(0), oApplication().DictionaryRead("variables.compressor.name"));
}

TEST_F(ResultsSideTest, TheArrowKeysRefillTheTabsForTheRowTheyReach)
{
    auto window = openWithResults();
    click(*window, ErrorKey);
    // The two compressor rows are adjacent, so Down moves from the error row to the good row and
    // Up moves back, each refilling the messages.
    QTest::keyClick(window->lvCps(), Qt::Key_Down);
    ASSERT_NE(window->selectedRow(), nullptr);
    EXPECT_EQ(window->selectedRow()->data(0, ResultsListRole::Key).toString(), GoodKey);
    EXPECT_EQ(messageRows(*window), (QStringList{"messages.message09", "messages.message10", "messages.message11"}));
    QTest::keyClick(window->lvCps(), Qt::Key_Up);
    EXPECT_EQ(messageRows(*window), QStringList{"messages.message01"});
}

TEST_F(ResultsSideTest, TheSheetKeepsItsScrollPositionThroughRowsAndPaneResizes)
{
    auto window = openWithResults();
    window->MnuPopUp(QStringLiteral("tecnic"));
    click(*window, GoodKey);
    auto* scroll = child<QScrollBar>(*window, "PicScroll");
    auto* sheet = child<TechnicalSheetView>(*window, "picTecnic");
    ASSERT_TRUE(scroll->isVisible());
    // A click on the lower part of the scroll bar's track pages down.
    QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() / 2, scroll->height() * 3 / 4)); // a page down
    const int scrolled = scroll->value();
    ASSERT_GT(scrolled, 0);
    // The scroll value is in twips, and the sheet is moved up by its value converted to pixels.
    EXPECT_EQ(sheet->y(), -twipsToPixels(scrolled));

    click(*window, ErrorKey);
    EXPECT_TRUE(sheet->hasSheet());
    EXPECT_EQ(scroll->value(), scrolled);
    EXPECT_EQ(sheet->y(), -twipsToPixels(scrolled));

    auto* container = child<Container>(*window, "TabStripContainer");
    // Resizing the tab container to 7000 by 4000 twips keeps the scroll position. The scroll bar
    // ends at the container's right edge, and the message list fills the container's inner
    // rectangle.
    container->Move(container->Left(), container->Top(), 7000, 4000);
    EXPECT_EQ(sheet->y(), -twipsToPixels(scrolled));
    EXPECT_EQ(scroll->geometry().right() + 1, twipsToPixels(7000));
    EXPECT_EQ(child<QTreeWidget>(*window, "lvMessages")->geometry(),
              pixelRect({container->InternalLeft(), container->InternalTop(), container->InternalWidth(),
                         container->InternalHeight()}));
}

TEST_F(ResultsSideTest, OnlyTheActiveWindowSetsTheMainWindowsCommands)
{
    // Two windows in one MDI area, so it can be checked that the one which is not active sends no
    // commands.
    QMdiArea area;
    auto window = openWithResults();
    auto other = open<frmSelection>();
    QMdiSubWindow* mine = area.addSubWindow(window.get());
    QMdiSubWindow* theirs = area.addSubWindow(other.get());
    area.resize(1200, 800);
    area.show();
    area.setActiveSubWindow(theirs);
    ASSERT_EQ(area.activeSubWindow(), theirs);

    // A row chosen in the inactive window (as a tile or a resize refills it) leaves the commands.
    const QRegularExpression commands(QStringLiteral("print|copy|export|frecciaup|checkMenuItem"));
    // The inactive window still fills its messages, but it changes no print, copy, export, arrow
    // or menu-mark commands.
    click(*window, GoodKey);
    EXPECT_EQ(messageRows(*window).size(), 3);
    EXPECT_TRUE(services.calls.filter(commands).isEmpty()) << qPrintable(services.calls.join(' '));

    area.setActiveSubWindow(mine);
    click(*window, GoodKey);
    EXPECT_TRUE(services.calls.contains("enableToolbarButton(copytoclipboard,1)"));

    area.setActiveSubWindow(theirs);
    services.calls.clear();
    // Closing the results of an inactive window changes no commands either.
    window->closesplitter34();
    EXPECT_TRUE(services.calls.filter(commands).isEmpty()) << qPrintable(services.calls.join(' '));
}

TEST_F(ResultsSideTest, TheItalianNoteBesideTheCopyButtonIsWhole)
{
    oApplication().populateDictionary(QStringLiteral("en-EN"), QStringLiteral("it-IT"));
    auto window = openWithResults();
    window->Traduci();
    window->MnuPopUp(QStringLiteral("polynomials"));
    click(*window, GoodKey);
    auto* pane = child<Container>(*window, "picPolynomials");
    auto* note = child<QLabel>(*window, "labelPoly");
    auto* copy = child<ctlBtn>(*window, "ctlCopyPolynomials");
    // At both widths the Italian note keeps its whole text and the height it needs, stays left of
    // the copy button and stays within the pane.
    for (const double width : {12000.0, 6000.0}) {
        pane->Move(0, 0, width, 3000);
        EXPECT_EQ(note->text(), oApplication().DictionaryRead("frmselection.labelPoly.Caption"));
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << width;
        EXPECT_LE(note->geometry().right(), copy->geometry().left()) << width;
        EXPECT_LE(note->geometry().bottom(), pane->height()) << width;
    }
}

} // namespace
