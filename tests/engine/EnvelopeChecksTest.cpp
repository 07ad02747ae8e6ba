/*
 * Runs the engine's envelope and input checks on catalogue compressors and compares the messages
 * they leave with short expected codes. summary flattens the error, attention and information
 * lists into codes. The fixture's check sets up conditions for one point, loads the model into its
 * member, adds the input values, and runs the envelope checks only once the point limits are
 * found. Table-driven tests cover each limit type, the clearing of earlier faults by the error
 * limit, and the subcooling and superheat bounds that inputChecks applies.
 */
#include "tests/engine/EngineCatalogue.h"

#include "core/Numbers.h"

namespace {

// "E02", "A07", "I30": list letter and message number; message 35 also shows its text.
QStringList summary(const clsCompressor& compressor)
{
    QStringList result;
    const ClsSelectionMessages& m = compressor.Messages();
    // The lists are walked in the fixed order E, A, I, so every expected list names errors before
    // attentions before informations. Within one list the messages keep the order in which they
    // are stored.
    for (const auto& [letter, list] : {std::pair{'E', &m.Error()}, {'A', &m.Attention()}, {'I', &m.Information()}}) {
        for (const clsMessage* message : *list) {
            // Takes the last two characters of the name, so "messages.message07" among the
            // attentions becomes "A07".
            QString entry = QLatin1Char(letter) + message->Name().right(2);
            // Only an error 35 carries its description, which lets the rows tell its 70, 60 and 50
            // Hz limits apart; a 35 in another list stays bare.
            if (message->Name() == QLatin1String("messages.message35") && letter == 'E')
                entry += QLatin1Char(' ') + message->Description();
            result << entry;
        }
    }
    return result;
}

class EnvelopeChecks : public EngineCatalogue
{
protected:
    // Loads the compressor and runs the input values, the operating point and the checks.
    QStringList check(const char* serie, const char* model, double ted, double tcd, int step = 100,
                      float frequency = 50, int motorSize = -1)
    {
        auto c = conditions(ted, tcd);
        c->setStepCapacity(step);
        c->setInverterFrequency(frequency);
        c->setMotorSize(motorSize);
        // Kept in the fixture member, so summary reads the compressor that this calculation
        // filled; each call replaces the previous one.
        compressor = load("R134A", serie, model, *c);
        clsRefprop unused;
        CompressorCalculation calculation(*compressor, unused, *c, timeout, {});
        calculation.addInputValues();
        // When findPointLimits fails, envelopeChecks is skipped, and the summary then holds only
        // what addInputValues and findPointLimits left.
        if (calculation.findPointLimits())
            calculation.envelopeChecks();
        return summary(*compressor);
    }

    std::unique_ptr<clsCompressor> compressor;
};

TEST_F(EnvelopeChecks, OperatingPointsAgainstEveryLimitType)
{
    struct Case
    {
        const char* serie;
        const char* model;
        double ted, tcd;
        int step;
        float frequency;
        int motorSize;
        QStringList expected;
    };
    // Paired rows probe edges. Ted 10 passes while 10.01 gives A02, and -25 passes while -24.99
    // gives A07, so a point lying exactly on a limit counts as inside.
    const Case cases[] = {
        {"TST", "M1", -5, 45, 100, 50, -1, {}},
        {"TST", "M1", -50, 0, 100, 50, -1, {"E01"}},
        {"TST", "M1", 7, 22, 100, 50, -1, {"E02"}},         // error limit clears and reports alone
        {"TST", "M1", 15, 15, 100, 50, -1, {"A02"}},        // over limit, outside the application
        {"TST", "M1", 10.01, 30, 100, 50, -1, {"A02"}},
        {"TST", "M1", 10, 30, 100, 50, -1, {}},             // on the application limit's edge
        {"TST", "M1", 7, 55, 100, 50, -1, {"A03"}},
        {"TST", "M1", -22, 30, 100, 50, -1, {"A07"}},
        {"TST", "M1", -20, 20, 100, 50, -1, {"A07"}},       // vertex of the injection limit
        {"TST", "M1", -25, 40, 100, 50, -1, {}},            // on the oil-cooling edge: both limits
        {"TST", "M1", -24.99, 40, 100, 50, -1, {"A07"}},
        {"TST", "M1", -27, 30, 100, 50, -1, {}},
        {"QX", "M1H", -22, 30, 100, 50, -1, {"A06"}},
        {"TST", "M1", -12, 55, 100, 50, -1, {"I08"}},       // in zones 8, 9 and 10: only 08
        {"TST", "M1", -7, 52, 100, 50, -1, {"I09"}},
        {"TST", "M1", -2, 57, 100, 50, -1, {"I10"}},
        {"TST", "M1", -5, 45, 75, 50, -1, {"I30"}},
        {"TST", "M1", 5, 45, 75, 50, -1, {"E29"}},
        {"TST", "M1", -5, 35, 50, 50, -1, {"I30"}},
        {"TST", "M1", -5, 25, 25, 50, -1, {"I30"}},
        {"TST", "M1", -5, 35, 25, 50, -1, {"E29"}},
        {"TST", "M1", -5, 25, 33, 50, -1, {"E29", "E31"}}, // and no polynomial rows for 33 %
        {"PQM-B(J)", "J1", -5, 45, 100, 50, -1, {"I28"}},
        {"PQM-B(J)", "J1", -5, 45, 75, 50, -1, {"I30"}},
        {"TSTX", "NOPOLY", -5, 45, 100, 50, -1, {"E31"}},   // no motor either, but only 31
        {"TSTX", "NOMOTOR", -5, 45, 100, 50, -1, {"E33"}},
        {"DNR-H", "D1", -5, 45, 100, 50, -1, {}},
        {"TSTS", "SM", 5, 50, 100, 50, -1, {"E05", "A03"}}, // small motor outside its limit
        {"TSTS", "SM", 5, 30, 100, 50, -1, {}},
        {"TSTS", "SM", 5, 30, 100, 50, 1, {"I04"}},         // full motor inside the small one's limit
        {"TSTS", "SM", 5, 50, 100, 50, 1, {"A03"}},
        {"PQM-GB", "G1", -5, 30, 100, 70, -1, {}},          // no motor row: none needed
        {"PQM-GB", "G1", -5, 30, 100, 70.5f, -1, {"E35 <= 70 hz"}},
        {"PQM-GB", "G1", -5, 30, 100, 65, -1, {}},          // only the 70 Hz limit counts
        {"PQM-GB", "G1", -5, 45, 100, 65, -1, {"E35 <=60 hz"}},
        {"PQM-GB", "G1", 2, 52, 100, 55, -1, {"E35 <=50 hz"}},
        {"PQM-GB", "G1", 7, 22, 100, 75, -1, {"E02", "E35 <= 70 hz"}},
    };
    // Every row goes through check, which reloads the compressor, so messages never carry over
    // from one row to the next.
    for (const Case& c : cases) {
        EXPECT_EQ(check(c.serie, c.model, c.ted, c.tcd, c.step, c.frequency, c.motorSize), c.expected)
            << c.serie << " " << c.model << " at (" << c.ted << ", " << c.tcd << ") step " << c.step << " "
            << c.frequency << " Hz";
    }
}

TEST_F(EnvelopeChecks, TheErrorLimitClearsEarlierFaultMessages)
{
    auto c = conditions(7, 22);
    compressor = load("R134A", "TST", "M1", *c);
    clsRefprop unused;
    CompressorCalculation calculation(*compressor, unused, *c, timeout, {});
    calculation.addInputValues();
    // An error and an attention are planted after the input values and before the point limits;
    // the expected E02 alone shows that the error limit removes both.
    compressor->Messages().Error().add("Error...", QString(), {Variant(0)});
    compressor->Messages().Attention().add("messages.message03", "messages.message03");
    // ASSERT rather than EXPECT, because envelopeChecks is only meaningful once the limits are
    // found, as in check.
    ASSERT_TRUE(calculation.findPointLimits());
    calculation.envelopeChecks();
    EXPECT_EQ(summary(*compressor), QStringList{"E02"});
}

// Subcooling and superheat limits, and the 0.0001 both receive whatever the checks find.
TEST_F(EnvelopeChecks, SubcoolingAndSuperheat)
{
    struct Case
    {
        const char* refrigerant;
        int shType;
        double sh, sc;
        QStringList errors;
    };
    // Tcb 45 and Teb -10 allow at most 44 K of subcooling.
    const Case cases[] = {
        {"R134A", 0, 10, 44, {}},
        {"R134A", 0, 10, 44.01, {"E12"}},
        {"R134A", 0, 10, -0.5, {"E12"}},
        {"R134A", 0, 20, 5, {}},
        {"R134A", 0, 20.5, 5, {"E13"}},
        {"R134A", 0, -1, 5, {"E13"}},
        {"r290", 0, 35, 5, {}},
        {"R134A", 0, 35, 5, {"E13"}},
        {"R134A", 1, -12, 5, {"E13"}},   // suction gas below Ted -10
        {"R134A", 1, 10, 5, {}},
        {"R134A", 1, 10.5, 5, {"E13"}},
    };
    for (const Case& c : cases) {
        // A fresh compressor for each row, so variables and messages of one row never reach the
        // next.
        clsCompressor compressor;
        compressor.setRefrigerant(c.refrigerant);
        auto conditionsOfCase = conditions(-10, 50);
        clsRefprop unused;
        CompressorCalculation calculation(compressor, unused, *conditionsOfCase, timeout, {});
        clsVariables& v = compressor.Variables();
        // Only the variables inputChecks reads are added. Teb -10 and Tcb 45 fix the subcooling
        // bound quoted above the table.
        v.add("Ted", -10.0);
        v.add("Teb", -10.0);
        v.add("Tcb", 45.0);
        v.add("ShType", c.shType);
        v.add("Sh", c.sh);
        v.add("Sc", c.sc);
        calculation.inputChecks();
        EXPECT_EQ(summary(compressor), c.errors) << c.refrigerant << " " << c.sh << " " << c.sc;
        // inputChecks adds 0.0001 to Sh and Sc whether or not it reports a message; the rows with
        // E12 and E13 are checked for this too.
        EXPECT_DOUBLE_EQ(value(compressor, "Sh"), c.sh + 0.0001);
        EXPECT_DOUBLE_EQ(value(compressor, "Sc"), c.sc + 0.0001);
    }
}

TEST_F(EnvelopeChecks, MessageTwelveShowsTheMaximumSubcooling)
{
    clsCompressor compressor;
    auto c = conditions();
    clsRefprop unused;
    CompressorCalculation calculation(compressor, unused, *c, timeout, {});
    clsVariables& v = compressor.Variables();
    v.add("Ted", -10.0);
    v.add("Teb", -10.43);
    v.add("Tcb", 45.0);
    v.add("ShType", 0);
    v.add("Sh", 10.0);
    v.add("Sc", 50.0);
    calculation.inputChecks();
    // Exactly one error is required, so Item(1), the first entry of a list indexed from 1, is
    // message 12.
    ASSERT_EQ(compressor.Messages().Error().Count(), 1);
    // (45 + 10.43) * 0.8 = 44.344, rounded to two decimals
    EXPECT_TRUE(compressor.Messages().Error().Item(1).Description().endsWith("(" + numberToText(44.34) + ")"))
        << compressor.Messages().Error().Item(1).Description().toStdString();
}

} // namespace
