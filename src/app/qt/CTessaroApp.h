#pragma once
// The desktop program: the application object with the user's language, the main window,
// and the files named on the command line opened into it.

#include <QApplication>

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>


namespace tessaro {

class CTessaroApp {
 public:
  // Why no window of the program can open here, said on `err`: the exit status,
  // or none when it can. Asks for a display (or a platform chosen in QT_QPA_PLATFORM).
  static std::optional<int> Refusal(std::ostream& err);

  // Creates the application object and installs the language pack the settings name.
  CTessaroApp(int& argc, char** argv);

  // Shows the main window with `files` opening in it (none: no document) and runs until the
  // window closes; returns the exit status.
  int Run(const std::vector<std::filesystem::path>& files);

 private:
  QApplication application_;
};

}  // namespace tessaro
