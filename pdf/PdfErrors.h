#pragma once

#include <stdexcept>
#include <string>

// Every failure of the PDF writer reaches the caller as one of these; the text names the
// call and the cause.
class PdfError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The output file could not be created, written or closed.
class PdfIoError : public PdfError
{
public:
    using PdfError::PdfError;
};

// A call came in an order the document cannot take (a page left open, no document, ...).
class PdfStateError : public PdfError
{
public:
    using PdfError::PdfError;
};

// An argument the writer cannot turn into a sound file (a bad name, a zero step, ...).
class PdfArgumentError : public PdfError
{
public:
    using PdfError::PdfError;
};

// A number that is not finite or does not fit the file format.
class PdfOverflowError : public PdfError
{
public:
    using PdfError::PdfError;
};

// A bitmap file whose content the writer refuses to read as a picture.
class PdfFormatError : public PdfError
{
public:
    using PdfError::PdfError;
};
