#include "windows/common/results/MetafilePrescan.h"

#include <QtEndian>

#include <cstdlib>

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr qint64 PlaceableHeaderBytes = 22;
constexpr qint64 HeaderBytes = 18;
constexpr qint64 MaximumRecordField = 12; // in the header, in words
constexpr qint64 RecordHeaderBytes = 6; // size in words (32 bits), function (16 bits)

enum Function : quint16 {
    Eof = 0x0000,
    SaveDC = 0x001E,
    RestoreDC = 0x0127,
    DibCreatePatternBrush = 0x0142,
    DibBitBlt = 0x0940,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
};

using Finding = MetafilePrescan::Finding;

quint16 word(const char* at) { return qFromLittleEndian<quint16>(at); }
quint32 dword(const char* at) { return qFromLittleEndian<quint32>(at); }

// Where a record's device-independent bitmap starts, in words after the function; 0 for a
// record without one. A DIBBITBLT of nine parameter words is a raster operation alone.
qint64 bitmapOffsetWords(quint16 function, qint64 parameterWords)
{
    switch (function) {
    case DibCreatePatternBrush: return 2;
    case DibBitBlt: return parameterWords == 9 ? 0 : 8;
    case DibStretchBlt: return 10;
    case SetDibToDev: return 9;
    case StretchDib: return 11;
    default: return 0;
    }
}

// The bitmap as the player reads it: the header's size decides its layout; the palette has as
// many entries as the header claims and is read from the record; the pixel rows are allocated
// from the width and height (the record's own for SETDIBTODEV when not 0, each taken as 16
// bits) before anything is decoded into them.
Finding checkBitmap(const char* dib, qint64 available, quint16 recordWidth, quint16 recordHeight)
{
    if (available < 4)
        return Finding::BadBitmap;
    const quint32 headerSize = dword(dib);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 colours = 0;
    qint64 entryBytes = 4;
    if (headerSize == 12) {
        if (available < 12)
            return Finding::BadBitmap;
        width = word(dib + 4);
        height = word(dib + 6);
        bitsPerPixel = word(dib + 10);
        entryBytes = 3;
    } else {
        // Shorter headers would make the player skip 2^32 bytes of "extra header".
        if (headerSize < 40 || headerSize > available)
            return Finding::BadBitmap;
        width = qint32(dword(dib + 4));
        height = std::abs(qint64(qint32(dword(dib + 8))));
        bitsPerPixel = word(dib + 14);
        compression = dword(dib + 16);
        colours = dword(dib + 32);
    }
    // Some versions of the player cap the count at 2^bits, others take it as it stands.
    if (headerSize + colours * entryBytes > available)
        return Finding::BadBitmap;

    const qint64 columns = recordWidth != 0 ? recordWidth : quint16(width);
    const qint64 rows = recordHeight != 0 ? recordHeight : quint16(height);
    const qint64 bits = qint64(bitsPerPixel) * (compression == 2 ? 2 : 1); // 4-bit runs are unpacked to bytes
    const qint64 bytesPerRow = 4 * ((columns * bits + 31) / 32);
    return bytesPerRow * rows > MetafilePrescan::MaximumBitmapBytes ? Finding::BitmapTooLarge : Finding::Playable;
}

} // namespace

MetafilePrescan::Finding MetafilePrescan::check(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const qint64 size = bytes.size();
    qint64 position = size >= 4 && dword(data) == PlaceableKey ? PlaceableHeaderBytes : 0;
    if (position + HeaderBytes > size)
        return Finding::Truncated;
    // The player sets aside room for the largest record the header names, up to 4 GiB.
    if (qint64(dword(data + position + MaximumRecordField)) * 2 > size)
        return Finding::Truncated;
    position += HeaderBytes;

    int records = 0;
    int savedStates = 0;
    while (position < size) {
        if (++records > MaximumRecords)
            return Finding::TooManyRecords;
        if (size - position < RecordHeaderBytes)
            return Finding::Truncated;
        const char* record = data + position;
        const qint64 recordBytes = qint64(dword(record)) * 2;
        const quint16 function = word(record + 4);
        if (recordBytes < RecordHeaderBytes || recordBytes > size - position)
            return Finding::Truncated;
        if (function == Eof && recordBytes == RecordHeaderBytes)
            break; // the player goes on past a longer record of function 0
        const char* parameters = record + RecordHeaderBytes;
        const qint64 parameterWords = (recordBytes - RecordHeaderBytes) / 2;

        if (function == SaveDC && ++savedStates > MaximumSavedStates)
            return Finding::SavedStatesTooDeep;
        // Counted as one level whatever it asks to restore: the depth is never underestimated.
        if (function == RestoreDC && savedStates > 0)
            --savedStates;

        if (const qint64 offset = bitmapOffsetWords(function, parameterWords); offset > 0) {
            if (offset > parameterWords)
                return Finding::BadBitmap;
            const bool sizedByRecord = function == SetDibToDev;
            const Finding bitmap = checkBitmap(parameters + offset * 2, (parameterWords - offset) * 2,
                                               sizedByRecord ? word(parameters + 4) : 0,
                                               sizedByRecord ? word(parameters + 2) : 0);
            if (bitmap != Finding::Playable)
                return bitmap;
        }
        position += recordBytes;
    }
    return Finding::Playable;
}
