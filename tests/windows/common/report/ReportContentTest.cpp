/*
 * Tests `ReportContent::build`, which turns one `ReportInputs` into the report's labelled lines,
 * caption, version, date and warnings. Tests also cover `envelopeShownFor`, which decides whether
 * the envelope graph is printed. The fixture fills in a complete compressor case with dictionary
 * keys as their own texts, so each expected line names the key it came from. `lines()` rebuilds
 * the content on each call, so a test changes `in` and then reads the lines. A heading's value is
 * flattened to "@".
 */
#include "windows/common/report/ReportContent.h"

#include "model/clsOutputs.h"
#include "tests/controls/DecimalSeparator.h"
#include "tests/support/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Dictionary texts are their keys, so that each line shows where it came from.
QString keyAsText(const QString& key)
{
    return key;
}

struct ReportFixture : ::testing::Test
{
    ReportFixture()
    {
        // Definitions are separated by ';' and their fields by '|'. The third field becomes a
        // result's label and the fourth its unit, as the expected lines show.
        columns.addDefinitions(QStringLiteral("Q0|Q0|Cooling capacity|kW|1;Q0Btu|Q0Btu|Cooling capacity Btu|Btu/h|1;"
                                              "Pta|Pta|Power input|kW|1;qeco|qeco|Economizer capacity|kW|1;"
                                              "qecoBtu|qecoBtu|Economizer capacity Btu|Btu/h|1"));
        in.serie = QStringLiteral("HS");
        in.model = QStringLiteral("5363");
        in.refrigerant = QStringLiteral("R134A");
        // Each condition holds its shown text, its numeric value and its unit caption. The report
        // prints the value, not the text.
        in.ted = {QStringLiteral("-10"), -10, QStringLiteral(" °C")};
        in.tem = {QStringLiteral("-8.6"), -8.6, QStringLiteral(" °C")};
        in.pe = {QStringLiteral("2.01"), 2.01, QStringLiteral(" bar")};
        in.tcd = {QStringLiteral("45"), 45, QStringLiteral(" °C")};
        in.tcm = {QStringLiteral("42.1"), 42.1, QStringLiteral(" °C")};
        in.pc = {QStringLiteral("11.6"), 11.6, QStringLiteral(" bar")};
        in.sh = {QStringLiteral("10"), 10, QStringLiteral(" K")};
        in.sc = {QStringLiteral("5"), 5, QStringLiteral(" K")};
        in.superheatModeText = QStringLiteral("Superheat");
        in.results = {{"Q0", "Q0 [kW]", "120.5"}, {"Pta", "Pta [kW]", "38.2"}};
        in.resultColumns = &columns;
        // Entries are "label|value" separated by ';'. A value of "@motor" is passed through
        // `motorDescription`.
        in.technicalData = QStringLiteral("Displacement|410 m3/h;Motor|@motor");
        in.motorDescription = [](const QString& value) { return value == "@motor" ? QStringLiteral("400/3/50") : value; };
        in.translate = keyAsText;
        // A fixed moment, so the date text can be compared exactly.
        in.printedAt = QDateTime(QDate(2026, 12, 12), QTime(19, 5, 7));
    }

    std::vector<std::pair<QString, QString>> lines() const
    {
        std::vector<std::pair<QString, QString>> result;
        const ReportContent content = ReportContent::build(in);
        for (const ReportLine& line : content.lines.lines())
            result.emplace_back(line.label, line.heading ? QStringLiteral("@") : line.value);
        return result;
    }

    // Fixes the decimal point as '.' for every test. A test that creates its own separator changes
    // it while that object lives.
    DecimalSeparator point{'.'};
    clsOutputs columns;
    ReportInputs in;
};

using Lines = std::vector<std::pair<QString, QString>>;

} // namespace

TEST_F(ReportFixture, LinesInOrderWithTheirHeadings)
{
    // Fourteen lines under three headings. Each result's label and unit come from the column
    // definitions, not from the captions given with the results.
    EXPECT_EQ(lines(), (Lines{
                           {"report.projectcondition.caption", "@"},
                           {"report.refrigerant.caption", "R134A"},
                           {"report.ted.caption", "-10 °C"},
                           {"report.pe.caption", "2.01 bar"},
                           {"report.tcd.caption", "45 °C"},
                           {"report.pc.caption", "11.6 bar"},
                           {"Superheat", "10 K"},
                           {"report.liquidsubcooling.caption", "5 K"},
                           {"report.outputdata.caption", "@"},
                           {"Cooling capacity", "120.5 kW"},
                           {"Power input", "38.2 kW"},
                           {"report.technicaldata.caption", "@"},
                           {"Displacement", "410 m3/h"},
                           {"Motor", "400/3/50"},
                       }));
    const ReportContent content = ReportContent::build(in);
    EXPECT_EQ(content.caption, "HS-5363");
    EXPECT_TRUE(content.versionText.startsWith("Quendrix v. "));
    // Index 9 is the first result line, and it keeps its column name as its tag.
    EXPECT_EQ(content.lines.lines().at(9).tag, "Q0");
    EXPECT_EQ(content.addressText, "report.lbladdress.caption");
    EXPECT_FALSE(content.alphaShown);
    const QLocale locale = QLocale::system();
    EXPECT_EQ(content.dateTimeText, locale.toString(QDate(2026, 12, 12), QLocale::LongFormat) + "  "
                                        + locale.toString(QTime(19, 5, 7), QLocale::LongFormat));
}

TEST_F(ReportFixture, MeanTemperaturesBesideTheDewTemperatures)
{
    in.meanFieldsShown = true;
    const Lines all = lines();
    // With the mean fields shown, each dew line holds both temperatures with one unit at the end.
    // The pressure lines are unchanged.
    EXPECT_EQ(all.at(2), std::make_pair(QString("report.ted.caption"),
                                        QString("report.dew.caption -10 / report.mid.caption -8.6 °C")));
    EXPECT_EQ(all.at(4), std::make_pair(QString("report.tcd.caption"),
                                        QString("report.dew.caption 45 / report.mid.caption 42.1 °C")));
    EXPECT_EQ(all.at(3).second, "2.01 bar");
}

TEST_F(ReportFixture, ValuesInTheGeneralNumberForm)
{
    in.sh = {QStringLiteral("10.0"), 10.25, QStringLiteral(" K")};
    in.sc = {QStringLiteral("0.0"), 0, QStringLiteral(" K")};
    DecimalSeparator comma{','};
    const Lines all = lines();
    // The value 10.25 prints as "10,25" even though the text reads "10.0". A value of 0 prints as
    // "0", not "0,0".
    EXPECT_EQ(all.at(6).second, "10,25 K");
    EXPECT_EQ(all.at(7).second, "0 K");

    // Values converted to °F through kelvin (-10 °C and 2.7 K), without the conversion's error.
    in.sh = {QStringLiteral("14,00"), (-10 + 273.15) * 1.8 - 459.67, QStringLiteral(" °F")};
    in.sc = {QStringLiteral("4,86"), (2.7 + 273.15) * 1.8 - 273.15 * 1.8, QStringLiteral(" °F")};
    const Lines english = lines();
    EXPECT_EQ(english.at(6).second, "14 °F");
    EXPECT_EQ(english.at(7).second, "4,86 °F");
}

TEST_F(ReportFixture, MotorStepAndMachineLinesOnlyWhenGiven)
{
    // These lines go after the subcooling line and before the output heading, which moves from
    // index 8 to index 11.
    in.motorSizeText = QStringLiteral("Full motor");
    in.stepCapacityText = QStringLiteral("75%");
    in.machineLines = [](ReportLines& lines) { lines.add(QStringLiteral("Frequency"), QStringLiteral("50 Hz")); };
    const Lines all = lines();
    EXPECT_EQ(all.at(8), std::make_pair(QString("report.motorsize.caption"), QString("Full motor")));
    EXPECT_EQ(all.at(9), std::make_pair(QString("report.stepcapacity.caption"), QString("75%")));
    EXPECT_EQ(all.at(10), std::make_pair(QString("Frequency"), QString("50 Hz")));
    EXPECT_EQ(all.at(11).first, "report.outputdata.caption");
}

TEST_F(ReportFixture, BtuColumnsJoinTheirCapacityLine)
{
    // A Btu column is joined to the column whose name it extends, on one line as "kW value / Btu
    // value". Its own line is dropped.
    in.results = {{"Q0", "", "34.3"}, {"Q0Btu", "", "411,600"}, {"qeco", "", "5.1"}, {"qecoBtu", "", "61,200"}};
    const Lines all = lines();
    EXPECT_EQ(all.at(9).second, "34.3 kW / 411,600 Btu/h");
    EXPECT_EQ(all.at(10).second, "5.1 kW / 61,200 Btu/h");
    EXPECT_EQ(all.at(11).first, "report.technicaldata.caption");

    // Without its capacity line a Btu column stands on its own.
    in.results = {{"Q0Btu", "", "411,600"}};
    EXPECT_EQ(lines().at(9), std::make_pair(QString("Cooling capacity Btu"), QString("411,600 Btu/h")));
}

TEST_F(ReportFixture, ARepeatedLabelMovesToTheEnd)
{
    // "Pta2" shares the label "Cooling capacity" with "Q0". The label then appears once, at the
    // end of the results, with the later value 99.
    columns.add("Pta2", "Pta2", "Cooling capacity", "kW", Variant(), 1);
    in.results = {{"Q0", "", "120.5"}, {"Pta", "", "38.2"}, {"Pta2", "", "99"}};
    const Lines all = lines();
    EXPECT_EQ(all.at(9), std::make_pair(QString("Power input"), QString("38.2 kW")));
    EXPECT_EQ(all.at(10), std::make_pair(QString("Cooling capacity"), QString("99 kW")));
    EXPECT_EQ(all.at(11).first, "report.technicaldata.caption");
}

TEST_F(ReportFixture, WhatTheWindowDoesNotCheck)
{
    // A column the definitions do not know, technical entries without a value or empty.
    in.results = {{"XX", "Unknown [u]", "7"}};
    // An unknown column prints its given caption and its bare value. "Weight" without a '|' gets
    // an empty value. Empty entries add no line, so the total is 13 with the technical heading at
    // index 10. A photo path that does not exist leaves the image null.
    in.technicalData = QStringLiteral("Weight;;Oil|2 l;");
    in.photoPath = QStringLiteral("/no/such/photo.jpg");
    const Lines all = lines();
    EXPECT_EQ(all.at(9), std::make_pair(QString("Unknown [u]"), QString("7")));
    EXPECT_EQ(all.at(11), std::make_pair(QString("Weight"), QString()));
    EXPECT_EQ(all.at(12), std::make_pair(QString("Oil"), QString("2 l")));
    EXPECT_EQ(all.size(), 13u);
    EXPECT_TRUE(ReportContent::build(in).photo.isNull());
}

TEST_F(ReportFixture, WarningsFollowTheAttentionMessages)
{
    // Warnings are shown only when there are attention messages. Their texts are the two
    // dictionary entries.
    EXPECT_FALSE(ReportContent::build(in).warningsShown);
    in.hasAttentionMessages = true;
    const ReportContent content = ReportContent::build(in);
    EXPECT_TRUE(content.warningsShown);
    EXPECT_EQ(content.warningText, "report.lblwarning.caption");
    EXPECT_EQ(content.warning2Text, "report.lblwarning2.caption");
}

TEST_F(ReportFixture, EnvelopeHiddenOnlyWithAttentionAwayFromTheReference)
{
    // Without attention messages the envelope is always shown. With them, it is shown only when
    // superheat is 10 K and subcooling is 5 K, up to a tolerance that covers 1e-9. English
    // differences are divided by 1.8 first. In absolute mode, the evaporating dew temperature is
    // subtracted: 32 °F − 14 °F = 18 °F, which is 10 K.
    const struct
    {
        bool attention;
        int unit, mode;
        double ted, sh, sc;
        bool shown;
    } cases[] = {
        {false, 0, 0, -10, 12, 7, true},   // no attention message
        {true, 0, 0, -10, 10, 5, true},    // SI reference
        {true, 0, 0, -10, 12, 5, false},   // superheat 12 K
        {true, 0, 0, -10, 10, 4, false},   // subcooling 4 K
        {true, 1, 0, 14, 18, 9, true},     // English: 18 °F and 9 °F are 10 K and 5 K
        {true, 1, 0, 14, 10, 5, false},    // English 10 °F / 5 °F are not
        {true, 0, 1, -10, 0, 5, true},     // absolute suction gas 0 °C at -10 °C: 10 K
        {true, 0, 1, -10, 10, 5, false},   // absolute 10 °C: 20 K
        {true, 1, 1, 14, 32, 9, true},     // absolute 32 °F at 14 °F: 10 K
        {true, 0, 0, -10, 10 + 1e-9, 5, true},
    };
    for (const auto& c : cases) {
        in.hasAttentionMessages = c.attention;
        in.measureUnit = c.unit;
        in.superheatMode = c.mode;
        in.ted.value = c.ted;
        in.sh.value = c.sh;
        in.sc.value = c.sc;
        EXPECT_EQ(ReportContent::envelopeShownFor(in), c.shown)
            << "unit " << c.unit << " mode " << c.mode << " sh " << c.sh << " sc " << c.sc;
    }
}

TEST_F(ReportFixture, TheDateInTheUsersLanguage)
{
    const struct { const char* language; const char* month; } cases[] = {
        {"en-EN", "December"}, {"it-IT", "dicembre"}, {"de-DE", "Dezember"}};
    for (const auto& c : cases) {
        // The report's language, not the system locale, picks the month name.
        in.language = QLocale(QString::fromLatin1(c.language));
        EXPECT_TRUE(ReportContent::build(in).dateTimeText.contains(QString::fromLatin1(c.month)))
            << c.language << ": " << ReportContent::build(in).dateTimeText.toStdString();
    }
}

TEST_F(ReportFixture, ATechnicalValueOfAnAtSignIsAHeading)
{
    // Only a value that is exactly "@" makes a heading. "@motor" goes through the motor
    // description, and "@ kg" is printed as written.
    in.technicalData = QStringLiteral("Motor data|@;Motor|@motor;Weight|@ kg");
    const Lines all = lines();
    EXPECT_EQ(all.at(all.size() - 3), std::make_pair(QString("Motor data"), QString("@")));
    EXPECT_TRUE(ReportContent::build(in).lines.lines().at(all.size() - 3).heading);
    EXPECT_EQ(all.at(all.size() - 2), std::make_pair(QString("Motor"), QString("400/3/50")));
    EXPECT_EQ(all.back(), std::make_pair(QString("Weight"), QString("@ kg"))); // only "@" itself
}
