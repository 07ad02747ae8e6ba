/*
 * Checks that technical-sheet data, photos and dimension drawings reach the standard window.
 * catalogSets reads each catalog set's key with one refrigerant straight from the catalogue file,
 * and loadingConditions gives fixed conditions for loading a compressor. The first test applies
 * every set to the picTecnic pane and fills its placeholders from that compressor.
 * PresentationEndToEndTest opens the window from the start menu over the program's pictures and,
 * per series, presses F5 and clicks every compressor row and the tecnic and dimension tabs.
 */
#include "tests/support/DrawingSettled.h"
#include "tests/support/StartMenuTest.h"
#include "tests/support/UserGestures.h"
#include "tests/windows/standard/StandardWindowFixture.h"

#include "core/clsDatabase.h"
#include "engine/clsSelections.h"
#include "forms/FormParameters.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"
#include "windows/common/results/DimensionView.h"
#include "windows/common/results/PresentationTexts.h"
#include "windows/common/results/TechnicalSheetView.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The one series of the sample range drawn neither as photo nor as dimension drawing.
const QString SeriesWithoutPictures = QStringLiteral("KVT-A(Y)");

// Each technical-sheet set's key with one refrigerant the catalogue offers that model for.
std::vector<std::pair<QString, QString>> catalogSets(const QString& catalogueFile)
{
    std::vector<std::pair<QString, QString>> sets;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setsReader"));
        reader.setDatabaseName(catalogueFile);
        EXPECT_TRUE(reader.open());
        QSqlQuery query(reader);
        // The subquery takes the lowest refrigerant id among compressors whose series, a dash and
        // the model equal the set key; a set with no compressor yields null, read as an empty
        // string.
        EXPECT_TRUE(query.exec(QStringLiteral(
            "SELECT h.fTypeKey, (SELECT MIN(c.fRefrigerantID) FROM tCompressors c "
            "WHERE c.fSerieID || '-' || c.fModelID = h.fTypeKey) FROM tParametersHead h "
            "WHERE h.fType = 'catalog' ORDER BY h.fParametersRowsID")));
        while (query.next())
            sets.emplace_back(query.value(0).toString(), query.value(1).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setsReader"));
    return sets;
}

// The motor values match the defaults that CalculateTest expects from the window: 400 V, 50 Hz,
// 1450 rpm, step 100, size -1.
clsProjectConditions loadingConditions()
{
    clsProjectConditions c;
    c.setTEvaporatingDew(-5);
    c.setTCondensationDew(45);
    c.setSuperHeat(10);
    c.setSubCooling(5);
    c.setStepCapacity(100);
    c.setMotorSize(-1);
    c.setMotorVoltage(400);
    c.setMotorHz(50);
    c.setMotorRPM(1450);
    c.setInverterFrequency(50);
    return c;
}

// The standard window from the start menu, over the catalogue and the pictures of the built
// program folder.
class PresentationEndToEndTest : public StartMenuTest, protected UserGestures
{
protected:
    void SetUp() override
    {
        StartMenuTest::SetUp();
        // The built program's images folder, found through QUENDRIX_PROGRAM_DIR, is linked into
        // the catalogue folder so that photos and drawings resolve there; QFile::link fails if the
        // link already exists.
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("QUENDRIX_PROGRAM_DIR") + "/images",
                                catalogue.folder().file(QStringLiteral("images"))));
    }
    // Adds the standard window's registration to the main window that StartMenuTest builds.
    void registerWindows(MDIMain& mainWindow) override { registerStandardSelectionWindow(mainWindow.factory(), mainWindow); }
};

} // namespace

// Every set reaches the window's own pane, and its placeholders are all filled from a
// compressor loaded from the catalogue.
TEST_F(StandardWindowTest, EveryCatalogSetGivesTheWindowsPaneLinesWithEveryPlaceholderFilled)
{
    auto window = open<frmSelection>();
    auto* pane = window->findChild<TechnicalSheetView*>(QStringLiteral("picTecnic"));
    ASSERT_NE(pane, nullptr);
    const clsProjectConditions conditions = loadingConditions();
    const auto sets = catalogSets(catalogue.folder().file(QStringLiteral("db.mdb")));
    ASSERT_GT(sets.size(), 40u);
    for (const auto& [seriesModel, refrigerant] : sets) {
        const std::string what = seriesModel.toStdString();
        // Tag is cleared before each set, so the '|' check sees only what this set wrote.
        pane->setProperty("Tag", QString());
        ApplyFormParameters(QStringLiteral("catalog"), seriesModel, QStringLiteral("Eng"), *window);
        const QString tag = pane->property("Tag").toString();
        ASSERT_TRUE(tag.contains('|')) << what;

        ASSERT_FALSE(refrigerant.isEmpty()) << what << " is in no refrigerant's catalogue";
        clsCompressor compressor;
        // The split is at the last dash because a series can hold one itself: KVT-A-<model> gives
        // series KVT-A.
        const qsizetype dash = seriesModel.lastIndexOf('-');
        ASSERT_TRUE(compressor.GetCompressorFromDb(oDatabase(), conditions, refrigerant, seriesModel.left(dash),
                                                   seriesModel.mid(dash + 1)))
            << what;
        const QString filled = PresentationTexts::MotorDescription(tag, compressor, true);
        // Any '@' left in the text marks a placeholder the compressor did not fill.
        EXPECT_FALSE(filled.contains('@')) << what << ": " << filled.toStdString();
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

// From the start menu to the detail tabs of every compressor of every R134A series: one
// selection per series, one pass over its rows.
TEST_F(PresentationEndToEndTest, EveryR134ACompressorShowsItsSheetPhotoAndDrawing)
{
    QApplication::setActiveWindow(main.get());
    openFromTheStartMenu(1);
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->field(QStringLiteral("lstRefrigerants"))->Key(), "R134A");
    auto* sheet = window->findChild<TechnicalSheetView*>(QStringLiteral("picTecnic"));
    auto* drawing = window->findChild<DimensionView*>(QStringLiteral("picDimension"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(drawing, nullptr);

    QStringList seriesTexts;
    // Tag1 entries are key|text pairs separated by ';'; the text part is what pickWithKeys uses to
    // choose a series.
    for (const QString& entry : window->field(QStringLiteral("lstSeries"))->Tag1().split(';', Qt::SkipEmptyParts))
        seriesTexts << entry.section('|', 1, 1);
    // The series without pictures must be offered, so that the unpictured side of the photo and
    // drawing checks runs.
    ASSERT_TRUE(seriesTexts.contains(SeriesWithoutPictures));
    int compressors = 0;
    for (const QString& series : seriesTexts) {
        pickWithKeys(*window, QStringLiteral("lstSeries"), series);
        // The previous run's progress window took the activation, and offscreen nothing hands
        // it back; the user's F5 goes to the main window.
        QApplication::setActiveWindow(main.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QTreeWidget* list = window->lvCps();
        const std::vector<QTreeWidgetItem*> rows = compressorRows(*list);
        ASSERT_FALSE(rows.empty()) << series.toStdString();
        for (QTreeWidgetItem* row : rows) {
            // The row's Key role leads back to its compressor in the Selection.
            const clsCompressor* compressor = window->Selection->Item(row->data(0, ResultsListRole::Key).toString());
            ASSERT_NE(compressor, nullptr);
            const std::string what = (compressor->Serie() + '-' + compressor->Model()).toStdString();
            const bool pictured = compressor->Serie() != SeriesWithoutPictures;
            list->scrollToItem(row);
            clickRow(*list, row);
            // The click must select the row, otherwise the tabs would describe another compressor.
            ASSERT_TRUE(row->isSelected()) << what;

            clickTab(*window->TabStrip(), QStringLiteral("tecnic"));
            ASSERT_TRUE(sheet->hasSheet()) << what;
            EXPECT_GE(sheet->sheet().values.size(), 5u) << what;
            // An empty placeholder shows as an empty value or as a bare unit (" A").
            for (const SheetText& value : sheet->sheet().values)
                EXPECT_FALSE(value.text.isEmpty() || value.text.startsWith(' ') || value.text.contains('@'))
                    << what << ": " << value.text.toStdString();
            const QFileInfo photo(sheet->photoPath());
            // A pictured series needs an existing, loaded photo; the series without pictures must
            // point to a fixed fallback file name instead.
            EXPECT_TRUE(pictured ? photo.exists() && !sheet->photo().isNull() : photo.fileName() == "Holmvak.jpg")
                << what << ": " << photo.filePath().toStdString();

            clickTab(*window->TabStrip(), QStringLiteral("dimension"));
            // The drawing is read only once drawingSettled holds; a pictured series must have a
            // picture, and no compressor may leave a note.
            ASSERT_TRUE(drawingSettled(*drawing)) << what;
            EXPECT_EQ(drawing->hasPicture(), pictured) << what;
            EXPECT_TRUE(drawing->note().isEmpty()) << what << ": " << drawing->note().toStdString();
            ++compressors;
        }
    }
    // Requiring more than 20 compressors keeps the loops from passing on a nearly empty catalogue.
    EXPECT_GT(compressors, 20);
    EXPECT_TRUE(messages.requests.isEmpty());
}
