#pragma once

#include <QString>

#include <vector>

// The lines of a report's data picture, in order: headings and label/value lines. Keyed by
// label without regard to case: a label given again drops its earlier line and goes to the
// end.
struct ReportLine
{
    QString label;
    QString value;
    bool heading = false;
    QString tag; // the result column's key; empty for other lines
};

class ReportLines
{
public:
    void addHeading(const QString& label);
    void add(const QString& label, const QString& value, const QString& tag = QString());

    // The first line whose tag equals the given one without regard to case, else nullptr.
    ReportLine* findByTag(const QString& tag);

    const std::vector<ReportLine>& lines() const { return lines_; }
    int count() const { return static_cast<int>(lines_.size()); }

private:
    void append(ReportLine line);

    std::vector<ReportLine> lines_;
};
