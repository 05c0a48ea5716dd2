#pragma once
// "Conversión batch": converts every track of a folder (and of its subfolders when asked)
// to the ticked formats and profile images, and says at the end how many were converted
// and which failed. Modal; stays open after a run so that several can follow, and remembers
// nothing between openings. A run goes on a worker thread: "Cancela" or closing the dialog
// stops it after the file being converted.

#include <QDialog>
#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "explorer/BatchConversion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tessaro {

class CBatchDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CBatchDlg(QWidget* parent = nullptr);
  ~CBatchDlg() override;

  // "Actualizar lista", "Borrar seleccionado" and "Convertir" (tests drive them directly).
  void UpdateList();
  void RemoveSelected();
  void Convert();
  // Waits for a run to end and shows its report (tests).
  void WaitForConversion();

  void done(int result) override;

  QLineEdit* Folder() const { return folder_; }
  QListWidget* List() const { return list_; }
  QCheckBox* Source(TrackFileType type) const;
  QCheckBox* Target(TrackFileType type) const;
  QCheckBox* Png() const { return png_; }
  QCheckBox* Subfolders() const { return subfolders_; }
  // The last run's summary and failures.
  QString Report() const;

 private:
  void ChooseFolder();
  std::filesystem::path FolderWithSeparator();
  bool Running() const;
  // Locks the form during a run and turns "Convertir" into "Cancela".
  void SetRunning(bool running);
  void StopConversion();
  void OnConverted(const BatchOutcome& outcome);

  QLineEdit* folder_;
  QCheckBox* subfolders_;
  std::array<QCheckBox*, kListingOrder.size()> sources_{};
  std::array<QCheckBox*, kWritableOrder.size()> targets_{};
  QCheckBox* png_;
  QListWidget* list_;
  QProgressBar* progress_;
  QLabel* report_;
  QPushButton* convert_ = nullptr;
  std::vector<QWidget*> form_;  // what a run locks
  std::unique_ptr<CancelToken> cancel_;
  std::thread conversion_;
};

// The "Conversiones Batch..." command.
void RunBatchDialog(QWidget* parent);

}  // namespace tessaro
