#include "windows/common/results/DimensionDrawing.h"

#include "tests/support/DrawingSettled.h"
#include "tests/support/MetafileWriter.h"
#include "windows/common/results/DimensionView.h"
#include "windows/common/results/MetafilePrescan.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <clocale>
#include <string>

namespace {

using Finding = MetafilePrescan::Finding;

enum Function : quint16 {
    SaveDC = 0x001E,
    SetBkMode = 0x0102,
    RestoreDC = 0x0127,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    LineTo = 0x0213,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    StretchDib = 0x0F43,
};

QByteArray standardPicture()
{
    return MetafileWriter().write(1440, 720, 1440, 180);
}

// The test picture, 1 x 0.5 inch at 1440 units per inch, to which the cases add records.
MetafileWriter picture()
{
    MetafileWriter writer;
    writer.frameAndLine(1440, 720, 180);
    return writer;
}

// The test picture with `count` records of `function` before its end.
QByteArray withRecords(quint16 function, std::initializer_list<qint16> parameters, int count)
{
    MetafileWriter writer = picture();
    for (int i = 0; i < count; ++i)
        writer.record(function, parameters);
    return writer.finish(1440, 720, 1440);
}

// A STRETCHDIB of a bitmap whose header (`headerSize` bytes, the rest zero) claims
// `width` x `height` at `bits` per pixel and `coloursUsed` palette entries, followed by
// `dataBytes` bytes of palette and pixels.
QByteArray stretchedBitmap(qint32 width, qint32 height, quint16 bits, quint32 coloursUsed, int dataBytes,
                           quint32 headerSize = 40)
{
    QByteArray parameters;
    for (quint16 p : {quint16(0x0020), quint16(0x00CC), quint16(0), quint16(height), quint16(width), quint16(0),
                      quint16(0), quint16(720), quint16(1440), quint16(0), quint16(0)})
        MetafileWriter::word(parameters, p); // SRCCOPY, colour use, source and destination boxes
    QByteArray header;
    MetafileWriter::dword(header, headerSize);
    MetafileWriter::dword(header, quint32(width));
    MetafileWriter::dword(header, quint32(height));
    MetafileWriter::word(header, 1);
    MetafileWriter::word(header, bits);
    header.append(16, '\0'); // compression, image size, resolution
    MetafileWriter::dword(header, coloursUsed);
    header.resize(qMax<qsizetype>(headerSize, 4), '\0');
    parameters += header + QByteArray(dataBytes, '\x7f');
    MetafileWriter writer = picture();
    writer.record(StretchDib, parameters);
    return writer.finish(1440, 720, 1440);
}

// A sheet of the samples' size, 6 x 4.2 inch (576 x 403 pixels), with `count` black filled
// polygons of `points` points each, scattered over its width and height divided by `spread`.
QByteArray filledPolygons(int count, int points, int spread)
{
    constexpr qint16 Width = 8640;
    constexpr qint16 Height = 6048;
    MetafileWriter writer;
    writer.frameAndLine(Width, Height, 1000);
    writer.record(DeleteObject, {0}).record(CreateBrushIndirect, {0, 0, 0, 0}).record(SelectObject, {0});
    QRandomGenerator generator(42);
    for (int p = 0; p < count; ++p) {
        QByteArray parameters;
        MetafileWriter::word(parameters, quint16(points));
        for (int i = 0; i < points; ++i) {
            MetafileWriter::word(parameters, quint16(generator.bounded(Width / spread)));
            MetafileWriter::word(parameters, quint16(generator.bounded(Height / spread)));
        }
        writer.record(Polygon, parameters);
    }
    return writer.finish(Width, Height, 1440);
}

QImage onWhite(const QImage& picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, picture);
    return image;
}

TEST(DimensionDrawing, APlaceableMetafileDrawsItsLineWhereItBelongs)
{
    // 1 x 0.5 inch: 96 x 48 pixels; the line a quarter down.
    const DimensionDrawing drawing = DimensionDrawing::fromBytes(standardPicture());
    ASSERT_TRUE(drawing.isReadable());
    EXPECT_EQ(drawing.naturalSize(), QSize(96, 48));
    const QImage picture = drawing.picture(QSize(96, 48));
    EXPECT_EQ(qAlpha(picture.pixel(48, 36)), 0); // the ground shows through
    const QImage image = onWhite(picture);
    EXPECT_LT(qGray(image.pixel(48, 12)), 64);
    EXPECT_EQ(qGray(image.pixel(48, 36)), 255);
    EXPECT_EQ(qGray(image.pixel(48, 2)), 255);
    EXPECT_LT(qGray(onWhite(drawing.picture(QSize(48, 24))).pixel(24, 6)), 128); // scaled with it
}

TEST(DimensionDrawing, WhatCannotBeReadGivesNoDrawing)
{
    const QByteArray good = standardPicture();
    QByteArray random(4096, '\0');
    QRandomGenerator generator(24);
    for (char& c : random)
        c = static_cast<char>(generator.bounded(256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(32, 32, QImage::Format_RGB32).save(&buffer, "JPG");

    const struct { const char* what; QByteArray bytes; } cases[] = {
        {"empty", QByteArray()},
        {"truncated", good.left(30)},
        {"header only", good.left(40)},
        {"random", random},
        {"jpeg", jpeg},
        {"absurd box", MetafileWriter().write(32000, 32000, 1, 100)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DimensionDrawing::fromBytes(c.bytes).isReadable()) << c.what;
    EXPECT_FALSE(DimensionDrawing::fromBytes(QByteArray(DimensionDrawing::MaximumFileSize + 1, 'x')).isReadable());
    EXPECT_TRUE(DimensionDrawing::fromBytes(random).picture(QSize(10, 10)).isNull());
}

// Files that made the player spend minutes or gigabytes are refused before it sees them.
TEST(DimensionDrawing, HostileRecordStreamsAreRefusedBeforePlaying)
{
    QByteArray beyondItsEnd = standardPicture();
    beyondItsEnd.chop(6);        // the end record
    MetafileWriter::dword(beyondItsEnd, 40);
    MetafileWriter::word(beyondItsEnd, LineTo);
    QByteArray hugeLargestRecord = standardPicture();
    hugeLargestRecord.replace(22 + 12, 4, "\xff\xff\xff\x7f"); // in the header, after the placeable one
    MetafileWriter longEndRecord = picture(); // the player takes an end function with parameters for any record
    longEndRecord.record(0x0000, {0});
    for (int i = 0; i <= MetafilePrescan::MaximumSavedStates; ++i)
        longEndRecord.record(SaveDC, {});

    const struct { const char* what; QByteArray bytes; Finding finding; } cases[] = {
        {"838,846 LineTo", withRecords(LineTo, {10, 10}, 838846), Finding::TooManyRecords},
        {"1,398,011 SaveDC", withRecords(SaveDC, {}, 1398011), Finding::SavedStatesTooDeep},
        {"40,000 SaveDC", withRecords(SaveDC, {}, 40000), Finding::SavedStatesTooDeep},
        {"SaveDC past a long end record", longEndRecord.finish(1440, 720, 1440), Finding::SavedStatesTooDeep},
        {"a record past the end of the file", beyondItsEnd, Finding::Truncated},
        {"a largest record of 4 GiB", hugeLargestRecord, Finding::Truncated},
        {"0x7fffffff palette colours", stretchedBitmap(2, 2, 24, 0x7fffffff, 16), Finding::BadBitmap},
        {"a palette longer than its record", stretchedBitmap(2, 2, 8, 256, 16), Finding::BadBitmap},
        {"more palette colours than the bits can tell", stretchedBitmap(2, 2, 1, 0x7f7f0000, 16), Finding::BadBitmap},
        {"a bitmap header shorter than its fields", stretchedBitmap(2, 2, 24, 0, 16, 20), Finding::BadBitmap},
        {"65535 x 65535 pixels", stretchedBitmap(65535, 65535, 24, 0, 16), Finding::BitmapTooLarge},
        {"65535 bits per pixel", stretchedBitmap(2000, 2000, 65535, 0, 16), Finding::BitmapTooLarge},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MetafilePrescan::check(c.bytes), c.finding) << c.what;
        EXPECT_FALSE(DimensionDrawing::fromBytes(c.bytes).isReadable()) << c.what;
    }
}

TEST(DimensionDrawing, DrawingsWithinTheBoundsArePlayed)
{
    MetafileWriter nested = picture();
    for (int i = 0; i < MetafilePrescan::MaximumSavedStates; ++i)
        nested.record(SaveDC, {});
    for (int i = 0; i < MetafilePrescan::MaximumSavedStates; ++i)
        nested.record(RestoreDC, {-1});
    MetafileWriter pairs = picture();
    for (int i = 0; i < 4 * MetafilePrescan::MaximumSavedStates; ++i)
        pairs.record(SaveDC, {}).record(RestoreDC, {-1});

    const struct { const char* what; QByteArray bytes; } cases[] = {
        {"saved states as deep as allowed", nested.finish(1440, 720, 1440)},
        {"many saved states restored in turn", pairs.finish(1440, 720, 1440)},
        // the picture's nine records and the end record make up the rest
        {"as many records as allowed", withRecords(SetBkMode, {1}, MetafilePrescan::MaximumRecords - 10)},
        {"a small bitmap", stretchedBitmap(2, 2, 24, 0, 16)},
        {"a palette its record holds", stretchedBitmap(2, 2, 8, 256, 256 * 4 + 8)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MetafilePrescan::check(c.bytes), Finding::Playable) << c.what;
        EXPECT_TRUE(DimensionDrawing::fromBytes(c.bytes).isReadable()) << c.what;
    }
}

TEST(DimensionDrawing, PlayingStopsAtItsTimeAndOutputBounds)
{
    EXPECT_FALSE(DimensionDrawing::fromBytes(standardPicture(), std::chrono::milliseconds(0)).isReadable());

    // Few records, each a polyline of thousands of points: every point is a dozen bytes of SVG.
    QByteArray points;
    MetafileWriter::word(points, 8000);
    for (int i = 0; i < 8000; ++i) {
        MetafileWriter::word(points, quint16(i % 1440));
        MetafileWriter::word(points, quint16((i * 7) % 720));
    }
    MetafileWriter writer = picture();
    for (int i = 0; i < 60; ++i)
        writer.record(Polyline, points);
    const QByteArray wordy = writer.finish(1440, 720, 1440);
    ASSERT_EQ(MetafilePrescan::check(wordy), Finding::Playable);
    EXPECT_FALSE(DimensionDrawing::fromBytes(wordy).isReadable());
}

// Few records that read quickly can still take the rasteriser minutes: each polygon's edges
// cross the whole picture. Such a drawing reads, and its picture is refused at once.
TEST(DimensionDrawing, APictureThatWouldTakeTooLongIsRefused)
{
    const QByteArray hostile = filledPolygons(40, 2000, 1);
    ASSERT_EQ(MetafilePrescan::check(hostile), Finding::Playable);
    const DimensionDrawing drawing = DimensionDrawing::fromBytes(hostile);
    ASSERT_TRUE(drawing.isReadable());
    ASSERT_EQ(drawing.naturalSize(), QSize(576, 403));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(drawing.picture(drawing.naturalSize()).isNull());
    EXPECT_LT(clock.elapsed(), DimensionDrawing::MaximumDrawTime.count()); // not the minutes it would take
}

// Drawings read and drawn as before within the bounds; past the time or once cancelled,
// no picture.
TEST(DimensionDrawing, DrawingStopsAtItsTimeOrWhenCancelled)
{
    const DimensionDrawing drawing = DimensionDrawing::fromBytes(filledPolygons(20, 50, 4));
    ASSERT_TRUE(drawing.isReadable());
    const QSize size = drawing.naturalSize();
    EXPECT_FALSE(drawing.picture(size).isNull());
    EXPECT_TRUE(drawing.picture(size, std::chrono::milliseconds(0)).isNull());

    const std::atomic<bool> cancelled{true};
    EXPECT_TRUE(drawing.picture(size, DimensionDrawing::MaximumDrawTime, &cancelled).isNull());
    EXPECT_FALSE(DimensionDrawing::fromBytes(standardPicture(), DimensionDrawing::MaximumPlayTime, &cancelled).isReadable());
}

// libwmf writes the SVG's numbers with the C library, whose decimal separator follows the
// process's locale; the drawing must not change with it.
TEST(DimensionDrawing, TheProcesssLocaleDoesNotChangeTheDrawing)
{
    struct ProcessLocaleKept {
        const std::string before = std::setlocale(LC_ALL, nullptr);
        ~ProcessLocaleKept() { std::setlocale(LC_ALL, before.c_str()); }
    } kept;
    const QByteArray bytes = filledPolygons(3, 40, 2);
    std::setlocale(LC_ALL, "C");
    const DimensionDrawing inC = DimensionDrawing::fromBytes(bytes);
    ASSERT_TRUE(inC.isReadable());
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing: install the package locales-all";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const DimensionDrawing inGerman = DimensionDrawing::fromBytes(bytes);
    ASSERT_TRUE(inGerman.isReadable());
    EXPECT_EQ(inGerman.svg(), inC.svg());
    EXPECT_EQ(inGerman.picture(inGerman.naturalSize()), inC.picture(inC.naturalSize()));
}

class DimensionViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        write(good, standardPicture());
        write(bad, "not a metafile");
        view.resize(400, 300);
        view.show();
    }
    QString file(const char* name) const { return dir.filePath(name); }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir dir;
    const QString good = file("S.wmf");
    const QString bad = file("T.wmf");
    DimensionView view{QStringLiteral("picDimension")};
};

TEST_F(DimensionViewTest, ScaledToFitCentredNeverAboveNaturalSizeOrANote)
{
    view.showDrawing(good, QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));
    EXPECT_TRUE(view.hasPicture());
    EXPECT_EQ(view.drawingRect(), QRectF(152, 126, 96, 48));
    const QImage shown = view.grab().toImage();
    EXPECT_LT(qGray(shown.pixel(200, 126 + 12)), 64);
    EXPECT_EQ(qGray(shown.pixel(200, 126 + 36)), 255);
    view.resize(48, 100);
    EXPECT_EQ(view.drawingRect(), QRectF(0, 38, 48, 24));

    view.showDrawing(bad, QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));
    EXPECT_FALSE(view.hasPicture());
    EXPECT_EQ(view.note(), "Unreadable drawing: T.wmf");
    view.showDrawing(file("missing.wmf"), QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));
    EXPECT_EQ(view.note(), "Unreadable drawing: missing.wmf");
    view.showDrawing(QString(), QStringLiteral("Unreadable drawing:"));
    EXPECT_FALSE(view.isLoading());
    EXPECT_TRUE(view.note().isEmpty());
    EXPECT_FALSE(view.hasPicture());
}

// The pane returns at once and shows the drawing when the worker has drawn it; a drawing
// seen before shows at once from the pane's pictures; a new size is drawn again.
TEST_F(DimensionViewTest, DrawingsAreReadAwayFromThePaneAndKept)
{
    view.showDrawing(good, QStringLiteral("Unreadable drawing:"));
    EXPECT_TRUE(view.isLoading());
    EXPECT_FALSE(view.hasPicture());
    ASSERT_TRUE(drawingSettled(view));
    view.showDrawing(bad, QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));

    view.showDrawing(good, QStringLiteral("Unreadable drawing:"));
    EXPECT_FALSE(view.isLoading());
    EXPECT_TRUE(view.hasPicture());
    view.resize(48, 100);
    EXPECT_TRUE(view.isLoading());
    EXPECT_TRUE(view.hasPicture()); // the last picture stands in meanwhile
    ASSERT_TRUE(drawingSettled(view));
    const QImage shown = view.grab().toImage();
    EXPECT_LT(qGray(shown.pixel(24, 38 + 6)), 128);

    // Rewritten on disk, the file is read again.
    write(good, "no longer a metafile");
    view.showDrawing(good, QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));
    EXPECT_EQ(view.note(), "Unreadable drawing: S.wmf");
}

// Rows change faster than drawings load, and the window closes under a load: the last
// drawing asked for is the one shown, and the work that ends later finds no pane.
TEST_F(DimensionViewTest, ChangingOrClosingWhileADrawingLoadsIsSafe)
{
    view.showDrawing(good, QStringLiteral("Unreadable drawing:"));
    view.showDrawing(bad, QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));
    EXPECT_FALSE(view.hasPicture());
    EXPECT_EQ(view.note(), "Unreadable drawing: T.wmf");

    view.showDrawing(file("missing.wmf"), QStringLiteral("Unreadable drawing:"));
    view.showDrawing(QString(), QString());
    EXPECT_FALSE(view.isLoading());
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.hasPicture());
    EXPECT_TRUE(view.note().isEmpty());

    auto* closing = new DimensionView(QStringLiteral("picDimension"));
    closing->resize(400, 300);
    write(file("U.wmf"), withRecords(LineTo, {10, 10}, 50000));
    closing->showDrawing(file("U.wmf"), QStringLiteral("Unreadable drawing:"));
    delete closing;
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::processEvents();
}

// A drawing that cannot be drawn within its bounds is told as one that cannot be read.
TEST_F(DimensionViewTest, APictureRefusedShowsTheNote)
{
    write(file("H.wmf"), filledPolygons(40, 2000, 1));
    view.showDrawing(file("H.wmf"), QStringLiteral("Unreadable drawing:"));
    ASSERT_TRUE(drawingSettled(view));
    EXPECT_FALSE(view.hasPicture());
    EXPECT_EQ(view.note(), "Unreadable drawing: H.wmf");
}

// The program's end waits for the work in Qt's thread pool: a pane that goes away while its
// drawing is read or drawn cancels it, so the pool empties instead of drawing on unseen.
TEST_F(DimensionViewTest, APaneThatGoesAwayCancelsItsDrawing)
{
    // Polygons each within the bounds, which drawn to the end would take far longer than the bound.
    write(file("V.wmf"), filledPolygons(400, 100, 2));
    auto* closing = new DimensionView(QStringLiteral("picDimension"));
    closing->resize(800, 600);
    closing->showDrawing(file("V.wmf"), QStringLiteral("Unreadable drawing:"));
    QTest::qWait(200);
    delete closing;
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::processEvents();
}

} // namespace
