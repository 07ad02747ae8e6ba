/*
 * Tests cover three things: the table of unit captions that the input fields show, the conversion
 * of typed inputs between SI and English units, and the parsing of list keys into numbers. The
 * call `InputConversion::convert(values, from, to, superheatMode, economizerMode)` returns the
 * converted fields in the order they are written. `byField` turns that list into a map by field
 * name, and `typedInSI` supplies one fixed SI input set that several tests start from.
 * `UnitCaptionTable::build(unit, degree)` takes a callable that yields the degree sign.
 */
#include "windows/common/inputs/InputConversion.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/inputs/UnitCaptionTable.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

namespace {

// A field listed twice keeps its last value. A field that is missing and is then read with
// `operator[]` comes back as 0.
std::map<QString, double> byField(const std::vector<ConvertedValue>& values)
{
    std::map<QString, double> fields;
    for (const ConvertedValue& v : values)
        fields[v.field] = v.value;
    return fields;
}

InputValues typedInSI()
{
    // The aggregate order is the one the round-trip test rebuilds: evaporating dew and mean,
    // condensing dew and mean, subcooling, superheat, economizer, oil cooling.
    return {2, 1.5, 40, 37.25, 5, 10, 10, 110};
}

} // namespace

TEST(UnitCaptionTable, EntriesOfEachSystemInOrder)
{
    int degreeReads = 0;
    // Counts each call, so the test can check how often `build` asks for the degree sign.
    const auto degree = [&degreeReads] {
        ++degreeReads;
        return QStringLiteral("°");
    };
    const QStringList names{"txtted", "txttem", "txtpe", "txttcd", "txttcm", "txtpc",
                            "txtSC", "cmbSH_K0", "cmbSH_K1", "cmbEco_K1", "cmbEco_K2", "cmboilcooling"};
    const QStringList si{"°C", "°C", "bar abs", "°C", "°C", "bar abs", "K", "K", "°C", "K", "kW", "°C"};
    const QStringList english{"°F", "°F", "psia", "°F", "°F", "psia", "°F", "°F", "°F", "°F", "Tons", "°F"};
    // The expected counts are the entries whose caption holds a degree sign: six °C captions in
    // SI, and nine °F captions in English.
    for (const auto& [unit, texts, reads] :
         {std::tuple{0, si, 6}, std::tuple{1, english, 9}}) {
        degreeReads = 0;
        const clsVariables captions = UnitCaptionTable::build(unit, degree);
        QStringList builtNames;
        QStringList builtTexts;
        for (const clsVariable* entry : captions) {
            builtNames << entry->Name();
            builtTexts << entry->UnitMeasuretext();
        }
        EXPECT_EQ(builtNames, names);
        EXPECT_EQ(builtTexts, texts);
        EXPECT_EQ(degreeReads, reads); // the degree sign is read again for every entry using it
    }
    // Any unit other than 0 or 1 builds an empty table.
    EXPECT_EQ(UnitCaptionTable::build(2, degree).Count(), 0);
    EXPECT_EQ(UnitCaptionTable::build(-1, degree).Count(), 0);
}

TEST(UnitCaptionTable, CaptionsByControlNameThenByNameAndKey)
{
    const auto degree = [] { return QStringLiteral("°"); };
    const clsVariables si = UnitCaptionTable::build(0, degree);
    const clsVariables english = UnitCaptionTable::build(1, degree);
    // Control names match the table's names regardless of case. A combo is matched by its name
    // plus the key, so "cmbSh" with key "0" finds cmbSH_K0. The caption comes back with a leading
    // space.
    EXPECT_EQ(UnitCaptionTable::captionFor(si, QStringLiteral("txtPE"), {}), QStringLiteral(" bar abs"));
    EXPECT_EQ(UnitCaptionTable::captionFor(english, QStringLiteral("txtPC"), {}), QStringLiteral(" psia"));
    EXPECT_EQ(UnitCaptionTable::captionFor(si, QStringLiteral("txtTED"), {}), QStringLiteral(" °C"));
    EXPECT_EQ(UnitCaptionTable::captionFor(si, QStringLiteral("cmbSh"), QStringLiteral("0")), QStringLiteral(" K"));
    EXPECT_EQ(UnitCaptionTable::captionFor(si, QStringLiteral("cmbSh"), QStringLiteral("1")), QStringLiteral(" °C"));
    EXPECT_EQ(UnitCaptionTable::captionFor(si, QStringLiteral("cmbEco"), QStringLiteral("2")), QStringLiteral(" kW"));
    EXPECT_EQ(UnitCaptionTable::captionFor(english, QStringLiteral("cmbEco"), QStringLiteral("2")),
              QStringLiteral(" Tons"));
    EXPECT_EQ(UnitCaptionTable::captionFor(si, QStringLiteral("cmbOilCooling"), QStringLiteral("2")),
              QStringLiteral(" °C"));
    // No economizer, the value fields beside the lists and the catalogue lists keep their captions.
    EXPECT_FALSE(UnitCaptionTable::captionFor(si, QStringLiteral("cmbEco"), QStringLiteral("0")));
    EXPECT_FALSE(UnitCaptionTable::captionFor(si, QStringLiteral("txtSH"), {}));
    EXPECT_FALSE(UnitCaptionTable::captionFor(si, QStringLiteral("lstSeries"), {}));
}

TEST(InputConversion, SuperheatAndEconomizerModes)
{
    InputValues values = typedInSI();
    values.superheat = 20;
    // In superheat mode 1 the value is an absolute temperature: 20 °C × 1.8 + 32 = 68 °F. In mode
    // 0 it is a difference, so 10 K × 1.8 = 18 °F.
    EXPECT_NEAR(byField(InputConversion::convert(values, 0, 1, 1, 0))["txtSH"], 68, 1e-12);
    values.superheat = 10;
    EXPECT_NEAR(byField(InputConversion::convert(values, 0, 1, 0, 0))["txtSH"], 18, 1e-12);

    // Economizer mode 2 is a capacity: 10 kW ÷ 3.517 kW per ton ≈ 2.843 Tons. The way back starts
    // from that rounded figure, so its tolerance is wider.
    EXPECT_NEAR(byField(InputConversion::convert(values, 0, 1, 0, 2))["txtEco"], 2.843, 5e-4);
    values.economizer = 2.843;
    EXPECT_NEAR(byField(InputConversion::convert(values, 1, 0, 0, 2))["txtEco"], 10, 5e-3);
    // Modes 0 and 1 are temperature differences.
    values.economizer = 10;
    EXPECT_NEAR(byField(InputConversion::convert(values, 0, 1, 0, 1))["txtEco"], 18, 1e-12);
    EXPECT_NEAR(byField(InputConversion::convert(values, 0, 1, 0, 0))["txtEco"], 18, 1e-12);

    // For typed SI inputs, 2 °C becomes 35.6 °F and 40 °C becomes 104 °F. The 5 K subcooling
    // becomes 9 °F, since only the 1.8 factor applies to a difference, and the 110 °C oil cooling
    // becomes 230 °F.
    const std::map<QString, double> english = byField(InputConversion::convert(typedInSI(), 0, 1, 0, 0));
    EXPECT_NEAR(english.at("txtTED"), 35.6, 1e-12);
    EXPECT_NEAR(english.at("txtTCD"), 104, 1e-12);
    EXPECT_NEAR(english.at("txtSC"), 9, 1e-12);
    EXPECT_NEAR(english.at("txtOilCooling"), 230, 1e-12);
}

TEST(InputConversion, SIToEnglishAndBackInEveryMode)
{
    // All six mode combinations must come back to the typed SI values within 1e-12.
    for (int superheatMode : {0, 1})
        for (int economizerMode : {0, 1, 2}) {
            const std::vector<ConvertedValue> english =
                InputConversion::convert(typedInSI(), 0, 1, superheatMode, economizerMode);
            std::map<QString, double> e = byField(english);
            // The English results are fed back in `InputValues` aggregate order.
            const InputValues back{e["txtTED"], e["txtTEM"], e["txtTCD"], e["txtTCM"],
                                   e["txtSC"],  e["txtSH"],  e["txtEco"], e["txtOilCooling"]};
            std::map<QString, double> si = byField(InputConversion::convert(back, 1, 0, superheatMode, economizerMode));
            const InputValues start = typedInSI();
            EXPECT_NEAR(si["txtTED"], start.evaporatingDew, 1e-12);
            EXPECT_NEAR(si["txtTEM"], start.evaporatingMean, 1e-12);
            EXPECT_NEAR(si["txtTCD"], start.condensingDew, 1e-12);
            EXPECT_NEAR(si["txtTCM"], start.condensingMean, 1e-12);
            EXPECT_NEAR(si["txtSC"], start.subcooling, 1e-12);
            EXPECT_NEAR(si["txtSH"], start.superheat, 1e-12) << superheatMode;
            EXPECT_NEAR(si["txtEco"], start.economizer, 1e-12) << economizerMode;
            EXPECT_NEAR(si["txtOilCooling"], start.oilCooling, 1e-12);
        }
}

TEST(InputConversion, WriteOrderAndPairsThatConvertNothing)
{
    QStringList toEnglish;
    for (const ConvertedValue& v : InputConversion::convert(typedInSI(), 0, 1, 0, 0))
        toEnglish << v.field;
    // Going to English, the condensing fields come before the evaporating ones. Going to SI, the
    // evaporating fields come first.
    EXPECT_EQ(toEnglish, (QStringList{"txtTCD", "txtTCM", "txtTED", "txtTEM", "txtSC", "txtSH", "txtEco",
                                      "txtOilCooling"}));
    QStringList toSI;
    for (const ConvertedValue& v : InputConversion::convert(typedInSI(), 1, 0, 0, 0))
        toSI << v.field;
    EXPECT_EQ(toSI, (QStringList{"txtTED", "txtTEM", "txtTCD", "txtTCM", "txtSC", "txtSH", "txtEco",
                                 "txtOilCooling"}));
    // A pair with the same source and target unit converts nothing, and so does a target unit of
    // 2.
    EXPECT_TRUE(InputConversion::convert(typedInSI(), 0, 0, 0, 0).empty());
    EXPECT_TRUE(InputConversion::convert(typedInSI(), 1, 1, 0, 0).empty());
    EXPECT_TRUE(InputConversion::convert(typedInSI(), 0, 2, 0, 0).empty());
}

TEST(KeyNumber, KeysThatAreNoNumbersReadAsZero)
{
    // Surrounding spaces and a sign are accepted. Empty text, letters, a value too large for an
    // int, and text with other characters all read as 0.
    EXPECT_EQ(keyNumber(QStringLiteral("2")), 2);
    EXPECT_EQ(keyNumber(QStringLiteral(" 1 ")), 1);
    EXPECT_EQ(keyNumber(QStringLiteral("-1")), -1);
    EXPECT_EQ(keyNumber(QString()), 0);
    EXPECT_EQ(keyNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(keyNumber(QStringLiteral("1E300")), 0);
    EXPECT_EQ(keyNumber(QStringLiteral("400_50")), 0);
}
