#pragma once
// The printer: the desktop's default printer in the program; a PDF file in tests.
#include <QString>
#include <memory>

class QPrinter;

namespace platform {

// A printer ready to print to (the default printer, or the PDF file chosen for tests).
std::unique_ptr<QPrinter> CreatePrinter();
// True when there is somewhere to print to: a default printer (or the PDF file of a test).
bool PrinterAvailable();
// The printer's device name as the game shows it.
QString PrinterDeviceName(const QPrinter& printer);

// --- test seam: print into this PDF file instead (empty: the real printer) ---
void PrintToPdf(const QString& pdfPath);
// on: there is no printer at all (a machine without one), whatever the PDF file.
void SimulateNoPrinter(bool on);

}  // namespace platform
