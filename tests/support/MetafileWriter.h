#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>

// A placeable metafile of `width` x `height` units at `unitsPerInch`: a thin frame around
// the whole picture and one thick black horizontal line across at height `lineY`.
class MetafileWriter
{
public:
    QByteArray write(qint16 width, qint16 height, quint16 unitsPerInch, qint16 lineY)
    {
        QByteArray body;
        record(body, 0x020B, {0, 0});                // SETWINDOWORG y, x
        record(body, 0x020C, {height, width});       // SETWINDOWEXT y, x
        record(body, 0x02FA, {0, 1, 0, 0, 0});       // CREATEPENINDIRECT solid, width 1, black
        record(body, 0x012D, {0});                   // SELECTOBJECT 0
        record(body, 0x041B, {height, width, 0, 0}); // RECTANGLE bottom, right, top, left
        record(body, 0x02FA, {0, 40, 0, 0, 0});      // CREATEPENINDIRECT solid, width 40, black
        record(body, 0x012D, {1});                   // SELECTOBJECT 1
        record(body, 0x0214, {lineY, 0});            // MOVETO y, x
        record(body, 0x0213, {lineY, width});        // LINETO y, x
        record(body, 0x0000, {});                    // EOF

        QByteArray header;
        word(header, 1);                             // memory metafile
        word(header, 9);                             // header words
        word(header, 0x0300);
        dword(header, static_cast<quint32>((18 + body.size()) / 2));
        word(header, 2);                             // objects
        dword(header, maxRecord_);
        word(header, 0);

        QByteArray placeable;
        dword(placeable, 0x9AC6CDD7);
        word(placeable, 0);
        for (qint16 v : {qint16(0), qint16(0), width, height})
            word(placeable, static_cast<quint16>(v));
        word(placeable, unitsPerInch);
        dword(placeable, 0);
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
        word(placeable, checksum);
        return placeable + header + body;
    }

private:
    static void word(QByteArray& out, quint16 v)
    {
        char bytes[2];
        qToLittleEndian(v, bytes);
        out.append(bytes, 2);
    }
    static void dword(QByteArray& out, quint32 v)
    {
        char bytes[4];
        qToLittleEndian(v, bytes);
        out.append(bytes, 4);
    }
    void record(QByteArray& out, quint16 function, std::initializer_list<qint16> parameters)
    {
        const quint32 size = 3 + static_cast<quint32>(parameters.size());
        maxRecord_ = std::max(maxRecord_, size);
        dword(out, size);
        word(out, function);
        for (qint16 p : parameters)
            word(out, static_cast<quint16>(p));
    }
    quint32 maxRecord_ = 0;
};
