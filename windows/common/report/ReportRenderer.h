#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;
struct ReportContent;

// A text of the report and the box it is printed in, page twips. The box is as wide as the
// text needs: a text is wrapped onto more lines rather than cut or elided.
struct ReportText
{
    QString text;
    QRectF box;
    QFont font; // its pixel size in twips
    QColor colour;
    Qt::Alignment alignment;
};

// Draws a selection report on one page: page header, detail and page footer bands, every
// control at its design place in twips. Where on the page it stands and at what scale is
// the caller's (reportPlacement).
class ReportRenderer
{
public:
    static constexpr double TwipsPerPoint = 20;
    static constexpr double ReportWidth = 10830;
    static constexpr double HeaderHeight = 720;
    static constexpr double DetailHeight = 12600;
    static constexpr double FooterHeight = 765;
    static constexpr double ReportHeight = HeaderHeight + DetailHeight + FooterHeight;

    // The data picture's frame in the detail band, twips.
    static constexpr double DataLeft = 6480;
    static constexpr double DataTop = 45;
    static constexpr double DataWidth = 4350;
    static constexpr double DataHeight = 12540;
    static constexpr double LineStep = 250;

    // The pictures drawn for the report (the envelope) have 600 pixels to the inch: a
    // printer's dots, not the screen's.
    static constexpr double PicturePixelsPerTwip = 600.0 / 1440;

    // The report fills `area` (the painter's device coordinates), which has the report's proportions.
    static void paint(QPainter& painter, const QRectF& area, const ReportContent& content);

    // Every text of the report where it is printed on a device of that kind (the device's
    // fonts measure them). The data picture's lines run on below its bottom, where printing
    // cuts them off.
    static std::vector<ReportText> texts(const ReportContent& content, const QPaintDevice* device);
};
