#pragma once
// The open dialog's file types, from the string table's filter text: pairs of a shown text
// and its patterns separated by "|", ended by "||".

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

// One entry per pair, as "<shown text without its own pattern list> (<patterns>)" with the
// patterns separated by spaces, e.g. "Tracks (*.plt *.trk)" for
// "Tracks (*.plt;*.trk)|*.plt; *.trk|". A shown text without a pattern is left out.
std::vector<std::string> OpenDialogFilters(std::string_view filterText);

}  // namespace tessaro
