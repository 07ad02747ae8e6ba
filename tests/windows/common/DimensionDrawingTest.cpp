/*
 * Checks that a placeable metafile becomes an SVG drawing with the right natural size and its line
 * drawn where expected. It also checks that unreadable bytes of several kinds give no drawing.
 * Finally, DimensionView must scale a drawing to fit, centred and never above its natural size, or
 * show a note naming an unreadable file.
 */
#include "windows/common/DimensionDrawing.h"

#include "windows/common/DimensionView.h"
#include "tests/support/MetafileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The drawing is rendered onto white at its natural size, so the pixel checks only need to tell
// dark from white.
QImage rendered(const DimensionDrawing& drawing)
{
    QImage image(drawing.naturalSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(drawing.svg()).render(&painter);
    return image;
}

TEST(DimensionDrawing, APlaceableMetafileDrawsItsLineWhereItBelongs)
{
    // 1 x 0.5 inch: 96 x 48 pixels; the line a quarter down.
    const DimensionDrawing drawing = DimensionDrawing::fromBytes(MetafileWriter().write(1440, 720, 1440, 180));
    ASSERT_TRUE(drawing.isReadable());
    EXPECT_EQ(drawing.naturalSize(), QSize(96, 48));
    const QImage image = rendered(drawing);
    // At 48 pixels high the line lies near row 12; row 36, three quarters down, and row 2, near
    // the top, must stay white.
    EXPECT_LT(qGray(image.pixel(48, 12)), 64);
    EXPECT_EQ(qGray(image.pixel(48, 36)), 255);
    EXPECT_EQ(qGray(image.pixel(48, 2)), 255);
}

TEST(DimensionDrawing, WhatCannotBeReadGivesNoDrawing)
{
    const QByteArray good = MetafileWriter().write(1440, 720, 1440, 180);
    // The fixed seed 24 makes the random bytes the same on every run.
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
    // Each case is named in the failure message, so a wrongly accepted input shows which one it
    // was.
    for (const auto& c : cases)
        EXPECT_FALSE(DimensionDrawing::fromBytes(c.bytes).isReadable()) << c.what;
    // One byte past MaximumFileSize is refused whatever the bytes are.
    EXPECT_FALSE(DimensionDrawing::fromBytes(QByteArray(DimensionDrawing::MaximumFileSize + 1, 'x')).isReadable());
}

TEST(DimensionView, ScaledToFitCentredNeverAboveNaturalSizeOrANote)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("S.wmf");
    const QString bad = dir.filePath("T.wmf");
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MetafileWriter().write(1440, 720, 1440, 180));
    }
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a metafile");
    }
    DimensionView view(QStringLiteral("picDimension"));
    view.resize(400, 300);
    view.showDrawing(good, QStringLiteral("Unreadable drawing:"));
    EXPECT_TRUE(view.hasPicture());
    // A 400 x 300 view with a 96 x 48 drawing is not enlarged: left is (400 - 96) / 2 = 152 and
    // top is (300 - 48) / 2 = 126.
    EXPECT_EQ(view.drawingRect(), QRectF(152, 126, 96, 48));
    view.resize(48, 100);
    // A 48 wide view scales the drawing by 48 / 96 = 0.5 to 48 x 24, and it is centred down at
    // (100 - 24) / 2 = 38.
    EXPECT_EQ(view.drawingRect(), QRectF(0, 38, 48, 24));

    view.showDrawing(bad, QStringLiteral("Unreadable drawing:"));
    EXPECT_FALSE(view.hasPicture());
    // The note is the given prefix, a space, and the file's name without its folder.
    EXPECT_EQ(view.note(), "Unreadable drawing: T.wmf");
    view.showDrawing(dir.filePath("missing.wmf"), QStringLiteral("Unreadable drawing:"));
    EXPECT_EQ(view.note(), "Unreadable drawing: missing.wmf");
    view.showDrawing(QString(), QStringLiteral("Unreadable drawing:"));
    // An empty path shows neither a picture nor a note.
    EXPECT_TRUE(view.note().isEmpty());
    EXPECT_FALSE(view.hasPicture());
}

} // namespace
