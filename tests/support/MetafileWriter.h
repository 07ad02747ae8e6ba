#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>

// Writes placeable metafiles: `write` the standard test picture, or add its records and any
// others and `finish` them into a file.
class MetafileWriter
{
public:
    // `width` x `height` units at `unitsPerInch`: a thin frame around the whole picture and
    // one thick black horizontal line across at height `lineY`.
    QByteArray write(qint16 width, qint16 height, quint16 unitsPerInch, qint16 lineY)
    {
        return frameAndLine(width, height, lineY).finish(width, height, unitsPerInch);
    }
    MetafileWriter& frameAndLine(qint16 width, qint16 height, qint16 lineY)
    {
        record(0x020B, {0, 0});                // SETWINDOWORG y, x
        record(0x020C, {height, width});       // SETWINDOWEXT y, x
        record(0x02FA, {0, 1, 0, 0, 0});       // CREATEPENINDIRECT solid, width 1, black
        record(0x012D, {0});                   // SELECTOBJECT 0
        record(0x041B, {height, width, 0, 0}); // RECTANGLE bottom, right, top, left
        record(0x02FA, {0, 40, 0, 0, 0});      // CREATEPENINDIRECT solid, width 40, black
        record(0x012D, {1});                   // SELECTOBJECT 1
        record(0x0214, {lineY, 0});            // MOVETO y, x
        return record(0x0213, {lineY, width}); // LINETO y, x
    }

    MetafileWriter& record(quint16 function, std::initializer_list<qint16> parameters)
    {
        QByteArray bytes;
        for (qint16 p : parameters)
            word(bytes, static_cast<quint16>(p));
        return record(function, bytes);
    }
    // Parameters given as bytes (an even number of them), such as a bitmap.
    MetafileWriter& record(quint16 function, const QByteArray& parameters)
    {
        const quint32 size = 3 + static_cast<quint32>(parameters.size() / 2);
        maxRecord_ = std::max(maxRecord_, size);
        dword(body_, size);
        word(body_, function);
        body_.append(parameters);
        return *this;
    }

    // The records so far and the end record, behind the placeable and the metafile header.
    QByteArray finish(qint16 width, qint16 height, quint16 unitsPerInch)
    {
        record(0x0000, std::initializer_list<qint16>{}); // EOF
        QByteArray header;
        word(header, 1);                             // memory metafile
        word(header, 9);                             // header words
        word(header, 0x0300);
        dword(header, static_cast<quint32>((18 + body_.size()) / 2));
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
        return placeable + header + body_;
    }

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

private:
    QByteArray body_;
    quint32 maxRecord_ = 0;
};
