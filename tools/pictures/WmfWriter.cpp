/*
 * Builds a placeable Windows metafile in memory as 16-bit words. Each drawing call goes through
 * record(), which appends a size, the function and the parameter words to m_records and keeps
 * track of the largest record. The create calls also claim an object-table slot through
 * takeSlot(), and deleteObject frees that slot again. finish() appends the end record, puts the
 * placeable header and the metafile header in front, both computed from this state, and turns
 * every word into little-endian bytes.
 */
#include "tools/pictures/WmfWriter.h"

#include <algorithm>

namespace {

// 32 bytes is the fixed face-name field of a font record; createFont keeps at most 31 face bytes,
// so a zero byte always ends the name.
constexpr size_t faceNameBytes = 32;

std::uint16_t word(int value)
{
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

// Low word first, matching the little-endian byte order that finish() writes.
void appendDword(std::vector<std::uint16_t>& words, std::uint32_t value)
{
    words.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
    words.push_back(static_cast<std::uint16_t>(value >> 16));
}

// Bytes packed two to a word, low byte first, padded with a zero to a whole word.
void appendBytes(std::vector<std::uint16_t>& words, const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(bytes[i]);
        const auto high = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : std::uint8_t(0);
        words.push_back(static_cast<std::uint16_t>(low | high << 8));
    }
}

} // namespace

WmfWriter::WmfWriter(int left, int top, int right, int bottom, int unitsPerInch)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_unitsPerInch(unitsPerInch)
{
}

// The size counts words: two for the size itself, one for the function, then the parameters, so a
// SetMapMode record is 4 words; the largest size goes into the metafile header.
void WmfWriter::record(Function function, const std::vector<std::uint16_t>& parameters)
{
    const auto size = static_cast<std::uint32_t>(3 + parameters.size());
    appendDword(m_records, size);
    m_records.push_back(function);
    m_records.insert(m_records.end(), parameters.begin(), parameters.end());
    m_largestRecord = std::max(m_largestRecord, size);
}

void WmfWriter::setMapMode(int mode)
{
    record(SetMapMode, {word(mode)});
}

void WmfWriter::setWindowOrg(int x, int y)
{
    // Parameters are stored last argument first, so y comes before x here and in every coordinate
    // record below.
    record(SetWindowOrg, {word(y), word(x)});
}

void WmfWriter::setWindowExt(int width, int height)
{
    record(SetWindowExt, {word(height), word(width)});
}

void WmfWriter::setBkMode(int mode)
{
    record(SetBkMode, {word(mode)});
}

// A freed slot is reused lowest first and the table never shrinks, so its final length is the most
// objects alive at once, which finish() writes as the object count.
int WmfWriter::takeSlot()
{
    const auto free = std::find(m_slots.begin(), m_slots.end(), false);
    if (free != m_slots.end()) {
        *free = true;
        return int(free - m_slots.begin());
    }
    m_slots.push_back(true);
    return int(m_slots.size()) - 1;
}

int WmfWriter::createPen(int style, int width, std::uint32_t colorRef)
{
    // Style, then the width as the x of a point whose y is zero, then the colour.
    std::vector<std::uint16_t> p{word(style), word(width), 0};
    appendDword(p, colorRef);
    record(CreatePenIndirect, p);
    return takeSlot();
}

int WmfWriter::createBrush(int style, std::uint32_t colorRef)
{
    std::vector<std::uint16_t> p{word(style)};
    appendDword(p, colorRef);
    p.push_back(0); // hatch
    record(CreateBrushIndirect, p);
    return takeSlot();
}

int WmfWriter::createFont(int height, int weight, const std::string& face)
{
    // Height, width, escapement, orientation, weight; italic, underline, strike-out, character
    // set (ANSI 0); output precision, clip precision, quality, pitch and family (variable, swiss).
    std::vector<std::uint16_t> p{word(height), 0, 0, 0, word(weight), 0, 0, 0, 0x22 << 8};
    std::string name = face.substr(0, faceNameBytes - 1);
    // Padding to 32 bytes makes the name field exactly 16 words long, whatever the face length.
    name.resize(faceNameBytes, '\0');
    appendBytes(p, name);
    record(CreateFontIndirect, p);
    return takeSlot();
}

void WmfWriter::selectObject(int slot)
{
    record(SelectObject, {word(slot)});
}

void WmfWriter::deleteObject(int slot)
{
    record(DeleteObject, {word(slot)});
    // The record is written for any slot, but only a slot inside the table is marked free for
    // reuse.
    if (slot >= 0 && slot < int(m_slots.size()))
        m_slots[size_t(slot)] = false;
}

void WmfWriter::moveTo(int x, int y)
{
    record(MoveTo, {word(y), word(x)});
}

void WmfWriter::lineTo(int x, int y)
{
    record(LineTo, {word(y), word(x)});
}

void WmfWriter::points(Function function, const std::vector<Point>& points)
{
    // The point count first, then the x,y pairs in the caller's order.
    std::vector<std::uint16_t> p{word(int(points.size()))};
    for (const Point& point : points) {
        p.push_back(word(point.x));
        p.push_back(word(point.y));
    }
    record(function, p);
}

void WmfWriter::polyline(const std::vector<Point>& points)
{
    this->points(Polyline, points);
}

void WmfWriter::polygon(const std::vector<Point>& points)
{
    this->points(Polygon, points);
}

void WmfWriter::rectangle(int left, int top, int right, int bottom)
{
    record(Rectangle, {word(bottom), word(right), word(top), word(left)});
}

void WmfWriter::ellipse(int left, int top, int right, int bottom)
{
    record(Ellipse, {word(bottom), word(right), word(top), word(left)});
}

void WmfWriter::setTextColor(std::uint32_t colorRef)
{
    std::vector<std::uint16_t> p;
    appendDword(p, colorRef);
    record(SetTextColor, p);
}

void WmfWriter::setTextAlign(std::uint16_t align)
{
    record(SetTextAlign, {align});
}

void WmfWriter::textOut(int x, int y, const std::string& text)
{
    // Byte count, then the text padded to whole words, then y and x; for example, three bytes take
    // two words, and the second holds the last byte and a zero.
    std::vector<std::uint16_t> p{word(int(text.size()))};
    appendBytes(p, text);
    p.push_back(word(y));
    p.push_back(word(x));
    record(TextOut, p);
}

std::vector<std::uint8_t> WmfWriter::finish()
{
    // The end record is added before the headers are built, so it counts in the file size and in
    // the record maximum.
    record(Eof, {});
    std::vector<std::uint16_t> words;
    appendDword(words, placeableKey);
    words.push_back(0); // handle
    for (int v : {m_left, m_top, m_right, m_bottom})
        words.push_back(word(v));
    words.push_back(word(m_unitsPerInch));
    appendDword(words, 0); // reserved
    // XOR of the ten words written so far: the key (2), the handle, the four box edges, the units
    // per inch and the reserved dword (2).
    std::uint16_t checksum = 0;
    for (std::uint16_t w : words)
        checksum ^= w;
    words.push_back(checksum);

    constexpr std::uint16_t headerWords = 9;
    words.push_back(1); // in memory
    words.push_back(headerWords);
    words.push_back(0x0300);
    // File size in words: the 9 header words plus all records, without the placeable header.
    appendDword(words, static_cast<std::uint32_t>(headerWords + m_records.size()));
    words.push_back(word(int(m_slots.size())));
    appendDword(words, m_largestRecord);
    words.push_back(0); // no members
    words.insert(words.end(), m_records.begin(), m_records.end());
    m_records.clear();

    std::vector<std::uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    // Each word is written low byte first.
    for (std::uint16_t w : words) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
}
