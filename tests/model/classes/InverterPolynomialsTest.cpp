/*
 * Loads inverter compressors from the test catalogue for R410A at -10/40 dew and a 50 Hz drive,
 * and checks how the loader fills the Q0 and power polynomials. Series with variable ratio pick
 * the volume-ratio variant with the best ratio; fixed-ratio series use only the row of code 100.
 * Drive corrections enter as decimal products. An unusable variant raises CatalogueError naming
 * the model, and a drive frequency that is not positive raises InputError before any variant is
 * chosen.
 */
#include "model/CatalogueError.h"
#include "model/InputError.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"
#include "tests/model/classes/ModelCatalogue.h"
#include "tests/model/classes/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class InverterPolynomialsTest : public ModelCatalogueTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the catalogue is connected before any load. These
        // conditions are the operating point of every load, and a test may change them before
        // loading.
        ModelCatalogueTest::SetUp();
        conditions.setTEvaporatingDew(-10);
        conditions.setTCondensationDew(40);
        conditions.setInverterFrequency(50);
    }

    // hz is the supply frequency passed to the loader. It is separate from the drive frequency
    // held in the conditions.
    bool load(clsCompressor& compressor, const QString& serie, const QString& model, int hz = 50)
    {
        return compressor.GetCompressorFromDb(oDatabase(), conditions, "R410A", serie, model, hz);
    }

    static std::vector<double> coefficients(const clsPolynomial& p)
    {
        std::vector<double> result;
        for (int i = 1; i <= 10; ++i)
            result.push_back(p.c(i));
        return result;
    }

    // True only if all ten coefficients are exactly 0.0.
    static bool allZero(const clsPolynomial& p)
    {
        return coefficients(p) == std::vector<double>(10, 0.0);
    }

    clsProjectConditions conditions;
};

TEST_F(InverterPolynomialsTest, TheBestRatioWinsAndTiesGoToTheLowerCode)
{
    // Variants 22, 26, 30 with ratios 3.1, 3.4, 3.4.
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        // The separator changes only how VI is written. The coefficients must come out the same
        // under both separators.
        const SeparatorGuard guard(separator);
        clsCompressor c;
        ASSERT_TRUE(load(c, "PQM-GD", "G1"));
        EXPECT_TRUE(c.hasInvert());
        // Variants 26 and 30 tie at 3.4; 26 wins as the lower code.
        EXPECT_EQ(c.InverterInfo().ViSelected(), "26");
        EXPECT_EQ(c.VI(), separator == '.' ? "2.6" : "2,6");
        EXPECT_EQ(c.PolynomialQ0().c(1), 6.8);
        EXPECT_EQ(c.polynomialPta().c(1), 2);
        EXPECT_EQ(c.PolynomialQ0().Name(), "Q-G1");
        EXPECT_EQ(c.PolynomialQ0().Load(), 100);
        EXPECT_EQ(c.polynomialPta().Name(), "P-G1");
    }
}

TEST_F(InverterPolynomialsTest, AMissingPowerRowZeroesBothPolynomials)
{
    const SeparatorGuard point('.');
    clsCompressor c;
    ASSERT_TRUE(load(c, "PQM-GD", "G2"));
    // The chosen variant has no power row, so both polynomials are zeroed even though the variant
    // stays selected.
    EXPECT_TRUE(allZero(c.PolynomialQ0()));
    EXPECT_TRUE(allZero(c.polynomialPta()));
    EXPECT_EQ(c.InverterInfo().ViSelected(), "26"); // kept from the earlier variant
    EXPECT_EQ(c.VI(), "2.6");
}

TEST_F(InverterPolynomialsTest, FixedRatioCompressorsUseTheRowOfCode100Only)
{
    clsCompressor none; // its capacity rows have no code 100
    ASSERT_TRUE(load(none, "PQM-GB", "B2"));
    EXPECT_TRUE(allZero(none.PolynomialQ0()));
    EXPECT_TRUE(allZero(none.polynomialPta()));
    EXPECT_EQ(none.InverterInfo().ViSelected(), "");
    EXPECT_EQ(none.VI(), "2.2");

    // 50 Hz: the capacity factor is Q0C3 + 1 = 1.1, the power factor 1 (coefficients 0);
    // a 60 Hz supply adds the exact 1.2.
    clsCompressor at50;
    // The supply is 60 Hz while the drive in the conditions stays at 50 Hz, so the name refers to
    // the drive.
    ASSERT_TRUE(load(at50, "PQM-GB", "B1", 60));
    EXPECT_EQ(at50.InverterInfo().ViSelected(), "100");
    EXPECT_EQ(at50.VI(), "2.2");
    EXPECT_EQ(coefficients(at50.PolynomialQ0()),
              (std::vector<double>{4.356, 0.016236, 7.326, -0.002772, 4.092, 0, 0, 0, 0, 1.32}));
    EXPECT_EQ(coefficients(at50.polynomialPta()),
              (std::vector<double>{6.66, -0.00252, 3.96, 0.01476, 0, 0, 0, 0, 0, 2.4}));
}

TEST_F(InverterPolynomialsTest, DriveFrequencyCorrectionsAreAppliedInDecimal)
{
    conditions.setInverterFrequency(60); // kQ0 = 1.1 x 1.2f, kPta = 1.2f
    clsCompressor c;
    ASSERT_TRUE(load(c, "PQM-GB", "B1", 60));
    // Each value is the 50 Hz drive result times 1.2f. So 4.356 becomes 5.227200207710276 rather
    // than 5.2272, and 6.66 becomes 7.992000317573575, because 1.2f lies slightly above 1.2.
    EXPECT_EQ(coefficients(c.PolynomialQ0()),
              (std::vector<double>{5.227200207710276, 0.019483200774192848, 8.79120034933092, -0.003326400132179267,
                                   4.910400195121775, 0, 0, 0, 0, 1.584000062942508}));
    EXPECT_EQ(coefficients(c.polynomialPta()),
              (std::vector<double>{7.992000317573575, -0.0030240001201629744, 4.752000188827531, 0.01771200070381171, 0,
                                   0, 0, 0, 0, 2.880000114440928}));
}

TEST_F(InverterPolynomialsTest, UnusableVariantsRaiseACatalogueError)
{
    const struct {
        const char* model;
        const char* words;
    } cases[] = {
        {"G3", "no volume-ratio variant"},  // no capacity rows at all
        {"G4", "is 0 at the operating point"}, // power 10 + S at S = -10
    };
    // Each message must contain its words and also the model name in double quotes.
    for (const auto& c : cases) {
        clsCompressor compressor;
        try {
            load(compressor, "PQM-GD", c.model);
            ADD_FAILURE() << c.model << " loaded";
        } catch (const CatalogueError& error) {
            EXPECT_TRUE(error.message().contains(c.words)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString("\"%1\"").arg(c.model))) << error.message().toStdString();
        }
    }
}

// A drive frequency that is not positive scales every variant to nothing: the input is
// at fault, so the loader names it before any variant is read.
TEST_F(InverterPolynomialsTest, ADriveFrequencyThatIsNotPositiveIsAnInputError)
{
    // Zero, a negative value and NaN must each be refused, for both the variable-ratio and the
    // fixed-ratio series.
    for (const float frequency : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        conditions.setInverterFrequency(frequency);
        for (const char* serie : {"PQM-GD", "PQM-GB"}) {
            clsCompressor c;
            const char* model = QString(serie) == "PQM-GD" ? "G1" : "B1";
            try {
                load(c, serie, model);
                ADD_FAILURE() << serie << " at " << frequency << " Hz loaded";
            } catch (const InputError& error) {
                EXPECT_EQ(error.input(), "drive frequency");
                EXPECT_TRUE(QString(error.what()).endsWith(" Hz is not a positive frequency")) << error.what();
            }
            EXPECT_TRUE(c.InverterInfo().ViSelected().isEmpty()) << serie;
        }
    }
}

} // namespace
