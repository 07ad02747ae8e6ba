#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// The dimension pane (picDimension): the drawing whole, centred, scaled down to fit and
// never above its natural size; or a one-line grey note when the file could not be read.
class DimensionView : public QWidget
{
    Q_OBJECT

public:
    explicit DimensionView(const QString& name, QWidget* parent = nullptr);
    ~DimensionView() override;

    // Loads the drawing; a path "" shows nothing. `unreadableNote` is shown, followed by
    // a blank and the file name, when the file is there but cannot be read.
    void showDrawing(const QString& path, const QString& unreadableNote);
    void clear();

    bool hasPicture() const { return static_cast<bool>(renderer_); }
    const QString& note() const { return note_; }
    // Where the drawing is painted at the pane's current size (pixels); empty without one.
    QRectF drawingRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    QString note_;
};
