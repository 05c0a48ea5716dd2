#pragma once
// The dialogs of the photo, waypoint and timing commands, apart from DocumentUi so that
// the document stays free of any toolkit and every command runs headless with a fake.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/StepMarkers.h"

namespace tessaro {

class AddTimeForm;

struct MarkerStep {
  double step = 0;  // kilometres or minutes, as entered
  MarkerStepUnit unit = MarkerStepUnit::kKilometres;
};

class DocumentDialogs {
 public:
  virtual ~DocumentDialogs() = default;

  // An open dialog that starts at `suggested` (folder and a name pattern such as
  // "*.wpt;*.gpx") and adds `extension` to a name typed without one; none on cancel.
  virtual std::optional<std::filesystem::path> AskOpenPath(const std::filesystem::path& suggested,
                                                           std::string_view extension) = 0;
  // A chooser of folders only, titled `title`, starting at `start`; none on cancel.
  virtual std::optional<std::filesystem::path> AskFolder(std::string_view title,
                                                         const std::filesystem::path& start) = 0;
  // The "Información" dialog: one row of its list per entry of `rows`.
  virtual void ShowInformation(const std::vector<std::string>& rows) = 0;
  // "Añadir tiempo al track" on `form`; its "Añadir" button calls `apply`, which says
  // whether the dialog closes. True when it closed that way, false on "Salir".
  virtual bool EditTimes(AddTimeForm& form, const std::function<bool(const AddTimeForm&)>& apply) = 0;
  // "Insercción de wpts": the step and its unit (starting at 0 kilometres); none on cancel.
  virtual std::optional<MarkerStep> AskMarkerStep() = 0;
};

}  // namespace tessaro
