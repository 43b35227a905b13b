#pragma once
// The printer: the desktop's default printer in the program; a PDF file in tests.
#include <QString>
#include <memory>

class QPrinter;

namespace platform {

// A printer ready to print to (the default printer, or the PDF file chosen for tests).
std::unique_ptr<QPrinter> CreatePrinter();
// The printer's device name as the game shows it.
QString PrinterDeviceName(const QPrinter& printer);

// --- test seam: print into this PDF file instead (empty: the real printer) ---
void PrintToPdf(const QString& pdfPath);

}  // namespace platform
