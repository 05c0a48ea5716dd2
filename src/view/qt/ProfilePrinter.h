#pragma once
// Printing the profile of a view: one page, laid out as the window is (its W x H logical
// units), 100 logical units to the inch, centred on the printable area; with the standard
// print, print preview and page set-up dialogs, and straight into a PDF file.

#include <QPrinter>

#include <filesystem>

namespace tessaro {

class CTessaroView;

class ProfilePrinter {
 public:
  // The printer keeps its page set-up from one print to the next, for the view's life.
  explicit ProfilePrinter(CTessaroView& view);

  // Prints the page on `printer`; false when the printer could not start or failed.
  bool PrintOn(QPrinter& printer);
  // The print dialog, then the page; false when cancelled or failed.
  bool Print();
  void Preview();
  void PageSetup();
  // The page as a PDF file at `path`, replacing it only once the whole page is written;
  // false, and the file as it was, on failure.
  bool PrintToPdf(const std::filesystem::path& path);

 private:
  CTessaroView& view_;
  QPrinter printer_;
};

}  // namespace tessaro
