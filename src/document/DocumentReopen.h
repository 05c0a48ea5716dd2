#pragma once
// Reopening every document, so that each reads the settings again: documents copy the
// settings when they are made, and accepting the preferences changes them.

#include <filesystem>
#include <vector>

#include "document/DocumentList.h"

namespace tessaro {

// True when reopening would lose work: a document holds changes not exported or is loading.
bool ReopenLosesWork(const DocumentList& documents);

// The files of the open documents, in list order; documents without one have none.
std::vector<std::filesystem::path> PathsToReopen(const DocumentList& documents);

// Closes every document and opens again, quietly and in list order, those that came from a
// file; documents without one stay closed. The paths opened again (a file that no longer
// opens is left out).
std::vector<std::filesystem::path> ReopenAll(DocumentList& documents);

}  // namespace tessaro
