#include "windows/common/results/DimensionView.h"

#include "windows/common/results/DimensionDrawing.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Drawings with their pictures, in KiB: a few dozen pane-sized pictures.
constexpr int CacheKiB = 64 * 1024;

// One version of a file: a drawing replaced or repaired on disk is read again.
QString fileKey(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteFilePath() + '|' + QString::number(info.size()) + '|'
           + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The drawing's size in a pane: scaled down to fit, never above its natural size.
QSizeF fitted(QSizeF natural, QSizeF pane)
{
    if (natural.isEmpty())
        return {};
    return natural * std::min({1.0, pane.width() / natural.width(), pane.height() / natural.height()});
}

} // namespace

QSize DimensionView::pictureSize(QSizeF natural, QSizeF pane, qreal ratio)
{
    return (fitted(natural, pane) * ratio).toSize();
}

DimensionView::DimensionView(const QString& name, QWidget* parent)
    : QWidget(parent), cache_(CacheKiB), worker_(new QFutureWatcher<Work>(this)), closing_(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(name);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    connect(worker_, &QFutureWatcher<Work>::finished, this, &DimensionView::takeWork);
}

// The work still running ends at its next check: the program's end waits for it.
DimensionView::~DimensionView()
{
    closing_->store(true);
}

void DimensionView::showDrawing(const QString& path, const QString& unreadableNote)
{
    path_ = path;
    fileKey_ = path.isEmpty() ? QString() : fileKey(path);
    unreadableNote_ = unreadableNote;
    shown_ = {};
    note_.clear();
    if (const Entry* cached = fileKey_.isEmpty() ? nullptr : cache_.object(fileKey_))
        adopt(*cached);
    startWork();
    update();
}

bool DimensionView::isLoading() const
{
    if (path_.isEmpty())
        return false;
    if (!shown_.drawing)
        return true;
    const QSize wanted = wantedPictureSize();
    return shown_.drawing->isReadable() && !wanted.isEmpty() && shown_.picture.size() != wanted;
}

bool DimensionView::hasPicture() const
{
    return shown_.drawing && shown_.drawing->isReadable();
}

QRectF DimensionView::drawingRect() const
{
    if (!hasPicture())
        return {};
    const QSizeF shown = fitted(shown_.drawing->naturalSize(), size());
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QSize DimensionView::wantedPictureSize() const
{
    return hasPicture() ? pictureSize(shown_.drawing->naturalSize(), size(), devicePixelRatioF()) : QSize();
}

void DimensionView::startWork()
{
    if (working_ || !isLoading())
        return;
    working_ = true;
    const QString path = path_;
    const std::shared_ptr<const DimensionDrawing> drawing = shown_.drawing;
    const QSizeF pane = size();
    const qreal ratio = devicePixelRatioF();
    const std::shared_ptr<const std::atomic<bool>> closing = closing_;
    Work work{fileKey_, {}};
    // The work holds copies only: the pane may be gone when it ends.
    worker_->setFuture(QtConcurrent::run([work, path, drawing, pane, ratio, closing]() mutable {
        work.entry.drawing =
            drawing ? drawing : std::make_shared<const DimensionDrawing>(DimensionDrawing::load(path, closing.get()));
        const QSize size = pictureSize(work.entry.drawing->naturalSize(), pane, ratio);
        work.entry.picture = work.entry.drawing->picture(size, DimensionDrawing::MaximumDrawTime, closing.get());
        // A drawing that cannot be drawn within its bounds is one that cannot be read.
        if (work.entry.picture.isNull() && !size.isEmpty())
            work.entry.drawing = std::make_shared<const DimensionDrawing>();
        return work;
    }));
}

void DimensionView::takeWork()
{
    working_ = false;
    const Work work = worker_->result();
    const qsizetype bytes = work.entry.drawing->svg().size() + work.entry.picture.sizeInBytes();
    cache_.insert(work.fileKey, new Entry(work.entry), int(bytes / 1024) + 1);
    // Work for a drawing no longer asked for stays in the cache only.
    if (work.fileKey == fileKey_)
        adopt(work.entry);
    startWork();
}

void DimensionView::adopt(const Entry& entry)
{
    shown_ = entry;
    if (!hasPicture())
        note_ = unreadableNote_ + ' ' + QFileInfo(path_).fileName();
    update();
}

void DimensionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    startWork();
}

void DimensionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (hasPicture()) {
        // Until the picture of a new size is drawn, the last one stands in for it.
        if (!shown_.picture.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(drawingRect(), shown_.picture);
        }
        return;
    }
    if (!note_.isEmpty()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, note_);
    }
}
