// Draws the photos and dimension drawings of the sample range into the program folder.
// Usage: draw_pictures <range.json> <images folder> <list of the files written>
#include "tools/catalogue/RangeDescription.h"
#include "tools/pictures/CompressorDimensions.h"
#include "tools/pictures/CompressorPhoto.h"
#include "tools/pictures/DimensionSheet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Owns the two output folders and a newline-separated list of every file written, in the order
// they were written.
class PictureFolder {
public:
    explicit PictureFolder(const QString& images) : m_photos(images + "/photos"), m_dimensions(images + "/dimensions")
    {
        // Both folders hold only what this tool draws: a series that lost its pictures loses its files.
        for (const QString& folder : {m_photos, m_dimensions})
            if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder))
                throw std::runtime_error("cannot prepare " + folder.toStdString());
    }

    void photo(const std::string& name, const QImage& image)
    {
        const QString path = m_photos + "/" + QString::fromStdString(name) + ".jpg";
        // JPEG at quality 90; a failed save throws and stops the whole run.
        if (!image.save(path, "JPEG", 90))
            throw std::runtime_error("cannot write " + path.toStdString());
        m_written += path + "\n";
    }

    void drawing(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const QString path = m_dimensions + "/" + QString::fromStdString(name) + ".wmf";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
            throw std::runtime_error("cannot write " + path.toStdString());
        m_written += path + "\n";
    }

    QString written() const { return m_written; }

private:
    QString m_photos, m_dimensions, m_written;
};

// An unknown model id throws, which ends the run with exit code 1.
const ModelDescription& modelOf(const SeriesDescription& s, const std::string& id)
{
    for (const ModelDescription& m : s.models)
        if (m.id == id)
            return m;
    throw std::runtime_error(s.id + ": no model " + id);
}

} // namespace

int main(int argc, char** argv)
{
    // Created first, even before the argument check, so that the Qt GUI classes used below have an
    // application object.
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: draw_pictures <range.json> <images folder> <list of the files written>\n");
        return 2;
    }
    try {
        const RangeDescription range = loadRangeDescription(argv[1]);
        // The folders are emptied only after the range has loaded, so a range file that fails to
        // load leaves the old pictures in place.
        PictureFolder folder(QString::fromLocal8Bit(argv[2]));
        folder.photo("Holmvak", defaultPhoto());
        for (const SeriesDescription& s : range.series) {
            // A series whose pictures are not shown gets no photo and no drawing.
            if (!s.pictures.shown)
                continue;
            folder.photo(s.id, compressorPhoto(s, representativeModel(s)));
            for (const std::string& model : s.pictures.modelPhotos)
                folder.photo(s.id + "-" + model, compressorPhoto(s, modelOf(s, model)));
            // nullptr asks for the series-wide drawing; each listed model gets its own drawing,
            // named series id, a dash, then the model.
            folder.drawing(s.id, dimensionSheet(s, nullptr));
            for (const std::string& model : s.pictures.modelDrawings)
                folder.drawing(s.id + "-" + model, dimensionSheet(s, &modelOf(s, model)));
        }
        // The list is written only after every picture has succeeded; an earlier throw leaves the
        // folders partly filled and writes no list.
        QFile list(QString::fromLocal8Bit(argv[3]));
        if (!list.open(QIODevice::WriteOnly) || list.write(folder.written().toUtf8()) < 0)
            throw std::runtime_error("cannot write the list of files");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_pictures: %s\n", e.what());
        // Exit codes: 2 for wrong usage, 1 for any failure, 0 for success.
        return 1;
    }
    return 0;
}
