/*
 * Tests of the standard selection window's list fields, driven through the fixture's open() and
 * choose() helpers and by emitting the drop-down's KeysSelect directly. Each list field keeps its
 * entries in Tag1 as "key|text" pairs joined by ';', and the tests check the key, the shown text,
 * those entries, and which dependent fields are enabled or shown after each choice. Expected model
 * lists come from tCompressors through modelsOf, so they follow the catalogue rather than fixed
 * strings. Other tests check the drop-down's size, position, closing and commit handling,
 * including in a pane scrolled sideways. The last test builds frmSelection over an empty
 * catalogue.
 */
#include "tests/windows/standard/StandardWindowFixture.h"

#include "controls/Container.h"
#include "controls/DropDownArrow.h"
#include "core/ModuleApplication.h"
#include "core/Recordset.h"
#include "core/clsDatabase.h"
#include "tests/support/ListsInAScrolledPane.h"
#include "windows/common/base/SelectionWindowPolicy.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

// Builds the models Tag1 the window should offer: "*|ALL" first, then each non-inverter model of
// the refrigerant and series as "id|id". A model is kept only when its fMarket bits all lie inside
// the mask. With market 1, fMarket 0 and 1 pass and fMarket 3 fails, since 3 & 1 = 1, not 3. With
// market 0, only fMarket 0 passes.
QString modelsOf(const QString& refrigerant, const QString& series, int market)
{
    Recordset rows = oDatabase().Execute(
        QStringLiteral("SELECT fModelID FROM tCompressors WHERE fHasInverter=0 AND fRefrigerantID=? AND fSerieID=? "
                       "AND (fMarket & ?)=fMarket ORDER BY fSequence, fModelID"),
        {refrigerant, series, market});
    // The "*" key is the all-models choice, which the field shows as "ALL".
    QString list = QStringLiteral("*|ALL");
    for (; !rows.isEOF(); rows.MoveNext())
        list += QLatin1Char(';') + rows.value(QStringLiteral("fModelID")).toString() + QLatin1Char('|') +
                rows.value(QStringLiteral("fModelID")).toString();
    return list;
}

} // namespace

// Buttons have no list and are skipped. A list field must show the arrow drawn at its own device
// pixel ratio, and any other field a null image.
TEST_F(StandardWindowTest, EveryListFieldShowsTheDropDownArrowAndNoTypedFieldDoes)
{
    auto window = open();
    for (const InputFieldDesign& design : standardInputDesign()) {
        if (design.kind == InputKind::Button)
            continue;
        const AdvanceText* input = window->field(design.name);
        const QImage expected = design.kind == InputKind::List ? dropDownArrow(input->devicePixelRatioF()).toImage() : QImage();
        EXPECT_EQ(input->ButtonPicture().toImage(), expected) << qPrintable(design.name);
    }
}

TEST_F(StandardWindowTest, OpensOnR134AWithItsFirstSeriesAndAllModels)
{
    auto window = open();
    AdvanceText* refrigerants = window->field(QStringLiteral("lstRefrigerants"));
    AdvanceText* series = window->field(QStringLiteral("lstSeries"));
    AdvanceText* models = window->field(QStringLiteral("lstModels"));
    EXPECT_EQ(refrigerants->Key(), "R134A");
    EXPECT_EQ(refrigerants->TextValue().toString(), "R134A");
    // The refrigerant entries must start with R134A, so the default is also the first entry
    // offered.
    EXPECT_TRUE(refrigerants->Tag1().startsWith(QStringLiteral("R134A|R134A;")));
    EXPECT_EQ(series->Key(), "DNR-H");
    EXPECT_EQ(series->TextValue().toString(), "DNR-H");
    EXPECT_EQ(models->Key(), "*");
    EXPECT_EQ(models->TextValue().toString(), "ALL");
    // A new window filters models with market 0, so only models with fMarket 0 are offered.
    EXPECT_EQ(models->Tag1(), modelsOf(QStringLiteral("R134A"), QStringLiteral("DNR-H"), 0));
    // DNR-H offers the motor speed only.
    for (const char* name : {"cmbEco", "cmbStepCapacity", "cmbOilCooling", "cmbMotorVoltage", "cmbMotorSize"})
        EXPECT_FALSE(window->field(QString::fromLatin1(name))->Enabled()) << name;
    EXPECT_TRUE(window->field(QStringLiteral("cmbMotorRPM"))->Enabled());
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(StandardWindowTest, SeriesVjIsOfferedAsItsTwoMarkets)
{
    auto window = open();
    AdvanceText* series = window->field(QStringLiteral("lstSeries"));
    // VJ is split into two market entries, and the plain VJ entry must not appear.
    EXPECT_TRUE(series->Tag1().contains(QStringLiteral("VJ5|VJ European market;VJ6|VJ Far East market")));
    EXPECT_FALSE(series->Tag1().contains(QStringLiteral("VJ|VJ")));
    for (int market : {1, 2}) {
        // market 1 gives key VJ5 and market 2 gives VJ6. Both keys filter the VJ series with their
        // own market mask.
        const QString key = QStringLiteral("VJ%1").arg(market + 4);
        choose(*window, QStringLiteral("lstSeries"), key);
        EXPECT_EQ(series->Key(), key);
        EXPECT_EQ(series->TextValue().toString(), market == 1 ? "VJ European market" : "VJ Far East market");
        EXPECT_EQ(window->field(QStringLiteral("lstModels"))->Tag1(), modelsOf(QStringLiteral("R134A"), QStringLiteral("VJ"), market));
        // VJ: economizer, oil cooling and motor voltage.
        EXPECT_TRUE(window->field(QStringLiteral("cmbEco"))->Enabled());
        EXPECT_FALSE(window->field(QStringLiteral("cmbMotorSize"))->Enabled());
    }
}

TEST_F(StandardWindowTest, ARefrigerantWithTheSameSeriesKeepsSeriesAndModels)
{
    auto window = open();
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-A"));
    AdvanceText* models = window->field(QStringLiteral("lstModels"));
    const QStringList offered = models->Tag1().split(QLatin1Char(';'));
    ASSERT_GE(offered.size(), 3);
    // Entry 0 is "*|ALL", so entries 1 and 2 are the first two real models; the ASSERT above
    // guarantees they exist. Their keys joined by ';' form a two-model choice.
    const QString chosen = offered[1].section(QLatin1Char('|'), 0, 0) + QLatin1Char(';') + offered[2].section(QLatin1Char('|'), 0, 0);
    // The list must be open before KeysSelect is emitted, as it would be on a real commit. The
    // descriptions passed are ignored, and the field shows the joined keys.
    window->ShowModelsComboList(*models, *window->PicInput());
    QString keys = chosen;
    QString descriptions = QStringLiteral("ignored");
    emit window->dropDown()->KeysSelect(keys, descriptions);
    EXPECT_EQ(models->TextValue().toString(), chosen);
    // R134A with KVT-A adds the motor size.
    EXPECT_TRUE(window->field(QStringLiteral("cmbMotorSize"))->Enabled());

    // R404A also offers KVT-A, so the series and the two models stay chosen. The motor size is
    // disabled and its key reset to "-1".
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R404A"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "KVT-A");
    EXPECT_EQ(models->Key(), chosen);
    EXPECT_EQ(models->TextValue().toString(), chosen);
    EXPECT_FALSE(window->field(QStringLiteral("cmbMotorSize"))->Enabled());
    EXPECT_EQ(window->field(QStringLiteral("cmbMotorSize"))->Key(), "-1");

    // R290 has no KVT-A: its first series, with all its models.
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R290"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "DNR-H");
    EXPECT_EQ(models->Key(), "*");
}

TEST_F(StandardWindowTest, MeanTemperaturesShowForR407CAndHideAgain)
{
    auto window = open();
    AdvanceText* evaporatingMean = window->field(QStringLiteral("txtTEM"));
    AdvanceText* condensingMean = window->field(QStringLiteral("txtTCM"));
    AdvanceText* evaporatingDew = window->field(QStringLiteral("txtTED"));
    // The dew field's width before any change, to compare after R407C narrows it and R134A
    // restores it.
    const double fullWidth = evaporatingDew->Width();
    EXPECT_TRUE(evaporatingMean->isHidden());

    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    EXPECT_FALSE(evaporatingMean->isHidden());
    EXPECT_FALSE(condensingMean->isHidden());
    EXPECT_LT(evaporatingDew->Width(), fullWidth);
    // The mean field starts exactly at the dew field's right edge.
    EXPECT_EQ(evaporatingMean->Left(), evaporatingDew->Left() + evaporatingDew->Width());
    // The glide: the mean temperatures lie below the dew temperatures.
    EXPECT_LT(value(*window, "txtTEM"), value(*window, "txtTED"));
    EXPECT_LT(value(*window, "txtTCM"), value(*window, "txtTCD"));
    // Both leads are set to 1 so the switch back can be seen to reset them to 0.
    window->EvaporatingLead = 1;
    window->CondensingLead = 1;

    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R134A"));
    EXPECT_TRUE(evaporatingMean->isHidden());
    EXPECT_TRUE(condensingMean->isHidden());
    EXPECT_EQ(evaporatingDew->Width(), fullWidth);
    EXPECT_EQ(window->EvaporatingLead, 0);
    EXPECT_EQ(window->CondensingLead, 0);
}

TEST_F(StandardWindowTest, DropDownHeightFollowsTheNumberOfEntries)
{
    auto window = open();
    AdvanceText* field = window->field(QStringLiteral("cmbMotorRPM"));
    ctlCombo* dropDown = window->dropDown();
    // Entry counts around the 20-row cap: 0 gives a fixed 100, 1 gives 2 rows, and both 21 and 30
    // give 21 rows.
    for (int entries : {0, 1, 20, 21, 30}) {
        QStringList list;
        for (int i = 1; i <= entries; ++i)
            list.append(QStringLiteral("%1|Entry %1").arg(i));
        field->setTag1(list.join(QLatin1Char(';')));
        window->ShowComboList(*field, *window->PicInput());
        const double rowHeight = dropDown->RowHeight().toDouble();
        const double expected = entries == 0 ? 100 : (std::min(entries, 20) + 1) * rowHeight;
        EXPECT_EQ(dropDown->Height(), expected) << entries;
        EXPECT_EQ(dropDown->parentWidget(), window.get());
        // The list opens 120 to the right of the start of the field's text.
        EXPECT_EQ(dropDown->Left(), field->Left() + field->TextLeft() + 120);
        EXPECT_EQ(dropDown->Top(), field->Top() + window->PicInput()->Top() + field->Height());
        // The drop-down's Tag names the field it serves.
        EXPECT_EQ(dropDown->Tag(), "cmbMotorRPM");
        EXPECT_TRUE(dropDown->isVisibleTo(window.get()));
    }
}

// In a narrow window the conditions pane scrolls sideways; a list opened by its button hangs
// under its field's text box wherever the pane stands.
TEST_F(StandardWindowTest, TheDropDownOpensUnderItsFieldInAPaneScrolledSideways)
{
    auto window = open();
    // 330 pixels wide makes the conditions pane need its sideways scrollbar, which the ASSERT
    // below requires.
    window->resize(330, 400);
    QCoreApplication::processEvents();
    QScrollBar& across = *window->frame1SideScrollbar();
    ASSERT_TRUE(across.isVisible());
    AdvanceText* field = window->field(QStringLiteral("cmbMotorRPM"));
    // Three scroll positions: fully left, halfway and fully right.
    for (const int scrolled : {across.minimum(), across.maximum() / 2, across.maximum()}) {
        across.setValue(scrolled);
        QTest::mouseClick(field->buttonPart(), Qt::LeftButton);
        const ctlCombo& dropDown = *window->dropDown();
        ASSERT_TRUE(dropDown.isVisibleTo(window.get())) << scrolled;
        // Within a pixel: the pane, the field and its text box each round their twips to pixels.
        const int box = field->textBox()->mapTo(window.get(), QPoint()).x();
        EXPECT_NEAR(dropDown.mapTo(window.get(), QPoint()).x(), box, 1) << scrolled;
        // Escape closes the list so the next click opens it again rather than toggling it shut.
        QTest::keyClick(dropDown.list(), Qt::Key_Escape);
    }
}

// Adds the ListsInAScrolledPane helpers (makeShortAndNarrow and the expect checks) to the standard
// window fixture.
class StandardListsInAScrolledPaneTest : public StandardWindowTest, protected ListsInAScrolledPane
{
};

// A short, narrow window scrolled sideways and down: every list opens whole in view, beside its
// field; the motor size and voltage lists of PQM-B, the motor speed list of DNR-H.
TEST_F(StandardListsInAScrolledPaneTest, EveryListOpensWholeInViewBesideItsField)
{
    for (const char* series : {"PQM-B", "DNR-H"}) {
        // A fresh window for each series, so the earlier loop's scrolling and resizing cannot
        // carry over.
        auto window = open();
        choose(*window, QStringLiteral("lstSeries"), QString::fromLatin1(series));
        makeShortAndNarrow(*window);
        expectEveryListInView(*window, series);
    }
}

TEST_F(StandardListsInAScrolledPaneTest, AScrollOfThePaneClosesAnOpenListWithoutAChoice)
{
    auto window = open();
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("PQM-B"));
    makeShortAndNarrow(*window);
    expectAScrollClosesTheList(*window, QStringLiteral("cmbMotorVoltage"));
}

TEST_F(StandardWindowTest, EscapeClosesTheDropDownAndKeepsTheChoice)
{
    auto window = open();
    // The window is shown and activated so isVisible below reflects real visibility and the key
    // click reaches the list.
    window->show();
    QApplication::setActiveWindow(window.get());
    AdvanceText* field = window->field(QStringLiteral("cmbMotorRPM"));
    const QString key = field->Key();
    const QString text = field->TextValue().toString();
    window->ShowComboList(*field, *window->PicInput());
    ASSERT_TRUE(window->dropDown()->isVisible());
    QTest::keyClick(window->dropDown()->list(), Qt::Key_Escape);
    EXPECT_FALSE(window->dropDown()->isVisible());
    EXPECT_EQ(field->Key(), key);
    EXPECT_EQ(field->TextValue().toString(), text);
    // Closing clears the drop-down's Tag, so it no longer names the field.
    EXPECT_EQ(window->dropDown()->Tag(), "");
}

TEST_F(StandardWindowTest, ADoubleReportWritesOnceMoreAndAnEmptyCommitIsNoChoice)
{
    auto window = open();
    AdvanceText* field = window->field(QStringLiteral("cmbMotorRPM"));
    int keyChanges = 0;
    QObject::connect(field, &AdvanceText::KeyChange, [&keyChanges](QString&, QString&) { ++keyChanges; });
    window->ShowComboList(*field, *window->PicInput());
    QString keys = QStringLiteral("2900");
    // The text that Tag1 pairs with key 2900, passed just as the list would pass it.
    QString descriptions = GetKeyValue(keys, field->Tag1());
    emit window->dropDown()->KeysSelect(keys, descriptions);
    // The second identical report must not change the key again.
    emit window->dropDown()->KeysSelect(keys, descriptions);
    EXPECT_EQ(keyChanges, 1); // the second report finds the drop-down closed
    EXPECT_EQ(field->Key(), "2900");

    window->ShowComboList(*field, *window->PicInput());
    QString none;
    QString noText;
    // An empty commit closes the list but leaves the key and text from the earlier choice.
    emit window->dropDown()->KeysSelect(none, noText);
    EXPECT_EQ(field->Key(), "2900");
    EXPECT_EQ(field->TextValue().toString(), descriptions);
    EXPECT_FALSE(window->dropDown()->isVisibleTo(window.get()));
}

TEST_F(StandardWindowTest, EconomizerAndOilCoolingModesShowTheirValues)
{
    auto window = open();
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-A"));
    AdvanceText* economizer = window->field(QStringLiteral("txtEco"));
    EXPECT_TRUE(economizer->isHidden());
    // Economizer mode 2 shows txtEco in kW, aligned with the input pane's right edge. Mode 0 hides
    // it, and cmbEco then spans the full pane width.
    choose(*window, QStringLiteral("cmbEco"), QStringLiteral("2"));
    EXPECT_FALSE(economizer->isHidden());
    EXPECT_EQ(economizer->UnitCaptionText(), " kW");
    EXPECT_EQ(economizer->Left() + economizer->Width(), window->PicInput()->Width());
    choose(*window, QStringLiteral("cmbEco"), QStringLiteral("0"));
    EXPECT_TRUE(economizer->isHidden());
    EXPECT_EQ(window->field(QStringLiteral("cmbEco"))->Width(), window->PicInput()->Width());

    AdvanceText* oilCooling = window->field(QStringLiteral("txtOilCooling"));
    choose(*window, QStringLiteral("cmbOilCooling"), QStringLiteral("2"));
    EXPECT_FALSE(oilCooling->isHidden());
    // The unit caption is a space, the dictionary's general.variable03 entry and "C".
    EXPECT_EQ(oilCooling->UnitCaptionText(), QStringLiteral(" ") + oApplication().DictionaryRead(QStringLiteral("general.variable03")) + "C");
}

// Builds the window by hand over the "bare" catalogue; setKey alone must load it. The models list
// still shows "ALL", and at most one message is allowed.
TEST(StandardWindowBareCatalogueTest, AnEmptyCatalogueOpensWithEmptyLists)
{
    ShellCatalogue bare(QStringLiteral("bare"));
    ASSERT_TRUE(bare.connected());
    MessageRecorder messages;
    FakeMainWindowServices services;
    frmSelection window(services);
    window.setKey(QStringLiteral("Selection1"));
    EXPECT_TRUE(window.isLoaded());
    EXPECT_EQ(window.field(QStringLiteral("lstRefrigerants"))->TextValue().toString(), "");
    EXPECT_EQ(window.field(QStringLiteral("lstSeries"))->TextValue().toString(), "");
    EXPECT_EQ(window.field(QStringLiteral("lstModels"))->TextValue().toString(), "ALL");
    EXPECT_LE(messages.requests.size(), 1);
}
