#pragma once

#include "windows/common/report/ReportLines.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class clsOutputs;

// What one selection report shows, worked out from what the window hands over: the header
// texts, the warnings, the pictures and the data picture's lines. The window reads its
// fields and the selected row; nothing here touches a widget.

// A condition field as the report reads it: the text it shows, its value, its unit caption
// (which begins with a blank).
struct ReportField
{
    QString text;
    double value = 0;
    QString unit;
};

// One result cell of the selected row, with its column.
struct ReportResultCell
{
    QString key;        // the column's key
    QString headerText; // the column's caption as shown
    QString text;       // the cell as shown
};

struct ReportInputs
{
    // The compressor of the selected row.
    QString serie;
    QString model;
    QString refrigerant;
    bool hasAttentionMessages = false;
    QString photoPath;
    QImage envelope; // the envelope graph drawn at its frame's size

    // The conditions of the last run, in the unit system the window shows.
    int measureUnit = 0;        // 0 SI, 1 English
    bool meanFieldsShown = false;
    ReportField ted, tem, pe, tcd, tcm, pc, sh, sc;
    int superheatMode = 0;      // cmbSh's key: 0 a difference, 1 an absolute temperature
    QString superheatModeText;  // cmbSh's text
    std::optional<QString> motorSizeText;    // only while its list is enabled
    std::optional<QString> stepCapacityText; // likewise

    // The selected row's result cells and the column definitions that name them.
    std::vector<ReportResultCell> results;
    const clsOutputs* resultColumns = nullptr;

    // The technical-data lines ("label|value;..."), their placeholders filled by
    // motorDescription; a value of exactly "@" makes its label a heading.
    QString technicalData;
    std::function<QString(const QString&)> motorDescription;

    // Lines only one window kind has, placed right after the step-capacity line.
    std::function<void(ReportLines&)> machineLines;

    // Whether a value line's label is printed after four blanks, or followed by them.
    bool labelsIndented = true;

    std::function<QString(const QString&)> translate; // dictionary key -> text
    QDateTime printedAt;
    QLocale language; // the user's language, which names the date's month and day
};

struct ReportContent
{
    QString caption;      // series-model
    QString versionText;  // "Quendrix v. 1.0.12"
    QString dateTimeText; // the long date in the user's language, two blanks, long time
    bool warningsShown = false;
    QString warningText;
    QString warning2Text;
    QString addressText;
    bool alphaShown = false;
    QImage photo;         // null when the file could not be read
    QImage envelope;
    bool envelopeShown = true;
    ReportLines lines;
    bool labelsIndented = true;

    static ReportContent build(const ReportInputs& inputs);

    // The envelope stays unless the compressor has attention messages and the superheat or
    // the subcooling is not the catalogue's reference (10 K superheat, 5 K subcooling),
    // both compared in SI.
    static bool envelopeShownFor(const ReportInputs& inputs);
};
