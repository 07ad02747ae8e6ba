/*
 * Runs `clsSelections` over the test catalogue and checks the list it builds: catalogue order,
 * progress reports, aborts, the cursor, market and model filtering, and how bad catalogue rows or
 * bad conditions become errors on each compressor. The constructor connects to the
 * `SelectionPercent` signal and records each (percent, item) pair. When the item equals
 * `abortAtItem`, it raises the shared abort flag, so a test can stop a run at a chosen compressor.
 * `run` clears the reports, selects R134A compressors and returns the listed models in list order.
 */
#include "tests/engine/EngineCatalogue.h"

#include "engine/clsSelections.h"

#include <QList>
#include <QPair>

#include <functional>
#include <limits>
#include <utility>

namespace {

class SelectionRun : public EngineCatalogue
{
protected:
    SelectionRun()
    {
        QObject::connect(&selections, &clsSelections::SelectionPercent, [this](std::int32_t percent, int item) {
            // The report is stored before the abort check, so the item that triggers the abort is
            // still counted; with an abort at item k, `reports` holds k entries.
            reports.append({percent, item});
            if (item == abortAtItem)
                setAbortSelection(true);
        });
    }

    QStringList run(const char* serie, const char* models, std::uint8_t market = 0)
    {
        // Clearing here keeps each test's report count to the run just made.
        reports.clear();
        selections.Selection(conditions(), serie, models, "R134A", market);
        QStringList listed;
        for (const clsCompressor* compressor : selections)
            listed << compressor->Model();
        return listed;
    }

    clsSelections selections;
    QList<QPair<int, int>> reports;
    // Items are counted from 1, so 0 never matches and no abort is raised.
    int abortAtItem = 0;
};

TEST_F(SelectionRun, CalculatesAndReportsEveryCompressorInCatalogueOrder)
{
    // Models asked out of order come back in catalogue order, with 100·i/3 rounded for each one.
    EXPECT_EQ(run("TST", "M3;M1;M2"), (QStringList{"M1", "M2", "M3"}));
    EXPECT_EQ(reports, (QList<QPair<int, int>>{{33, 1}, {67, 2}, {100, 3}}));
    EXPECT_FALSE(selections.isAborted());
    EXPECT_EQ(selections.Series(), "TST");
    EXPECT_EQ(selections.Models(), "M3;M1;M2");
    // The key joins refrigerant, series, sequence and model; lookup by key and by 1-based index
    // reach the same object.
    const clsCompressor* first = selections.Item("R134A-TST-010-M1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, selections.Item(1));
    EXPECT_FALSE(first->isInError());
    EXPECT_TRUE(first->Variables().Exist("Q0"));
    EXPECT_EQ(first->Motor().Voltage(), 400);
}

TEST_F(SelectionRun, MarketsAndModelLists)
{
    struct Case
    {
        const char* models;
        std::uint8_t market;
        QStringList expected;
    };
    // The market test keeps a row only when all its bits lie within the requested mask, so rows
    // with no bits pass every mask. The injection-like text is bound as one model code and matches
    // none.
    const Case cases[] = {
        {"*", 0, {"M1", "M2", "M3", "O'Hare", ""}},
        {"", 0, {"M1", "M2", "M3", "O'Hare", ""}},
        {"*", 1, {"M1", "M3"}},              // market bits 1 and none
        {"*", 6, {"M2", "M3", "O'Hare", ""}}, // bits 2 and 4
        {"*;M1", 0, {"M1"}},                  // "*" inside a list names a model
        {"M1;", 0, {"M1", ""}},               // the trailing empty item names the empty code
        {"O'Hare", 0, {"O'Hare"}},
        {"M1' or '1'='1", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run("TST", c.models, c.market), c.expected) << c.models << " market " << int(c.market);
}

TEST_F(SelectionRun, TheInverterFlagNeedsTheExactSeriesName)
{
    // The inverter flag depends on the series name as written: lower case or a leading space finds
    // no rows.
    EXPECT_EQ(run("PQM-GB", "*"), (QStringList{"G1", "G2", "G3"}));
    EXPECT_EQ(run("pqm-gb", "*"), QStringList{});
    EXPECT_EQ(run(" PQM-GB", "*"), QStringList{});
}

TEST_F(SelectionRun, AnEmptyResultIsNotAnAbort)
{
    // No rows means no report, no abort, and a cursor already at the end.
    EXPECT_TRUE(run("NOSUCH", "*").isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(selections.isAborted());
    selections.MoveFirst();
    EXPECT_TRUE(selections.EOC());
}

TEST_F(SelectionRun, AbortBeforeTheFirstInTheMiddleAndDuringTheLast)
{
    // With the flag raised before the run, nothing is calculated or reported, and the run leaves
    // the flag lowered.
    setAbortSelection(true);
    EXPECT_TRUE(run("TST", "M1;M2;M3").isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(selections.isAborted());
    EXPECT_FALSE(AbortSelection());

    // An abort raised during item k's report, even the last, leaves the list empty.
    for (int item : {1, 2, 3}) {
        abortAtItem = item;
        EXPECT_TRUE(run("TST", "M1;M2;M3").isEmpty()) << item;
        EXPECT_EQ(reports.size(), item);
        EXPECT_TRUE(selections.isAborted());
        EXPECT_FALSE(AbortSelection());
    }

    abortAtItem = 0;
    // A later run without abort works normally, so the aborted state does not carry over.
    EXPECT_EQ(run("TST", "M1").size(), 1);
    EXPECT_FALSE(selections.isAborted());
}

TEST_F(SelectionRun, CursorAndClear)
{
    run("TST", "M1;M2;M3");
    // The cursor starts before the first item (position 0). Moving past the last item gives EOC
    // and a null `Item()`, and `MoveLast` sets the position to the count.
    EXPECT_EQ(selections.AbsolutePosition(), 0);
    EXPECT_TRUE(selections.BOC());
    selections.MoveFirst();
    EXPECT_EQ(selections.Item()->Model(), "M1");
    selections.MoveNext();
    selections.MoveNext();
    EXPECT_EQ(selections.Item()->Model(), "M3");
    selections.MoveNext();
    EXPECT_TRUE(selections.EOC());
    EXPECT_EQ(selections.Item(), nullptr);
    selections.MoveLast();
    EXPECT_EQ(selections.AbsolutePosition(), 3);

    // Key lookup ignores case, and the returned `shared_ptr` keeps the compressor alive after
    // `Clear`.
    const std::shared_ptr<clsCompressor> kept = selections.sharedItem("r134a-tst-010-m1");
    EXPECT_EQ(selections.sharedItem("@R134A"), nullptr);

    selections.MovePrevious();
    // `Clear` empties the list but keeps position 2 as it was, so the cursor reads as past the
    // end.
    selections.Clear();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Model(), "M1"); // outlives the list it came from
    EXPECT_EQ(selections.AbsolutePosition(), 2);
    EXPECT_EQ(selections.Count(), 0);
    EXPECT_TRUE(selections.EOC());
    EXPECT_EQ(selections.Item(), nullptr);
    EXPECT_EQ(selections.Item("R134A-TST-010-M1"), nullptr);
}

TEST_F(SelectionRun, FaultyCatalogueDataStayInTheListWithTheirFault)
{
    // Rows with bad data stay in key order and are reported like the others. BROKEN has one error
    // and no variables, the second has message 33, and the third is calculated.
    EXPECT_EQ(run("TSTX", "*"), (QStringList{"NOPOLY", "NOMOTOR", "NOSH", "BROKEN"}));
    EXPECT_EQ(reports.size(), 4);
    const clsCompressor* broken = selections.Item(4);
    ASSERT_EQ(broken->Messages().Error().Count(), 1);
    const clsMessage& fault = broken->Messages().Error().Item(1);
    EXPECT_EQ(fault.Name(), "Error...");
    // One sentence names the compressor and where its data are faulty.
    EXPECT_TRUE(fault.Detail().startsWith("The catalogue data of compressor \"R134A\" / \"TSTX\" / \"BROKEN\" cannot be used: "))
        << fault.Detail().toStdString();
    EXPECT_EQ(fault.Description().count("catalogue data"), 1) << fault.Description().toStdString();
    EXPECT_EQ(broken->Variables().Count(), 0);
    EXPECT_EQ(broken->Key(), "R134A-TSTX-040-BROKEN"); // sorted by the same key as the others
    // The others are calculated.
    EXPECT_TRUE(selections.Item(3)->Variables().Exist("Q0"));
    EXPECT_EQ(names(selections.Item(2)->Messages().Error()), keys({"33"}));
}

TEST_F(SelectionRun, ConditionsThatAreNoNumbersPutEveryCompressorInError)
{
    const double notFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    // `setInverterFrequency` takes a float, so it is wrapped in a lambda that narrows the value.
    const std::pair<const char*, std::function<void(clsProjectConditions&, double)>> conditions[] = {
        {"Ted", &clsProjectConditions::setTEvaporatingDew},
        {"Tcd", &clsProjectConditions::setTCondensationDew},
        {"Sh", &clsProjectConditions::setSuperHeat},
        {"Sc", &clsProjectConditions::setSubCooling},
        {"OC", &clsProjectConditions::setOilCooling},
        {"Eco", &clsProjectConditions::setEco},
        {"InverterFrequency", [](clsProjectConditions& c, double v) { c.setInverterFrequency(float(v)); }},
    };
    for (const auto& [symbol, set] : conditions) {
        for (const double value : notFinite) {
            // Qualified because the local array named `conditions` hides the fixture's method.
            auto c = EngineCatalogue::conditions();
            set(*c, value);
            selections.Selection(c, "TST", "M1;M2", "R134A", 0);
            ASSERT_EQ(selections.Count(), 2) << symbol;
            for (const clsCompressor* compressor : selections) {
                // For every symbol and every non-finite value, each compressor gets exactly one
                // error naming that symbol.
                ASSERT_EQ(compressor->Messages().Error().Count(), 1) << symbol << " = " << value;
                const clsMessage& fault = compressor->Messages().Error().Item(1);
                EXPECT_EQ(fault.Name(), "Error...");
                EXPECT_EQ(fault.Detail(), QStringLiteral("check of the operating conditions: %1 is not a finite number").arg(symbol));
            }
        }
    }
}

// The fault lies in the input, not in the catalogue: the message names the frequency and
// no inverter compressor is calculated with it.
TEST_F(SelectionRun, ADriveFrequencyThatIsNotPositiveIsAnInputError)
{
    // Zero and negative frequencies both fail for all three inverter compressors, and no variables
    // are stored.
    for (const float frequency : {0.0f, -5.0f}) {
        auto c = conditions();
        c->setInverterFrequency(frequency);
        selections.Selection(c, "PQM-GB", "*", "R134A");
        ASSERT_EQ(selections.Count(), 3);
        for (const clsCompressor* compressor : selections) {
            ASSERT_EQ(names(compressor->Messages().Error()), QStringList{"Error..."}) << frequency;
            EXPECT_EQ(compressor->Messages().Error().Item(1).Detail(),
                      QStringLiteral("drive frequency: %1 Hz is not a positive frequency").arg(frequency == 0 ? "0" : "-5"));
            EXPECT_EQ(compressor->Variables().Count(), 0);
        }
    }
}

} // namespace
