#pragma once

#include "pdf/PdfClock.h"
#include "pdf/PdfOutputFile.h"

#include <memory>

namespace pdf {

// A new file "~" + hexadecimal + ".pdf" in the temporary folder (TMPDIR honoured). The
// number is the day, hour, minutes, seconds and one random digit; when that name is taken
// the other digits are tried, then further random digits are appended. The file is created
// exclusively, so an existing file is never emptied; after a bounded number of tries,
// PdfIoError.
std::unique_ptr<PdfOutputFile> CreateGeneratedPdfFile(const LocalDateTime& time, const DigitSource& digits);

} // namespace pdf
