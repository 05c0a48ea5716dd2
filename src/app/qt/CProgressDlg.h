#pragma once
// The route sheet's progress window: a bar of the orthophotos fetched and "Cancela" to stop
// them. Once a second it looks whether the downloads have ended; it then closes, says what
// failed and offers to open the page in the browser. The interface never waits for them.

#include <QDialog>
#include <QTimer>

#include <filesystem>
#include <memory>

class QProgressBar;

namespace tessaro {

class DocumentUi;
class OrthophotoDownloads;

class CProgressDlg : public QDialog {
  Q_OBJECT

 public:
  // Modeless; deletes itself when the downloads have ended.
  CProgressDlg(QWidget* parent, std::shared_ptr<OrthophotoDownloads> downloads,
               std::filesystem::path page, DocumentUi& ui);

 private:
  void Poll();
  void Finish();
  void Cancel();

  std::shared_ptr<OrthophotoDownloads> downloads_;
  std::filesystem::path page_;
  DocumentUi& ui_;
  QProgressBar* bar_;
  QTimer timer_;
  bool cancelledHere_ = false;
};

}  // namespace tessaro
