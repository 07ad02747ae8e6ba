#pragma once

#include <QCache>
#include <QImage>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>

class DimensionDrawing;
template <typename T>
class QFutureWatcher;

// The dimension pane (picDimension): the drawing whole, centred, scaled down to fit and
// never above its natural size; or a one-line grey note when the file could not be read.
// A drawing is read and drawn into a picture of the pane's size on a worker thread, one
// piece of work at a time per pane, while the window goes on; the pane keeps the drawings
// it has read with their last picture, so that painting only copies pixels and coming back
// to a compressor shows its drawing at once. A drawing that cannot be drawn at the pane's size
// within its bounds shows the note as one that cannot be read; the pane's end cancels the work
// still running.
class DimensionView : public QWidget
{
    Q_OBJECT

public:
    explicit DimensionView(const QString& name, QWidget* parent = nullptr);
    ~DimensionView() override;

    // Shows the drawing of the file; a path "" shows nothing. `unreadableNote` is shown,
    // followed by a blank and the file name, when the file is there but cannot be read.
    void showDrawing(const QString& path, const QString& unreadableNote);

    // While the drawing asked for is being read, or drawn at the pane's size.
    bool isLoading() const;
    bool hasPicture() const;
    const QString& note() const { return note_; }
    // Where the drawing is painted at the pane's current size (pixels); empty without one.
    QRectF drawingRect() const;

    // The pixels of the picture of a drawing of that natural size in a pane of that size, with
    // `ratio` device pixels per pixel.
    static QSize pictureSize(QSizeF natural, QSizeF pane, qreal ratio = 1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A drawing read from one version of a file, with the picture last drawn of it.
    struct Entry {
        std::shared_ptr<const DimensionDrawing> drawing;
        QImage picture;
    };
    // What the worker gives back: the entry of a version of a file.
    struct Work {
        QString fileKey;
        Entry entry;
    };

    QSize wantedPictureSize() const;
    void startWork();
    void takeWork();
    void adopt(const Entry& entry);

    QString path_;
    QString fileKey_;
    QString unreadableNote_;
    Entry shown_;
    QString note_;
    QCache<QString, Entry> cache_;
    QFutureWatcher<Work>* worker_;
    std::shared_ptr<std::atomic<bool>> closing_; // shared with the work, which may outlive the pane
    bool working_ = false; // until its result is taken, not only until the work ends
};
