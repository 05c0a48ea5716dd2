#pragma once
// The about box and the donations command.

#include <QDialog>

namespace tessaro {

// The program's web page and its donations address on it: ours, to change here when the
// site moves.
inline constexpr char kWebPageUrl[] = "https://www.tessaro.org";
inline constexpr char kDonationsPath[] = "/donations";

// "Acerca de Tessaro": icon, program name, version and a link to the web page.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

// Shows the about box modally.
void ShowAboutBox(QWidget* parent);

// Opens the donations address in the user's browser (or the handler installed with
// QDesktopServices::setUrlHandler); false when nothing took it.
bool OpenDonationsPage();

}  // namespace tessaro
