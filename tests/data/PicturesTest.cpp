/*
 * Checks the pictures that ship in the program folder's images directory and the code that writes
 * them. Photos must have the fixed photo size, drawings must render with enough dark ink, and each
 * committed metafile must equal byte for byte what dimensionSheet writes now. readMetafile parses
 * a metafile independently of WmfWriter: it walks the placeable header, the metafile header and
 * every record while it tracks the object table. It returns either the first fault found or the
 * record count and the peak object count. The last test drives WmfWriter directly to check slot
 * reuse and the header's counts.
 */
#include "tests/data/CatalogueFixture.h"
#include "tests/data/WmfRender.h"

#include "tools/pictures/CompressorDimensions.h"
#include "tools/pictures/CompressorPhoto.h"
#include "tools/pictures/DimensionSheet.h"
#include "tools/pictures/WmfWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <set>

namespace {

QString imagesFolder()
{
    // If the variable is unset this gives "/images" relative to the working directory, and every
    // file check below then fails.
    return qEnvironmentVariable("QUENDRIX_PROGRAM_DIR") + "/images";
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, so a missing drawing shows up as a failed
    // render check, not as an exception.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A metafile read back as the format lays it out, independent of the writer.
struct MetafileReading {
    // Each early return sets only this text, so the counts stay 0 once a fault is found.
    std::string fault; // empty when every field is right
    int objects = 0, records = 0;
};

// Words are little-endian 16-bit values addressed by word index, not by byte. The 22-byte
// placeable header is words 0–10, the 18-byte metafile header starts at word 11, and records start
// at word 20.
MetafileReading readMetafile(const QByteArray& bytes)
{
    const auto word = [&](qsizetype index) {
        return std::uint16_t(std::uint8_t(bytes[index * 2]) | std::uint8_t(bytes[index * 2 + 1]) << 8);
    };
    const auto dword = [&](qsizetype index) { return std::uint32_t(word(index)) | std::uint32_t(word(index + 1)) << 16; };
    MetafileReading r;
    // 40 bytes is the two headers with no records. An odd size cannot be split into words.
    if (bytes.size() < 40 || bytes.size() % 2)
        return {"too short or odd size"};
    if (dword(0) != 0x9AC6CDD7)
        return {"placeable key"};
    std::uint16_t checksum = 0;
    // The stored checksum is the XOR of the ten words before it.
    for (int i = 0; i < 10; ++i)
        checksum ^= word(i);
    if (word(10) != checksum)
        return {"placeable checksum"};
    // Right must exceed left and bottom must exceed top, both compared as signed values. A
    // units-per-inch value of 0 would make the picture's scale undefined.
    if (std::int16_t(word(5)) <= std::int16_t(word(3)) || std::int16_t(word(6)) <= std::int16_t(word(4)) || word(7) == 0)
        return {"bounding box or units per inch"};
    const qsizetype header = 11;
    if (word(header) != 1 || word(header + 1) != 9 || word(header + 2) != 0x0300)
        return {"metafile header type, size or version"};
    // The size field counts the metafile in words and leaves out the 22-byte placeable header.
    if (qsizetype(dword(header + 3)) * 2 != bytes.size() - 22)
        return {"metafile size in words"};
    std::uint32_t largest = 0;
    std::set<int> live;
    // Each record is a size dword counted in words, a function word, then its parameters from word
    // at + 3.
    qsizetype at = header + 9;
    while (true) {
        if ((at + 3) * 2 > bytes.size())
            return {"record runs past the end"};
        const std::uint32_t size = dword(at);
        const std::uint16_t function = word(at + 2);
        // A size under 3 cannot hold its own header, and a size of 0 would never move at forward.
        if (size < 3 || (at + qsizetype(size)) * 2 > bytes.size())
            return {"record size"};
        largest = std::max(largest, size);
        ++r.records;
        // These three functions each create an object, which takes the lowest free slot as a
        // player would assign it. objects keeps the largest number alive at once, which is the
        // table size the header must announce.
        if (function == 0x02FA || function == 0x02FB || function == 0x02FC) {
            int slot = 0;
            while (live.count(slot))
                ++slot;
            live.insert(slot);
            r.objects = std::max(r.objects, int(live.size()));
        } else if (function == 0x01F0) {
            // This function frees the slot named by its first parameter. Erasing a slot that is
            // not live changes nothing.
            live.erase(word(at + 3));
        }
        at += size;
        // The record with function 0 ends the file. It is counted and its size is added before the
        // loop stops.
        if (function == 0x0000)
            break;
    }
    if (at * 2 != bytes.size())
        return {"bytes after the end-of-file record"};
    // The header's object count must equal the peak computed from the records, not the number of
    // objects ever created.
    if (word(header + 5) != r.objects)
        return {"object count"};
    if (dword(header + 6) != largest)
        return {"largest record"};
    if (!live.empty())
        return {"objects left undeleted"};
    return r;
}

} // namespace

TEST(Pictures, EverySeriesButTheOneWithoutHasItsPhotoAndDrawing)
{
    const QDir photos(imagesFolder() + "/photos"), dimensions(imagesFolder() + "/dimensions");
    // The fallback photo is shown for the series without pictures, so it is checked for size like
    // the others.
    const QImage fallback(photos.filePath("Holmvak.jpg"));
    EXPECT_EQ(fallback.size(), QSize(photoWidth, photoHeight));
    int without = 0;
    for (const SeriesDescription& s : sampleRange().series) {
        const QString series = QString::fromStdString(s.id);
        // A series that is not shown must have neither a photo nor a drawing file.
        if (!s.pictures.shown) {
            ++without;
            EXPECT_FALSE(photos.exists(series + ".jpg")) << s.id;
            EXPECT_FALSE(dimensions.exists(series + ".wmf")) << s.id;
            continue;
        }
        EXPECT_EQ(QImage(photos.filePath(series + ".jpg")).size(), QSize(photoWidth, photoHeight)) << s.id;
        // More than 1000 dark pixels means the drawing rendered and is not a blank sheet.
        EXPECT_GT(darkPixels(renderWmf(fileBytes(dimensions.filePath(series + ".wmf")))), 1000) << s.id;
        for (const std::string& model : s.pictures.modelPhotos)
            EXPECT_EQ(QImage(photos.filePath(series + "-" + QString::fromStdString(model) + ".jpg")).size(),
                      QSize(photoWidth, photoHeight))
                << s.id << " " << model;
        for (const std::string& model : s.pictures.modelDrawings)
            EXPECT_GT(darkPixels(renderWmf(fileBytes(dimensions.filePath(series + "-" + QString::fromStdString(model) + ".wmf")))), 1000)
                << s.id << " " << model;
    }
    // Exactly one series may lack pictures, so a series that loses its files by mistake is caught
    // here.
    EXPECT_EQ(without, 1) << "one series shows the default photo and an empty drawing pane";
}

TEST(Pictures, EveryDrawingHasRightHeadersAndIsWhatTheCodeWritesEachTime)
{
    const QDir dimensions(imagesFolder() + "/dimensions");
    int drawings = 0;
    for (const SeriesDescription& s : sampleRange().series) {
        if (!s.pictures.shown)
            continue;
        // The series drawing is paired with a null model. Each model listed in modelDrawings adds
        // its own file, named series-model.
        std::vector<std::pair<QString, const ModelDescription*>> files{{QString::fromStdString(s.id), nullptr}};
        for (const ModelDescription& m : s.models)
            if (std::count(s.pictures.modelDrawings.begin(), s.pictures.modelDrawings.end(), m.id))
                files.push_back({QString::fromStdString(s.id + "-" + m.id), &m});
        for (const auto& [name, model] : files) {
            const QByteArray built = fileBytes(dimensions.filePath(name + ".wmf"));
            const MetafileReading reading = readMetafile(built);
            EXPECT_EQ(reading.fault, "") << name.toStdString();
            // A drawing with 50 or fewer records is taken as too sparse to be a real sheet.
            EXPECT_GT(reading.records, 50) << name.toStdString();
            // The committed file must be exactly what the generator writes now, and a second call
            // must give the same bytes, so regenerating never changes the files.
            EXPECT_EQ(bytesOf(dimensionSheet(s, model)), built) << name.toStdString();
            EXPECT_EQ(bytesOf(dimensionSheet(s, model)), bytesOf(dimensionSheet(s, model))) << name.toStdString();
            ++drawings;
        }
    }
    // The loop must have visited more than 15 drawings, so an empty range cannot pass it.
    EXPECT_GT(drawings, 15);
}

TEST(Pictures, PhotosAreTheSameOnEveryRun)
{
    const SeriesDescription& s = sampleRange().series.front();
    // Two calls with the same inputs must give equal results, so the photos can be regenerated
    // without spurious changes.
    EXPECT_EQ(compressorPhoto(s, s.models.front()), compressorPhoto(s, s.models.front()));
    EXPECT_EQ(defaultPhoto(), defaultPhoto());
}

// A player gives a new object the lowest free slot; the header must announce the largest table.
TEST(Pictures, TheWriterReusesFreedSlotsAndPadsOddTexts)
{
    WmfWriter wmf(0, 0, 100, 100, 1000);
    // The pen takes slot 0 and the brush slot 1. After slot 0 is freed, the font must take slot 0
    // again, not slot 2.
    EXPECT_EQ(wmf.createPen(WmfWriter::solidPen, 1, 0), 0);
    EXPECT_EQ(wmf.createBrush(WmfWriter::solidBrush, 0xFFFFFF), 1);
    wmf.deleteObject(0);
    EXPECT_EQ(wmf.createFont(-12, 400, "Arial"), 0);
    // "A 512" has five characters, an odd count, so the writer must pad the record to whole words
    // for readMetafile's size checks to pass.
    wmf.textOut(10, 10, "A 512");
    wmf.deleteObject(0);
    wmf.deleteObject(1);
    // Eight records: pen, brush, delete, font, text, two deletes and end of file. At most two
    // objects were live at once, so the header must announce 2.
    const MetafileReading reading = readMetafile(bytesOf(wmf.finish()));
    EXPECT_EQ(reading.fault, "");
    EXPECT_EQ(reading.objects, 2);
    EXPECT_EQ(reading.records, 8);
}
