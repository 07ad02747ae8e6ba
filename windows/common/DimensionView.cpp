/*
 * Shows one dimension drawing in a widget. showDrawing loads a metafile through DimensionDrawing
 * and keeps an SVG renderer when the drawing is readable, otherwise a note. paintEvent draws
 * whichever of the two is present, using drawingRect for a centred rectangle that fits the pane.
 */
#include "windows/common/DimensionView.h"

#include "windows/common/DimensionDrawing.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

DimensionView::DimensionView(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

DimensionView::~DimensionView() = default;

void DimensionView::clear()
{
    // Drops both the renderer and the note, so a cleared pane paints only its Base background.
    renderer_.reset();
    note_.clear();
    update();
}

void DimensionView::showDrawing(const QString& path, const QString& unreadableNote)
{
    clear();
    // An empty path leaves the pane blank, with no note.
    if (path.isEmpty())
        return;
    const DimensionDrawing drawing = DimensionDrawing::load(path);
    if (drawing.isReadable())
        renderer_ = std::make_unique<QSvgRenderer>(drawing.svg());
    // A drawing that loads but whose SVG the renderer rejects is handled like an unreadable file.
    if (!renderer_ || !renderer_->isValid()) {
        renderer_.reset();
        note_ = unreadableNote + ' ' + QFileInfo(path).fileName();
    }
    update();
}

QRectF DimensionView::drawingRect() const
{
    if (!renderer_)
        return {};
    const QSizeF natural = renderer_->defaultSize();
    // The scale never exceeds 1; for example, natural 800×600 in a 400×400 pane gives min(1, 0.5,
    // 0.67) = 0.5, a 400×300 rectangle at (0, 50).
    const double scale = std::min({1.0, width() / natural.width(), height() / natural.height()});
    const QSizeF shown = natural * scale;
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void DimensionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (renderer_) {
        const QRectF target = drawingRect();
        if (!target.isEmpty())
            renderer_->render(&painter, target);
        return;
    }
    if (!note_.isEmpty()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, note_);
    }
}
