#pragma once
// "Explorador de Tracks": the library's tracks with their statistics and thumbnails in a
// sortable, checkable list; selects them by name or by the waypoints they pass, opens them,
// renders their profiles to PNG files, exports the list as text. Scans run on a worker
// thread, so the window never freezes; closing it cancels a scan and keeps the settings.

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/CancelToken.h"
#include "explorer/ExplorerSettings.h"
#include "model/AnalysisSettings.h"
#include "model/CTrack.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace tessaro {

class ExplorerModel;
class OziLink;
class SettingsStore;

// What the explorer asks of the program around it.
struct ExplorerServices {
  // "Abre Tessaro": opens the track as a document.
  std::function<void(const std::filesystem::path& track)> openTrack;
  // "Genera PNGs": draws the profile of a track loaded for that alone into `png`; false when
  // it could not be written.
  std::function<bool(CTrack& track, const std::filesystem::path& png)> renderPng;
  // "Abre Ozi": the link to the moving-map program, and how the program connects it (saying
  // what failed); without them the command stays disabled.
  OziLink* ozi = nullptr;
  std::function<void()> connectOzi;
};

class CTrackExplorer : public QDialog {
  Q_OBJECT

 public:
  CTrackExplorer(SettingsStore& store, ExplorerServices services, QWidget* parent = nullptr);
  ~CTrackExplorer() override;

  // "Actualiza" (false) or "Act. Caché" without the question (true); the list fills when the
  // scan ends.
  void StartScan(bool rebuildCaches);
  // Waits for a running scan and shows its result (tests).
  void WaitForScan();
  ExplorerModel& Model() const { return *model_; }

  void done(int result) override;

 private:
  void BuildControls();
  // The type tick boxes, each with the type it lists.
  std::array<std::pair<QCheckBox*, TrackFileType>, kListingOrder.size()> TypeBoxes() const;
  void ApplySettings();
  ExplorerSettings TakeDialogValues() const;
  void StopScan();
  void ShowProgress(const QString& text);
  void OnScanFinished(std::vector<ExplorerEntry> entries, std::filesystem::path library);
  void AskRebuildCaches();
  void ChooseFolder();
  void LoadWaypoints();
  void Filter();
  void CheckAll(bool checked);
  std::vector<std::filesystem::path> CheckedPaths() const;
  void OpenChecked();
  // Connects the link unless it is, when the user agrees; true when it is connected.
  bool ConnectOzi();
  // "Abre Ozi": the tracks in the program's track slots 1, 2, ..., the map on the first.
  void OpenInOzi(const std::vector<std::filesystem::path>& tracks);
  void GeneratePngs();
  void ExportData();
  void ShowContextMenu(const QPoint& at);
  void SetThumbnails(bool shown);
  void Tell(const QString& text);

  SettingsStore& store_;
  ExplorerServices services_;
  ExplorerSettings settings_;
  AnalysisSettings analysis_;
  CTrack waypoints_;  // the filter's waypoints, as markers of a track without points
  ExplorerModel* model_;
  QTreeView* list_;
  QLineEdit* folder_;
  QCheckBox *subfolders_, *thumbnails_, *cache_, *trk_, *plt_, *gpx_, *kml_, *tcx_, *fit_;
  QCheckBox *byWaypoints_, *byName_;
  QSpinBox* atLeast_;
  QLineEdit* name_;
  QPushButton* openOzi_;
  QLabel* progress_;
  std::unique_ptr<CancelToken> cancel_;
  std::thread scan_;
  bool settingsSaved_ = false;
};

}  // namespace tessaro
