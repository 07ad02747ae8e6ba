/*
 * Keeps the report's lines in order with at most one line per label, compared without regard to
 * case. Adding a label again removes its older line and puts the new one at the end. findByTag
 * lets a caller edit a line in place.
 */
#include "windows/common/report/ReportLines.h"

#include <algorithm>

void ReportLines::addHeading(const QString& label)
{
    append({label, QString(), true, QString()});
}

void ReportLines::add(const QString& label, const QString& value, const QString& tag)
{
    append({label, value, false, tag});
}

ReportLine* ReportLines::findByTag(const QString& tag)
{
    const auto found = std::find_if(lines_.begin(), lines_.end(), [&](const ReportLine& line) {
        return line.tag.compare(tag, Qt::CaseInsensitive) == 0;
    });
    // The pointer stays valid only until the next add or addHeading, since erasing and push_back
    // can move the vector's elements.
    return found == lines_.end() ? nullptr : &*found;
}

void ReportLines::append(ReportLine line)
{
    // Headings and value lines compete for the same labels.
    std::erase_if(lines_, [&](const ReportLine& existing) {
        return existing.label.compare(line.label, Qt::CaseInsensitive) == 0;
    });
    lines_.push_back(std::move(line));
}
