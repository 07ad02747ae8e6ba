#include "tests/windows/standard/StandardWindowFixture.h"

#include "tests/shell/ScriptedDialogRunner.h"

#include "core/FormParameters.h"
#include "core/clsDatabase.h"
#include "engine/clsSelections.h"
#include "model/clsCompressor.h"
#include "model/clsForms.h"
#include "model/clsProjectConditions.h"
#include "shell/MDIMain.h"
#include "shell/frmMenu.h"
#include "windows/common/DimensionView.h"
#include "windows/common/PresentationTexts.h"
#include "windows/common/ResultsListRoles.h"
#include "windows/common/TechnicalSheetView.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

namespace {

// The one series of the sample range drawn neither as photo nor as dimension drawing.
const QString SeriesWithoutPictures = QStringLiteral("KVT-A(Y)");

// The catalogue's technical sheets and the shipped pictures as the standard window shows them.
class PresentationDataTest : public StandardWindowTest
{
protected:
    void SetUp() override
    {
        StandardWindowTest::SetUp();
        // The test's program folder sees the pictures of the built one.
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("QUENDRIX_PROGRAM_DIR") + "/images",
                                catalogue.folder().file(QStringLiteral("images"))));
    }

    // Each set's key with one refrigerant the catalogue offers that model for.
    std::vector<std::pair<QString, QString>> catalogSets()
    {
        std::vector<std::pair<QString, QString>> sets;
        {
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setsReader"));
            reader.setDatabaseName(catalogue.folder().file(QStringLiteral("db.mdb")));
            EXPECT_TRUE(reader.open());
            QSqlQuery query(reader);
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
};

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

// Every set reaches the window's own pane, and its placeholders are all filled from a
// compressor loaded from the catalogue.
TEST_F(PresentationDataTest, EveryCatalogSetGivesTheWindowsPaneLinesWithEveryPlaceholderFilled)
{
    auto window = open<frmSelection>();
    auto* pane = window->findChild<TechnicalSheetView*>(QStringLiteral("picTecnic"));
    ASSERT_NE(pane, nullptr);
    const clsProjectConditions conditions = loadingConditions();
    const auto sets = catalogSets();
    ASSERT_GT(sets.size(), 40u);
    for (const auto& [seriesModel, refrigerant] : sets) {
        const std::string what = seriesModel.toStdString();
        pane->setProperty("Tag", QString());
        ApplyFormParameters(QStringLiteral("catalog"), seriesModel, QStringLiteral("Eng"), *window);
        const QString tag = pane->property("Tag").toString();
        ASSERT_TRUE(tag.contains('|')) << what;

        ASSERT_FALSE(refrigerant.isEmpty()) << what << " is in no refrigerant's catalogue";
        clsCompressor compressor;
        const qsizetype dash = seriesModel.lastIndexOf('-');
        ASSERT_TRUE(compressor.GetCompressorFromDb(oDatabase(), conditions, refrigerant, seriesModel.left(dash),
                                                   seriesModel.mid(dash + 1)))
            << what;
        const QString filled = PresentationTexts::MotorDescription(tag, compressor, true);
        EXPECT_FALSE(filled.contains('@')) << what << ": " << filled.toStdString();
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

// From the start menu to the detail tabs of every compressor of every R134A series: one
// selection per series, one pass over its rows.
TEST_F(PresentationDataTest, EveryR134ACompressorShowsItsSheetPhotoAndDrawing)
{
    auto main = std::make_unique<MDIMain>();
    main->TimerMenu().stop();
    registerStandardSelectionWindow(main->factory(), *main);
    main->resize(1400, 900);
    main->show();
    {
        ScriptedDialogRunner runner([](QDialog& dialog) {
            if (auto* menu = qobject_cast<frmMenu*>(&dialog))
                menu->pictureChoices_Click(1);
            return 0;
        });
        main->NewSelection();
    }
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->field(QStringLiteral("lstRefrigerants"))->Key(), "R134A");
    QApplication::setActiveWindow(main.get());
    auto* sheet = window->findChild<TechnicalSheetView*>(QStringLiteral("picTecnic"));
    auto* drawing = window->findChild<DimensionView*>(QStringLiteral("picDimension"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(drawing, nullptr);

    QStringList seriesKeys;
    for (const QString& entry : window->field(QStringLiteral("lstSeries"))->Tag1().split(';', Qt::SkipEmptyParts))
        seriesKeys << entry.section('|', 0, 0);
    ASSERT_TRUE(seriesKeys.contains(SeriesWithoutPictures));
    int compressors = 0;
    for (const QString& seriesKey : seriesKeys) {
        choose(*window, QStringLiteral("lstSeries"), seriesKey);
        // F5 goes to the active window's focus widget, as a user's key would.
        QApplication::setActiveWindow(main.get());
        window->field(QStringLiteral("txtTED"))->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_NE(window->Selection, nullptr) << seriesKey.toStdString();
        ASSERT_GT(window->Selection->Count(), 0) << seriesKey.toStdString();
        QTreeWidget* list = window->lvCps();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            const QString key = row->data(0, ResultsListRole::Key).toString();
            if (key.startsWith('@'))
                continue;
            const clsCompressor* compressor = window->Selection->Item(key);
            ASSERT_NE(compressor, nullptr) << key.toStdString();
            const std::string what = (compressor->Serie() + '-' + compressor->Model()).toStdString();
            const bool pictured = compressor->Serie() != SeriesWithoutPictures;
            list->setCurrentItem(row);

            window->MnuPopUp(QStringLiteral("tecnic"));
            ASSERT_TRUE(sheet->hasSheet()) << what;
            EXPECT_GE(sheet->sheet().values.size(), 5u) << what;
            // An empty placeholder shows as an empty value or as a bare unit (" A").
            for (const SheetText& value : sheet->sheet().values)
                EXPECT_FALSE(value.text.isEmpty() || value.text.startsWith(' ') || value.text.contains('@'))
                    << what << ": " << value.text.toStdString();
            const QFileInfo photo(sheet->photoPath());
            EXPECT_TRUE(pictured ? photo.exists() && !sheet->photo().isNull() : photo.fileName() == "Holmvak.jpg")
                << what << ": " << photo.filePath().toStdString();

            window->MnuPopUp(QStringLiteral("dimension"));
            EXPECT_EQ(drawing->hasPicture(), pictured) << what;
            EXPECT_TRUE(drawing->note().isEmpty()) << what << ": " << drawing->note().toStdString();
            ++compressors;
        }
    }
    EXPECT_GT(compressors, 20);
    EXPECT_TRUE(messages.requests.isEmpty());

    main.reset();
    clsForms::setWindowFactory(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
