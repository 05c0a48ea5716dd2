/*
 * Runs the preference sheet and applies its result. RunPreferencesCommand loads the stored
 * preferences into a CParametres sheet and saves its values on OK. It then calls the caller's
 * reopen, first asking for confirmation when reopening would lose work. The message boxes, font
 * chooser and yes/no question are passed in, so the same flow can run without modal boxes; the
 * short overload supplies the desktop ones.
 */
#include "app/qt/PreferencesCommand.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QMessageBox>
#include <QString>

#include "app/qt/UserNotice.h"
#include "document/DocumentReopen.h"
#include "settings/PreferenceValues.h"
#include "settings/StringTable.h"
#include "settings/qt/CParametres.h"
#include "view/qt/QtFont.h"

namespace tessaro {
namespace {

QString ProgramName() { return QString::fromStdString(LoadString(kProgramNameId)); }

// Returns nothing when the user cancels the font dialog. Otherwise the chosen QFont is converted
// back, with the current LogFontW passed along to ToLogFont.
std::optional<LogFontW> ChooseFont(QWidget* parent, const LogFontW& current) {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, ToQFont(current), parent);
  if (!chosen) return std::nullopt;
  return ToLogFont(font, current);
}

bool AskYesNoBox(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, ProgramName(), question,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The sheet's message boxes and font chooser, as the windowed program shows them.
SheetServices DesktopSheetServices() {
  // A warning box, an information box and the font chooser, in the order SheetServices declares
  // its members.
  return {[](QWidget* parent, const QString& text) {
            ShowNoticeBox(parent, NoticeKind::Warning, text);
          },
          [](QWidget* parent, const QString& text) {
            ShowNoticeBox(parent, NoticeKind::Information, text);
          },
          ChooseFont};
}

}  // namespace

void RunPreferencesCommand(QWidget* parent, DocumentList& documents,
                           const std::function<void()>& reopen, SheetServices services,
                           const std::function<bool(QWidget*, const QString&)>& askYesNo) {
  // The warning callback is copied before `services` is moved into the sheet, so the failure
  // message below can still be shown.
  const auto warn = services.warn;
  CParametres sheet(LoadPreferences(documents.Store()), std::move(services), parent);
  // Cancelling or closing the sheet leaves both the settings and the documents untouched.
  if (sheet.exec() != QDialog::Accepted) return;
  // A write failure names the settings file and stops, so documents are never reopened with
  // settings that were not stored.
  if (!SavePreferences(documents.Store(), sheet.Values())) {
    warn(parent, QCoreApplication::translate("PreferencesCommand", "No puedo escribir el fichero") +
                     QStringLiteral("\n") +
                     QString::fromStdString(documents.Store().File().string()));
    return;
  }
  // The question is asked only when reopening would lose something; otherwise the documents reopen
  // without one. Answering No keeps the new settings stored but leaves the documents open as they
  // are.
  if (ReopenLosesWork(documents) &&
      !askYesNo(parent,
                QCoreApplication::translate(
                    "PreferencesCommand",
                    "Hay tracks con cambios sin exportar o que aún se están cargando: se perderán "
                    "al abrirlos de nuevo con las nuevas preferencias.\n¿Desea abrirlos de nuevo?"))) {
    return;
  }
  reopen();
}

void RunPreferencesCommand(QWidget* parent, DocumentList& documents,
                           const std::function<void()>& reopen) {
  RunPreferencesCommand(parent, documents, reopen, DesktopSheetServices(), AskYesNoBox);
}

}  // namespace tessaro
