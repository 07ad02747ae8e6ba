#pragma once

#include "windows/common/report/ReportPrinter.h"

#include <QPrinter>

#include <memory>

// The default printer of a test: a printer writing a PDF file, or none at all. Installed
// for the lifetime of the object.
class PdfPrinterSource final : public PrinterSource
{
public:
    // An empty path: there is no default printer.
    explicit PdfPrinterSource(QString path) : path_(std::move(path)), previous_(installPrinterSource(this)) {}
    ~PdfPrinterSource() override { installPrinterSource(previous_); }

    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        ++asked;
        if (path_.isEmpty())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path_);
        return printer;
    }

    int asked = 0;

private:
    QString path_;
    PrinterSource* previous_;
};
