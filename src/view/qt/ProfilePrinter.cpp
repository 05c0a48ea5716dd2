/*
 * Prints the view's profile through a QtCanvas set up with a print mapping. The dialogs, the
 * preview and the PDF export all go through PrintOn, and all but the PDF use the kept printer_.
 */
#include "view/qt/ProfilePrinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <system_error>

#include "view/PrintMapping.h"
#include "view/qt/ProfileWidget.h"
#include "view/qt/QtCanvas.h"

namespace tessaro {
namespace {

// The PDF is written beside its target under this suffix, then renamed over it.
constexpr char kPartialSuffix[] = ".part";

}  // namespace

ProfilePrinter::ProfilePrinter(CTessaroView& view)
    : view_(view), printer_(QPrinter::HighResolution) {}

bool ProfilePrinter::PrintOn(QPrinter& printer) {
  // The mapping fits the view's size, at the default zoom, onto the page using the printer's
  // resolution and page size.
  const PrintMapping mapping = ComputePrintMapping({view_.width(), view_.height()}, ZoomFactor{},
                                                   {printer.logicalDpiX(), printer.logicalDpiY()},
                                                   {printer.width(), printer.height()});
  {
    QtCanvas canvas(printer, mapping);
    if (!canvas.IsActive()) return false;
    view_.DrawProfileOn(canvas);
  }
  return printer.printerState() != QPrinter::Error;
}

bool ProfilePrinter::Print() {
  QPrintDialog dialog(&printer_, &view_);
  return dialog.exec() == QDialog::Accepted && PrintOn(printer_);
}

void ProfilePrinter::Preview() {
  QPrintPreviewDialog dialog(&printer_, &view_);
  // The preview calls PrintOn each time it needs its pages drawn; the result is not used.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [this](QPrinter* printer) { PrintOn(*printer); });
  dialog.exec();
}

void ProfilePrinter::PageSetup() {
  QPageSetupDialog dialog(&printer_, &view_);
  dialog.exec();
}

bool ProfilePrinter::PrintToPdf(const std::filesystem::path& path) {
  std::filesystem::path partial = path;
  partial += kPartialSuffix;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  // The PDF takes the page set-up chosen on printer_.
  pdf.setPageLayout(printer_.pageLayout());
  pdf.setOutputFileName(QString::fromStdString(partial.string()));
  std::error_code error;
  if (PrintOn(pdf)) {
    std::filesystem::rename(partial, path, error);
    if (!error) return true;
  }
  // Reached when printing or the rename failed; the partial file is removed and any error from
  // that is ignored.
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace tessaro
