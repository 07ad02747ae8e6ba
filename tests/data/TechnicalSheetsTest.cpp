/*
 * Checks the technical-sheet parameter sets that the catalogue generator writes into
 * catalog-sheets.sql. The committed SQL must equal the generator output. There must be one set per
 * compressor with ids above the windows' own sets, and each line must be a {key}|value pair whose
 * key is translated in every language and whose placeholders depend on the series' motor data. The
 * range description and technicalSheet must refuse missing fields and characters that would break
 * the set syntax, naming the model. Last, the sets are applied through ApplyFormParameters to a
 * pane named picTecnic in each language. The database used by most tests is built once from five
 * SQL scripts and shared.
 */
#include "tests/data/CatalogueFixture.h"

#include "forms/FormParameters.h"
#include "core/ModuleApplication.h"
#include "tools/catalogue/TechnicalSheets.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QWidget>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

const CatalogueDatabase& sheets()
{
    // A function-local static, so the scripts run once for all tests in the process.
    static const CatalogueDatabase database({"schema.sql", "catalogue.sql", "catalog-sheets.sql", "dictionary.sql",
                                                 "parameters.sql"});
    return database;
}

// A trailing separator adds no empty part and an empty text gives none, but two separators
// together give an empty part between them.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// The sets' rows: type key and property list.
std::vector<std::vector<std::string>> sheetRows()
{
    // Columns are the set's type key (series-model), the object name and the property value, in
    // set id order.
    return sheets().rows("SELECT h.fTypeKey, r.fObjectName, r.fObjectPropertyValue FROM tParametersHead h "
                         "JOIN tParametersRows r ON r.fParametersRowsID = h.fParametersRowsID "
                         "WHERE h.fType = 'catalog' AND h.fKey = 'Eng' ORDER BY h.fParametersRowsID");
}

// Gives the message of the first std::exception that action throws, or an empty string if it
// returns normally. Other exception types are not caught.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(TechnicalSheets, CommittedSqlIsTheGeneratorsOutput)
{
    // An empty difference means the file in the repository is exactly what the generator writes
    // now.
    const std::string difference = differenceFromGenerated("catalog-sheets.sql", QUENDRIX_GENERATED_CATALOG_SHEETS);
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST(TechnicalSheets, EveryCompressorOfTheCatalogueHasOneSetThatGivesThePaneItsTag)
{
    // Lists every compressor whose key series-model is matched by zero catalogue sets, or by two
    // or more.
    const auto missing = sheets().rows(
        "SELECT DISTINCT fSerieID, fModelID FROM tCompressors c WHERE (SELECT COUNT(*) FROM tParametersHead h "
        "WHERE h.fType = 'catalog' AND h.fKey = 'Eng' AND h.fTypeKey = c.fSerieID || '-' || c.fModelID) <> 1");
    for (const auto& m : missing)
        ADD_FAILURE() << m[0] << "-" << m[1] << " has no technical sheet, or more than one";
    const auto rows = sheetRows();
    ASSERT_FALSE(rows.empty());
    // The sheets' sets start exactly at firstCatalogSetId and every other set lies below it, so
    // the two kinds never share an id.
    EXPECT_EQ(std::stoi(sheets().rows("SELECT MIN(fParametersRowsID) FROM tParametersHead WHERE fType = 'catalog'")[0][0]),
              firstCatalogSetId);
    EXPECT_LT(std::stoi(sheets().rows("SELECT MAX(fParametersRowsID) FROM tParametersHead WHERE fType <> 'catalog'")[0][0]),
              firstCatalogSetId)
        << "the windows' own sets keep the ids below the sheets'";
    for (const auto& row : rows) {
        EXPECT_EQ(row[1], "picTecnic") << row[0];
        // rfind from position 0 finds only a match at the start, so this checks that the value
        // begins with "Tag=".
        EXPECT_EQ(row[2].rfind("Tag=", 0), 0u) << row[0];
    }
}

// The pane draws each line as label and value; the set's own syntax must survive the translation.
TEST(TechnicalSheets, LinesAreTranslatedLabelsAndValuesWithExactPlaceholders)
{
    // The only placeholders a sheet line may use. Two of them appear only for some series, as
    // checked at the end.
    static const std::set<std::string> placeholders{"@cps.motorsize", "@Motor.VoltageDescription", "@Motor.NominalPower",
                                                    "@cps.startmode", "@Motor.Lra1", "@Motor.Lra2", "@Cps.Fla", "@cps.VI"};
    const std::regex placeholder("@[A-Za-z]+\\.[A-Za-z0-9]+");
    std::set<std::string> seriesWithVolumeRatio, seriesWithReducedStart, modelsWithoutMotor;
    // Decides from the range description which series need the volume-ratio line, which need the
    // second locked-rotor current, and which models have no motor.
    for (const SeriesDescription& s : sampleRange().series) {
        if (!s.volumeRatioCodes.empty())
            seriesWithVolumeRatio.insert(s.id);
        if (s.startMode == 1 || s.startMode == 2)
            seriesWithReducedStart.insert(s.id);
        for (const ModelDescription& m : s.models)
            if (m.motor == MotorChoice::None)
                modelsWithoutMotor.insert(s.id + "-" + m.id);
    }
    ASSERT_FALSE(seriesWithVolumeRatio.empty());
    ASSERT_FALSE(seriesWithReducedStart.empty());
    ASSERT_FALSE(modelsWithoutMotor.empty());

    for (const auto& row : sheetRows()) {
        // Drops the "Tag=" prefix. The remainder must not contain ':' or '=', the set's own syntax
        // characters.
        const std::string tag = row[2].substr(4);
        ASSERT_EQ(tag.find_first_of(":="), std::string::npos) << row[0];
        std::set<std::string> found;
        for (const std::string& line : split(tag, ';')) {
            const auto fields = split(line, '|');
            ASSERT_EQ(fields.size(), 2u) << row[0] << ": " << line;
            const std::string& label = fields[0];
            // A label is a dictionary key in braces with at least one character inside.
            ASSERT_TRUE(label.size() > 2 && label.front() == '{' && label.back() == '}') << row[0] << ": " << label;
            const std::string key = label.substr(1, label.size() - 2);
            for (const char* language : {"en-EN", "it-IT", "de-DE"}) {
                // Every key must translate exactly once in each of the three languages. The text
                // must not be empty and must be free of the characters the set syntax uses.
                const auto text = sheets().rows("SELECT fText FROM tDictionary WHERE fLanguageID = ? AND fVariableName = ?",
                                                {language, key});
                ASSERT_EQ(text.size(), 1u) << key << " in " << language;
                EXPECT_FALSE(text[0][0].empty()) << key << " in " << language;
                EXPECT_EQ(text[0][0].find_first_of(":=;|{}"), std::string::npos) << key << " in " << language;
            }
            EXPECT_FALSE(fields[1].empty()) << row[0] << ": " << line;
            // Each placeholder found must belong to the known set. They are collected to check
            // which motor lines the sheet has.
            for (std::sregex_iterator it(fields[1].begin(), fields[1].end(), placeholder), end; it != end; ++it) {
                EXPECT_TRUE(placeholders.count(it->str())) << row[0] << ": " << it->str();
                found.insert(it->str());
            }
        }
        // No motor row, no motor lines: they would read "400/0/0" and "0 A".
        if (modelsWithoutMotor.count(row[0])) {
            EXPECT_TRUE(found.empty()) << row[0];
            continue;
        }
        // The series is everything before the last '-', so "PQM-B-B90" gives "PQM-B".
        const std::string series = row[0].substr(0, row[0].rfind('-'));
        EXPECT_EQ(found.count("@cps.VI"), seriesWithVolumeRatio.count(series)) << row[0];
        EXPECT_EQ(found.count("@Motor.Lra2"), seriesWithReducedStart.count(series)) << row[0];
        // Six placeholders always appear, plus one for each optional line the series needs: 6 with
        // neither, 8 with both.
        EXPECT_EQ(found.size(), placeholders.size() - 2 + seriesWithVolumeRatio.count(series) +
                                    seriesWithReducedStart.count(series))
            << row[0];
    }
}

// A range entry without a data-sheet field stops the generator with a message that names it,
// rather than leave a line of the sheet empty.
TEST(TechnicalSheets, ARangeEntryWithoutASheetFieldIsRefusedByName)
{
    struct Case {
        std::string series, model, field;
    };
    // Each case removes one field from one model, covering several series and field kinds.
    const std::vector<Case> cases{{"KVT-A", "J12", "weight"},      {"KVT-A", "J11", "cylinders"},
                                  {"QX", "Q25H", "rotors"},        {"PQM-B", "B90", "economizer_port"},
                                  {"PQM-GD", "GD60", "oil_charge"}, {"VJ", "7Q2300", "suction"}};
    std::ifstream in(sampleRangePath());
    const nlohmann::json original = nlohmann::json::parse(in);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QDir(folder.path()).filePath("range.json").toStdString();
    for (const Case& c : cases) {
        nlohmann::json range = original;
        for (auto& s : range["series"])
            for (auto& m : s["models"])
                if (s["id"] == c.series && m["id"] == c.model) {
                    // erase returns how many keys it removed, so 1 proves the field was there to
                    // remove.
                    ASSERT_EQ(m.erase(c.field), 1u) << c.series << " " << c.model << " " << c.field;
                }
        // Every case writes the same temporary file, starting again from the untouched copy, so
        // only one field is missing at a time.
        std::ofstream(path) << range.dump();
        const std::string error = errorOf([&] { loadRangeDescription(path); });
        // The error must name both the series and model as "series model" and the field that is
        // missing.
        EXPECT_NE(error.find(c.series + " " + c.model), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

// Codes and texts reach a parameter set, whose syntax they must not break.
TEST(TechnicalSheets, ACodeOrTextThatASetCannotCarryIsRefused)
{
    const SeriesDescription& original = sampleRange().series.front();
    struct Case {
        const char* what;
        std::function<void(SeriesDescription&)> spoil;
    };
    // Each case puts one character the set syntax uses (':', '|', '=', braces, ';') into a model
    // id, a series id or a sheet text.
    const std::vector<Case> cases{
        {"model", [](SeriesDescription& s) { s.models.front().id = "J1:1"; }},
        {"model", [](SeriesDescription& s) { s.models.front().id = "J1|1"; }},
        {"series", [](SeriesDescription& s) { s.id = "KVT=A"; }},
        {"series", [](SeriesDescription& s) { s.id = "KVT{A}"; }},
        {"suction", [](SeriesDescription& s) { s.models.front().sheet.suction = "35 mm;42 mm"; }},
    };
    for (const Case& c : cases) {
        // The series is copied, so the shared sample range is never changed.
        SeriesDescription s = original;
        c.spoil(s);
        const std::string error = errorOf([&] { technicalSheet(s, s.models.front()); });
        EXPECT_NE(error.find(c.what), std::string::npos) << c.what << ": " << error;
        // The error must name the spoiled ids, such as "KVT=A" followed by the model.
        EXPECT_NE(error.find(s.id + " " + s.models.front().id), std::string::npos) << error;
    }
}

// The sets as the window applies them: through the program's catalogue, its dictionary and
// ApplyFormParameters onto a pane named picTecnic, in every language.
TEST(TechnicalSheets, AppliedSetsGiveThePaneTranslatedLinesInEveryLanguage)
{
    // Records the message requests made while the sets are applied. None may be made.
    MessageRecorder messages;
    ASSERT_TRUE(connectCatalogue());
    QWidget window;
    // The pane is owned by the window and carries the name that ApplyFormParameters looks for.
    QWidget* pane = new QWidget(&window);
    pane->setObjectName("picTecnic");
    const auto models = sheets().rows("SELECT DISTINCT fSerieID, fModelID FROM tCompressors");
    for (const char* language : {"en-EN", "it-IT", "de-DE"}) {
        // The dictionary is loaded for each language, and the translated weight label is the
        // expected start of one line.
        oApplication().populateDictionary("en-EN", language);
        const QString weight = oApplication().DictionaryRead("catalog.weight");
        ASSERT_FALSE(weight.isEmpty()) << language;
        for (const auto& m : models) {
            const QString key = QString::fromStdString(m[0] + "-" + m[1]);
            // Cleared before each apply, so a tag left from the previous model cannot pass for
            // this one.
            pane->setProperty("Tag", QString());
            ApplyFormParameters("catalog", key, "Eng", window);
            const QString tag = pane->property("Tag").toString();
            EXPECT_TRUE(tag.contains(weight + "|")) << language << " " << key.toStdString() << ": " << tag.toStdString();
            // A brace left over would mean a label was not translated.
            EXPECT_FALSE(tag.contains('{') || tag.contains('}')) << language << " " << key.toStdString();
            for (const QString& line : tag.split(';'))
                EXPECT_EQ(line.count('|'), 1) << language << " " << key.toStdString() << ": " << line.toStdString();
        }
    }
    EXPECT_TRUE(messages.requests.isEmpty());
    // Releases the application and database singletons that connectCatalogue and
    // populateDictionary set up.
    releaseApplication();
    releaseDatabase();
}
