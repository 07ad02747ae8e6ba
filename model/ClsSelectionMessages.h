/*
 * Holds three message lists: error, attention and information. Each list is created the first time
 * any accessor reads it, so const and non-const reads return the same list.
 */
#pragma once

#include "model/CreatedOnFirstRead.h"
#include "model/clsMessages.h"

// The messages of one compressor's calculation in their three categories.
class ClsSelectionMessages
{
public:
    clsMessages& Error() { return error_.get(); }
    const clsMessages& Error() const { return error_.get(); }
    clsMessages& Attention() { return attention_.get(); }
    const clsMessages& Attention() const { return attention_.get(); }
    clsMessages& Information() { return information_.get(); }
    const clsMessages& Information() const { return information_.get(); }

private:
    CreatedOnFirstRead<clsMessages> error_;
    CreatedOnFirstRead<clsMessages> attention_;
    CreatedOnFirstRead<clsMessages> information_;
};
