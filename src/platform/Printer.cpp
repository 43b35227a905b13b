/*
 * Chooses where printed pages go: a PDF file once PrintToPdf has set a path, else the system's
 * default printer. PrinterAvailable answers from the same state, with SimulateNoPrinter forcing it
 * false; that switch leaves CreatePrinter alone.
 */
#include "platform/Printer.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
QString gPdfPath;
bool gNoPrinter = false;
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

bool PrinterAvailable()
{
    if (gNoPrinter) return false;
    if (!gPdfPath.isEmpty()) return true;
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString PrinterDeviceName(const QPrinter& printer)
{
    // A PDF printer is named by its file name without the folder, a real one by its printer name.
    if (printer.outputFormat() == QPrinter::PdfFormat) return QFileInfo(printer.outputFileName()).fileName();
    return printer.printerName();
}

void PrintToPdf(const QString& pdfPath)
{
    // An empty path turns PDF output off again.
    gPdfPath = pdfPath;
}

}  // namespace platform

namespace platform {
void SimulateNoPrinter(bool on)
{
    gNoPrinter = on;
}
}  // namespace platform
