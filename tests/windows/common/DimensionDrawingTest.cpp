#include "windows/common/DimensionDrawing.h"

#include "windows/common/DimensionView.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A placeable metafile of `width` x `height` units at `unitsPerInch`: a thin frame around
// the whole picture and one thick black horizontal line across at height `lineY`.
class MetafileWriter
{
public:
    QByteArray write(qint16 width, qint16 height, quint16 unitsPerInch, qint16 lineY)
    {
        QByteArray body;
        record(body, 0x020B, {0, 0});                // SETWINDOWORG y, x
        record(body, 0x020C, {height, width});       // SETWINDOWEXT y, x
        record(body, 0x02FA, {0, 1, 0, 0, 0});       // CREATEPENINDIRECT solid, width 1, black
        record(body, 0x012D, {0});                   // SELECTOBJECT 0
        record(body, 0x041B, {height, width, 0, 0}); // RECTANGLE bottom, right, top, left
        record(body, 0x02FA, {0, 40, 0, 0, 0});      // CREATEPENINDIRECT solid, width 40, black
        record(body, 0x012D, {1});                   // SELECTOBJECT 1
        record(body, 0x0214, {lineY, 0});            // MOVETO y, x
        record(body, 0x0213, {lineY, width});        // LINETO y, x
        record(body, 0x0000, {});                    // EOF

        QByteArray header;
        word(header, 1);                             // memory metafile
        word(header, 9);                             // header words
        word(header, 0x0300);
        dword(header, static_cast<quint32>((18 + body.size()) / 2));
        word(header, 2);                             // objects
        dword(header, maxRecord_);
        word(header, 0);

        QByteArray placeable;
        dword(placeable, 0x9AC6CDD7);
        word(placeable, 0);
        for (qint16 v : {qint16(0), qint16(0), width, height})
            word(placeable, static_cast<quint16>(v));
        word(placeable, unitsPerInch);
        dword(placeable, 0);
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
        word(placeable, checksum);
        return placeable + header + body;
    }

private:
    static void word(QByteArray& out, quint16 v)
    {
        char bytes[2];
        qToLittleEndian(v, bytes);
        out.append(bytes, 2);
    }
    static void dword(QByteArray& out, quint32 v)
    {
        char bytes[4];
        qToLittleEndian(v, bytes);
        out.append(bytes, 4);
    }
    void record(QByteArray& out, quint16 function, std::initializer_list<qint16> parameters)
    {
        const quint32 size = 3 + static_cast<quint32>(parameters.size());
        maxRecord_ = std::max(maxRecord_, size);
        dword(out, size);
        word(out, function);
        for (qint16 p : parameters)
            word(out, static_cast<quint16>(p));
    }
    quint32 maxRecord_ = 0;
};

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
    EXPECT_LT(qGray(image.pixel(48, 12)), 64);
    EXPECT_EQ(qGray(image.pixel(48, 36)), 255);
    EXPECT_EQ(qGray(image.pixel(48, 2)), 255);
}

TEST(DimensionDrawing, WhatCannotBeReadGivesNoDrawing)
{
    const QByteArray good = MetafileWriter().write(1440, 720, 1440, 180);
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
    EXPECT_EQ(view.drawingRect(), QRectF(152, 126, 96, 48));
    view.resize(48, 100);
    EXPECT_EQ(view.drawingRect(), QRectF(0, 38, 48, 24));

    view.showDrawing(bad, QStringLiteral("Unreadable drawing:"));
    EXPECT_FALSE(view.hasPicture());
    EXPECT_EQ(view.note(), "Unreadable drawing: T.wmf");
    view.showDrawing(dir.filePath("missing.wmf"), QStringLiteral("Unreadable drawing:"));
    EXPECT_EQ(view.note(), "Unreadable drawing: missing.wmf");
    view.showDrawing(QString(), QStringLiteral("Unreadable drawing:"));
    EXPECT_TRUE(view.note().isEmpty());
    EXPECT_FALSE(view.hasPicture());
}

} // namespace
