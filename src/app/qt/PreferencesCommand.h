#pragma once
// The "Preferencias..." command: the preference sheet over the user's settings; on OK the
// settings are stored and every open document reopened so that it shows them.

#include <functional>

#include "settings/qt/SheetServices.h"

class QString;
class QWidget;

namespace tessaro {

class DocumentList;

// Shows the sheet on the store of `documents`. On OK writes the settings (saying so when they
// cannot be written, and then reopening nothing); then, when a document holds changes not
// exported or is still loading, asks `askYesNo` first: on No the documents stay as they are,
// the settings stored; otherwise `reopen` closes and reopens them (the windows own them).
void RunPreferencesCommand(QWidget* parent, DocumentList& documents,
                           const std::function<void()>& reopen, SheetServices services,
                           const std::function<bool(QWidget*, const QString&)>& askYesNo);

// The same with message boxes.
void RunPreferencesCommand(QWidget* parent, DocumentList& documents,
                           const std::function<void()>& reopen);

}  // namespace tessaro
