#pragma once
// The track explorer as the program's windows use it: one modeless explorer at a time for
// the "Explorador" command, or the explorer alone as the whole program (-TN).

#include <filesystem>
#include <functional>

class QWidget;

namespace tessaro {

class OziLink;

// "Explorador": creates the explorer parented to `parent` and shows it; when it is already
// there, closes and deletes it. "Abre Tessaro" calls `openTrack`; "Abre Ozi" sends through
// `ozi`, connected by `connectOzi` (which says what failed).
void ToggleExplorer(QWidget* parent, OziLink& ozi, std::function<void()> connectOzi,
                    std::function<void(const std::filesystem::path& track)> openTrack);

// Closes and deletes the explorer when there is one ("Salir", the main window closing).
void CloseExplorer();

// -TN: runs the explorer alone as the program's main window until it closes; "Abre
// Tessaro" starts the program on each track, "Abre Ozi" has a link of its own. Returns the
// exit status.
int RunExplorerAlone(int argc, char** argv);

}  // namespace tessaro
