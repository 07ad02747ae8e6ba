#pragma once

#include <QByteArray>

// A walk over a metafile's records that measures what playing it would cost, before libwmf
// sees a byte of it. The player trusts the counts a file gives (records, saved states,
// bitmap sizes and palettes) and spends time and memory accordingly; a drawing beyond these
// bounds, which no real dimension drawing comes near, is refused cheaply here.
class MetafilePrescan
{
public:
    static constexpr int MaximumRecords = 100000;
    // Each saved state is a copy of the whole device context; real drawings nest a few.
    static constexpr int MaximumSavedStates = 256;
    // The pixels the player allocates for one embedded bitmap.
    static constexpr qint64 MaximumBitmapBytes = 64 * 1024 * 1024;

    enum class Finding {
        Playable,
        Truncated,       // a header or record runs past the end (or says it does), or a record is shorter than its own header
        TooManyRecords,
        SavedStatesTooDeep,
        BadBitmap,       // a bitmap header or palette that its record cannot hold
        BitmapTooLarge,
    };

    static Finding check(const QByteArray& bytes);
};
