/*
 * Exercises PresentationTexts on crafted compressors. MotorDescription replaces @ placeholders,
 * matched in their exact spelling, with motor and start-mode texts. PhotoPath and
 * DimensionDrawingPath look up pictures under the program folder, and no name may reach a file
 * outside that folder. DrawLimits returns the compressor's own envelope for SI, or a converted
 * copy for English units. Each test that points the program folder at a temporary directory resets
 * it at the end.
 */
#include "windows/common/results/PresentationTexts.h"

#include "core/ProgramFolder.h"
#include "model/clsLimits.h"
#include "tests/support/CraftedCompressor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every placeholder except @cps.VI is joined here by bars, so one call checks each substitution
// and its place in the text.
const QString AllPlaceholders = QStringLiteral(
    "@cps.motorsize|@Motor.VoltageDescription|@Motor.NominalPower|@cps.startmode|@Motor.Lra1|@Motor.Lra2|@Cps.Fla");

// Lra and Fla are not whole numbers, so the expected text shows them rounded: 212.4 gives 212,
// 130.6 gives 131 and 67.4 gives 67; start mode 1 reads "Star Delta (SD)".
std::shared_ptr<clsCompressor> starDeltaCompressor()
{
    auto c = craftedCompressor("R134A", "S", "010", "M", {{"Lra1", 212.4}, {"Lra2", 130.6}, {"Fla", 67.4}});
    c->setStartMode(1);
    clsMotor& motor = c->Motor();
    motor.setIsStandard(true);
    motor.setVoltage(400);
    motor.setPhase(3);
    motor.setHz(50);
    motor.setNominalPower(QStringLiteral("30 kW"));
    return c;
}

TEST(MotorDescription, PlaceholdersInOrder)
{
    auto c = starDeltaCompressor();
    EXPECT_EQ(PresentationTexts::MotorDescription(AllPlaceholders, *c),
              "Standard|400/3/50|30 kW|Star Delta (SD)|212|131|67");
    EXPECT_EQ(PresentationTexts::MotorDescription("@cps.startmode and @cps.startmode", *c),
              "Star Delta (SD) and Star Delta (SD)");
    EXPECT_EQ(PresentationTexts::MotorDescription("no placeholder", *c), "no placeholder");
    // Upper-case and mixed-case spellings of a placeholder are not replaced.
    EXPECT_EQ(PresentationTexts::MotorDescription("@CPS.STARTMODE @cps.Startmode", *c), "@CPS.STARTMODE @cps.Startmode");

    // Traced below: a zero Fla gives an empty text while a zero Lra1 gives "0", a removed Lra2
    // gives an empty text, and start mode 0 reads "-".
    c->Variables().add("Fla", 0.0);
    c->Variables().add("Lra1", 0.0);
    c->Variables().Remove(QStringLiteral("Lra2"));
    c->setStartMode(0);
    EXPECT_EQ(PresentationTexts::MotorDescription("[@Cps.Fla][@Motor.Lra1][@Motor.Lra2][@cps.startmode]", *c),
              "[][0][][-]");
    c->setStartMode(2);
    EXPECT_EQ(PresentationTexts::MotorDescription("@cps.startmode", *c), "Part Winding (PW)");
}

TEST(MotorDescription, MotorSizeTexts)
{
    // As the cases give it, "Standard" takes "(Full)" or "(Small)" only when the compressor has
    // full and small motors; a non-standard motor reads "Full" for type 1 and "Small" for type 0.
    const struct { bool standard, fullSmall; int type; const char* text; } cases[] = {
        {true, false, 0, "Standard"}, {true, true, 1, "Standard (Full)"}, {true, true, 0, "Standard (Small)"},
        {false, false, 1, "Full"},    {false, true, 0, "Small"},
    };
    for (const auto& c : cases) {
        auto compressor = craftedCompressor("R134A", "S", "010", "M");
        compressor->Motor().setIsStandard(c.standard);
        compressor->setHasFullSmallMotor(c.fullSmall);
        compressor->Motor().setMotorType(c.type);
        EXPECT_EQ(PresentationTexts::MotorDescription("@cps.motorsize", *compressor), c.text) << c.text;
    }
    // A motor row never found keeps the defaults.
    EXPECT_EQ(PresentationTexts::MotorDescription("@cps.motorsize", *craftedCompressor("R", "S", "1", "M")), "Small");
}

TEST(MotorDescription, VolumeRatioOnlyWhenAsked)
{
    auto c = craftedCompressor("R134A", "S", "010", "M");
    c->setVI(QStringLiteral("2.6"));
    EXPECT_EQ(PresentationTexts::MotorDescription("VI @cps.VI", *c), "VI @cps.VI");
    // @cps.VI is replaced only when the third argument is true.
    EXPECT_EQ(PresentationTexts::MotorDescription("VI @cps.VI", *c, true), "VI 2.6");
    // Every occurrence, spelled as it is; an empty ratio leaves nothing.
    EXPECT_EQ(PresentationTexts::MotorDescription("@cps.VI/@cps.VI @CPS.VI", *c, true), "2.6/2.6 @CPS.VI");
    c->setVI(QString());
    EXPECT_EQ(PresentationTexts::MotorDescription("VI @cps.VI", *c, true), "VI ");
}

TEST(PhotoPath, ModelThenSeriesThenDefault)
{
    // The default path is spelled with lower-case "images/photos" and names "Holmvak.jpg", which
    // the test never creates. A found photo keeps the folder's spelling on disk. The series file
    // is found even though its name differs in case ("s.JPG" for series S), and a series-model
    // file is preferred over it.
    QTemporaryDir dir;
    overrideProgramFolder(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Images/Photos"));
    const QString folder = dir.path() + "/Images/Photos/";
    const QString expectedFolder = dir.path() + "/images/photos/";
    auto c = craftedCompressor("R134A", "S", "010", "M");

    EXPECT_EQ(PresentationTexts::PhotoPath(*c), expectedFolder + "Holmvak.jpg");
    QFile(folder + "s.JPG").open(QIODevice::WriteOnly);
    EXPECT_EQ(PresentationTexts::PhotoPath(*c), folder + "s.JPG");
    QFile(folder + "S-M.jpg").open(QIODevice::WriteOnly);
    EXPECT_EQ(PresentationTexts::PhotoPath(*c), folder + "S-M.jpg");
    // A folder of that name is no photo.
    auto other = craftedCompressor("R134A", "T", "010", "N");
    // A directory that has the photo's name is passed over, and with no series file the default
    // path comes back.
    ASSERT_TRUE(QDir(folder).mkdir("T-N.jpg"));
    EXPECT_EQ(PresentationTexts::PhotoPath(*other), expectedFolder + "Holmvak.jpg");
    overrideProgramFolder(QString());
}

// Series and model are catalogue texts: a name that resolves to a file outside its pictures
// folder finds nothing, however it gets out (parent folders with either separator, a link
// pointing elsewhere); one that stays inside, even by way of "..", finds its file.
TEST(PicturePaths, ANameLeavingItsFolderFindsNoPicture)
{
    QTemporaryDir dir;
    overrideProgramFolder(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Images/Photos/sub") && QDir(dir.path()).mkpath("Images/Dimensions/sub"));
    // The same fixtures go in both the photo folder and the dimensions folder, each with its own
    // extension. The "secret" files outside are what an escaping name would reach, and "Link" is a
    // symbolic link to one of them.
    const struct { QString folder, extension; } kinds[] = {{dir.path() + "/Images/Photos/", ".jpg"},
                                                           {dir.path() + "/Images/Dimensions/", ".wmf"}};
    for (const auto& kind : kinds) {
        for (const QString& file : {dir.path() + "/secret", dir.path() + "/secret-M", dir.path() + "/Images/secret",
                                    kind.folder + "sub/In", kind.folder + "S", kind.folder + "S-M"})
            ASSERT_TRUE(QFile(file + kind.extension).open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::link(dir.path() + "/secret" + kind.extension, kind.folder + "Link" + kind.extension));
    }

    const struct { const char* serie; const char* model; const char* found; } cases[] = {
        {"S", "M", "S-M"},
        {"S", "N", "S"},
        {"sub/In", "Q", "sub/In"},
        {"sub/../sub/In", "Q", "sub/In"},
        {"../../secret", "M", nullptr},
        {"..\\..\\secret", "M", nullptr},
        {"../secret", "M", nullptr},
        {"Link", "M", nullptr},
    };
    // Paths are compared after resolving "..", links and separators, so "sub/../sub/In" matches
    // "sub/In". The exists check stops two missing files from matching on their empty canonical
    // paths.
    const auto same = [](const QString& a, const QString& b) {
        return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath() && QFileInfo::exists(a);
    };
    for (const auto& c : cases) {
        auto compressor = craftedCompressor("R134A", c.serie, "010", c.model);
        const QString photo = PresentationTexts::PhotoPath(*compressor);
        const QString drawing = PresentationTexts::DimensionDrawingPath(*compressor);
        if (c.found) {
            EXPECT_TRUE(same(photo, kinds[0].folder + c.found + ".jpg")) << c.serie << ": " << photo.toStdString();
            EXPECT_TRUE(same(drawing, kinds[1].folder + c.found + ".wmf")) << c.serie << ": " << drawing.toStdString();
        } else {
            // When no picture is found, the photo falls back to the default path and the drawing
            // path is empty.
            EXPECT_EQ(photo, dir.path() + "/images/photos/Holmvak.jpg") << c.serie;
            EXPECT_EQ(drawing, QString()) << c.serie;
        }
    }
    overrideProgramFolder(QString());
}

std::shared_ptr<clsCompressor> compressorWithEnvelope()
{
    auto c = craftedCompressor("R134A", "S", "010", "M");
    // One visible envelope and one hidden envelope with a different type, both with points (0, 40)
    // and (-10, 30). This lets the test check both the converted coordinates and the copied
    // attributes.
    for (const auto& [visible, caption] : {std::pair{true, "Application"}, std::pair{false, "50%"}}) {
        auto limit = std::make_shared<clsLimit>();
        limit->setVisible(visible);
        limit->setCaption(QString::fromLatin1(caption));
        limit->setColor(0x808080);
        limit->setDrawStyle(2);
        limit->setLimitType(visible ? 0 : 5);
        limit->Points().add(0, 40);
        limit->Points().add(-10, 30);
        c->limits().add(limit);
    }
    return c;
}

TEST(DrawLimits, OwnEnvelopeInSiAConvertedCopyInEnglish)
{
    auto c = compressorWithEnvelope();
    const std::shared_ptr<clsLimits> si = PresentationTexts::DrawLimits(c, 0);
    EXPECT_EQ(si.get(), &c->limits());

    const std::shared_ptr<clsLimits> english = PresentationTexts::DrawLimits(c, 1);
    ASSERT_EQ(english->Count(), 2);
    EXPECT_NE(english.get(), &c->limits());
    // The converted numbers match x·1.8+32: x 0 gives 32, y 40 gives 104 and x -10 gives 14, which
    // is also the left-most point.
    EXPECT_NEAR(english->Item(1)->Points().Item(1)->x(), 32, 1e-9);
    EXPECT_NEAR(english->Item(1)->Points().Item(1)->Y(), 104, 1e-9);
    EXPECT_NEAR(english->Item(1)->Points().Item(2)->x(), 14, 1e-9);
    EXPECT_FALSE(english->Item(2)->Visible());
    EXPECT_EQ(english->Item(2)->Caption(), "50%");
    EXPECT_EQ(english->Item(2)->DrawStyle(), 2);
    EXPECT_EQ(english->Item(2)->LimitType(), 5);
    EXPECT_DOUBLE_EQ(c->limits().Item(1)->Points().Item(1)->x(), 0); // the compressor's own stay
    EXPECT_NEAR(english->getLeftPoint()->x(), 14, 1e-9);

    // The SI pointer keeps the compressor alive.
    std::weak_ptr<clsCompressor> weak = c;
    c.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(si->Count(), 2);

    // A compressor without envelopes gives an empty collection in both unit systems, not a null
    // pointer.
    auto empty = craftedCompressor("R134A", "S", "010", "M");
    EXPECT_EQ(PresentationTexts::DrawLimits(empty, 1)->Count(), 0);
    EXPECT_EQ(PresentationTexts::DrawLimits(empty, 0)->Count(), 0);
}

} // namespace
