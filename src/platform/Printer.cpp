#include "platform/Printer.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
QString gPdfPath;
}  // namespace

std::unique_ptr<QPrinter> CreatePrinter()
{
    if (!gPdfPath.isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(gPdfPath);
        return printer;
    }
    // With no printer installed the printer is still made; painting on it then fails quietly.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::make_unique<QPrinter>(QPrinter::HighResolution);
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QString PrinterDeviceName(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) return QFileInfo(printer.outputFileName()).fileName();
    return printer.printerName();
}

void PrintToPdf(const QString& pdfPath)
{
    gPdfPath = pdfPath;
}

}  // namespace platform
