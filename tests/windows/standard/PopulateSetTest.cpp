/*
 * Reads the frmSelection populate parameter set from the catalogue and checks its rows against the
 * window's input design and the dictionary. SetUp fills set with one assignment string per
 * control, such as CaptionText=...:Tag1=..., and assignments splits a row into property and value.
 * The tests then check which controls have rows, which properties each may set, the option lists'
 * keys, and the dictionary texts that every {key} names.
 */
#include "windows/common/base/SelectionWindowPolicy.h"

#include "core/ModuleApplication.h"
#include "tests/support/TestCatalogue.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

// The standard window's "populate" set in the program's own catalogue, as the build makes it.
class PopulateSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connectCatalogue());
        Recordset rows = oDatabase().Execute(
            QStringLiteral("SELECT r.fObjectName, r.fObjectPropertyValue FROM tParametersHead h "
                           "JOIN tParametersRows r ON r.fParametersRowsID = h.fParametersRowsID "
                           "WHERE h.fType = 'frm' AND h.fTypeKey = 'frmSelection' AND h.fKey = 'populate'"));
        // A control named in two rows keeps the later row's value.
        for (; !rows.isEOF(); rows.MoveNext())
            set[rows.value(QStringLiteral("fObjectName")).toString()] =
                rows.value(QStringLiteral("fObjectPropertyValue")).toString();
    }
    void TearDown() override { releaseDatabase(); }

    // The assignments of a row by property name.
    std::map<QString, QString> assignments(const QString& control) const
    {
        std::map<QString, QString> properties;
        // A row is split on ':' into items and each item at '=' into a trimmed name and value, so
        // "CaptionText = a : Tag1 = b" gives CaptionText a and Tag1 b. A value with a further '='
        // keeps only its part before it, and set.at throws for a control without a row.
        for (const QString& item : set.at(control).split(QLatin1Char(':')))
            properties[item.section(QLatin1Char('='), 0, 0).trimmed()] = item.section(QLatin1Char('='), 1, 1).trimmed();
        return properties;
    }

    std::map<QString, QString> set;
};

} // namespace

TEST_F(PopulateSetTest, CaptionsOfEveryInputWithACaptionAndTheResultsSideTags)
{
    QStringList expected;
    // The expected rows are every design field that is not a button and has a caption.
    for (const InputFieldDesign& field : standardInputDesign())
        if (field.kind != InputKind::Button && !field.caption.isEmpty())
            expected << field.name;
    const QStringList resultsSide{"lvCps", "lblGraph1", "lblGraph2"};
    QStringList rows;
    for (const auto& [control, value] : set) {
        // lvCps, lblGraph1 and lblGraph2, matched in any case, may set only Tag and stay out of
        // the caption rows.
        if (resultsSide.contains(control, Qt::CaseInsensitive)) {
            const auto properties = assignments(control);
            EXPECT_EQ(properties.size(), 1u) << qPrintable(control);
            EXPECT_TRUE(properties.contains(QStringLiteral("Tag"))) << qPrintable(control);
            continue;
        }
        rows << control;
        for (const auto& [property, assigned] : assignments(control)) {
            EXPECT_TRUE(property == QLatin1String("CaptionText") || property == QLatin1String("Tag1"))
                << qPrintable(control) << " " << qPrintable(property);
        }
        // The caption is a dictionary key built from the lower-cased control name; txtTED, for
        // example, gives {frmselection.txted.captiontext}.
        EXPECT_EQ(assignments(control)[QStringLiteral("CaptionText")],
                  QStringLiteral("{frmselection.%1.captiontext}").arg(control.toLower()));
    }
    expected.sort(Qt::CaseInsensitive);
    rows.sort(Qt::CaseInsensitive);
    // Both lists are sorted case-insensitively first, so only the names count, not their row
    // order.
    EXPECT_EQ(rows.size(), 17);
    EXPECT_EQ(rows, expected);
}

TEST_F(PopulateSetTest, OptionListsOfferTheirKeysInOrder)
{
    const std::map<QString, QStringList> keys = {
        {"cmbSh", {"0", "1"}},
        {"cmbEco", {"0", "1", "2"}},
        {"cmbOilCooling", {"1", "2"}},
        {"cmbMotorVoltage", {"400_50", "230_50", "460_60", "380_60"}},
        {"cmbMotorSize", {"-1", "1", "0"}},
        {"cmbMotorRPM", {"1450", "2900"}},
        {"cmbStepCapacity", {"100", "75", "50", "25"}},
    };
    for (const auto& [list, listKeys] : keys) {
        QStringList pairs;
        for (const QString& key : listKeys)
            pairs << QStringLiteral("%1|{frmselection.%2.item%1}").arg(key, list.toLower());
        EXPECT_EQ(assignments(list)[QStringLiteral("Tag1")], pairs.join(QLatin1Char(';'))) << qPrintable(list);
    }
}

TEST_F(PopulateSetTest, EveryTextTheSetUsesIsThereInEveryLanguageWithoutSeparators)
{
    const QRegularExpression dictionaryKey(QStringLiteral("\\{([^}]*)\\}"));
    for (const auto& [control, value] : set)
        for (auto match = dictionaryKey.globalMatch(value); match.hasNext();) {
            const QString key = match.next().captured(1);
            Recordset texts = oDatabase().Execute(
                QStringLiteral("SELECT fLanguageID, fText FROM tDictionary WHERE fVariableName = ?"), {key});
            int languages = 0;
            for (; !texts.isEOF(); texts.MoveNext(), ++languages) {
                const QString text = texts.value(QStringLiteral("fText")).toString();
                EXPECT_FALSE(text.isEmpty()) << qPrintable(key);
                // No text may hold ':', '=', ';' or '|', because assignments and Tag1 split on
                // those and such a text would be cut apart.
                EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[:=;|]")))) << qPrintable(key);
            }
            // Each key needs exactly three rows, one per language.
            EXPECT_EQ(languages, 3) << qPrintable(key);
        }
}
