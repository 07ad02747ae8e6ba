#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes a placeable Windows metafile: the 22-byte placeable header (key, bounding box, units
// per inch, checksum of its first ten words), the metafile header and the records below, all
// little-endian 16-bit words. Objects take the lowest free slot of the object table, as a
// player assigns them; the header's object count is the largest table the drawing needs.
class WmfWriter {
public:
    struct Point {
        int x = 0, y = 0;
    };
    // Record functions, as the format numbers them.
    enum Function : std::uint16_t {
        Eof = 0x0000,
        SetBkMode = 0x0102,
        SetMapMode = 0x0103,
        SelectObject = 0x012D,
        SetTextAlign = 0x012E,
        DeleteObject = 0x01F0,
        SetTextColor = 0x0209,
        SetWindowOrg = 0x020B,
        SetWindowExt = 0x020C,
        CreatePenIndirect = 0x02FA,
        CreateFontIndirect = 0x02FB,
        CreateBrushIndirect = 0x02FC,
        LineTo = 0x0213,
        MoveTo = 0x0214,
        Polygon = 0x0324,
        Polyline = 0x0325,
        Ellipse = 0x0418,
        Rectangle = 0x041B,
        TextOut = 0x0521,
    };
    static constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
    static constexpr int anisotropic = 8;  // map mode
    static constexpr int transparent = 1;  // background mode
    static constexpr int solidPen = 0, dashPen = 1;
    static constexpr int solidBrush = 0, hollowBrush = 1;
    static constexpr std::uint16_t alignCentre = 6, alignBaseline = 24; // text alignment flags

    // The picture's bounding box in logical units and how many of them make an inch.
    WmfWriter(int left, int top, int right, int bottom, int unitsPerInch);

    void setMapMode(int mode);
    void setWindowOrg(int x, int y);
    void setWindowExt(int width, int height);
    void setBkMode(int mode);
    // Each yields the object's slot in the table.
    int createPen(int style, int width, std::uint32_t colorRef);
    int createBrush(int style, std::uint32_t colorRef);
    int createFont(int height, int weight, const std::string& face);
    void selectObject(int slot);
    void deleteObject(int slot);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void polyline(const std::vector<Point>& points);
    void polygon(const std::vector<Point>& points);
    void rectangle(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    void setTextColor(std::uint32_t colorRef);
    void setTextAlign(std::uint16_t align);
    // Single-byte (Windows-1252) text; ASCII is written as it is.
    void textOut(int x, int y, const std::string& text);

    // The whole file, end-of-file record included; the writer is spent afterwards.
    std::vector<std::uint8_t> finish();

private:
    void record(Function function, const std::vector<std::uint16_t>& parameters);
    void points(Function function, const std::vector<Point>& points);
    int takeSlot();

    int m_left, m_top, m_right, m_bottom, m_unitsPerInch;
    std::vector<std::uint16_t> m_records;
    std::uint32_t m_largestRecord = 0;
    std::vector<bool> m_slots; // true: in use
};
