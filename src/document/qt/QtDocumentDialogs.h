#pragma once
// The photo, waypoint and timing dialogs of the windowed program, over `parent`.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "document/DocumentDialogs.h"

namespace tessaro {

class QtDocumentDialogs : public DocumentDialogs {
 public:
  explicit QtDocumentDialogs(QWidget* parent = nullptr) : parent_(parent) {}

  std::optional<std::filesystem::path> AskOpenPath(const std::filesystem::path& suggested,
                                                   std::string_view extension) override;
  std::optional<std::filesystem::path> AskFolder(std::string_view title,
                                                 const std::filesystem::path& start) override;
  void ShowInformation(const std::vector<std::string>& rows) override;
  bool EditTimes(AddTimeForm& form, const std::function<bool(const AddTimeForm&)>& apply) override;
  std::optional<MarkerStep> AskMarkerStep() override;

 private:
  QPointer<QWidget> parent_;
  // The marker step as last accepted, shown again: a step the track cannot take is told
  // after the dialog closes, and the user mends it rather than typing it anew.
  QString markerStep_ = QStringLiteral("0");
  bool markerStepInMinutes_ = false;
};

}  // namespace tessaro
