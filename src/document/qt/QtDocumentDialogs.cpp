/*
 * Answers the document's dialog requests with Qt. Each call builds a modal dialog over the stored
 * parent and runs it with exec(); a cancel becomes an empty optional or false. Paths pass between
 * std::filesystem and QString through narrow strings. The marker step dialog is filled again from
 * the last accepted values.
 */
#include "document/qt/QtDocumentDialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "document/qt/CAddTime.h"
#include "document/qt/CInfoDialog.h"
#include "document/qt/CPuntsKm.h"

namespace tessaro {
namespace {

QString ToQt(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::filesystem::path FromQt(const QString& text) { return std::filesystem::path(text.toStdString()); }

}  // namespace

std::optional<std::filesystem::path> QtDocumentDialogs::AskOpenPath(
    const std::filesystem::path& suggested, std::string_view extension) {
  // The file dialog opens in the suggested path's folder, and the path's file name serves as the
  // filter below.
  QFileDialog dialog(parent_, QString(), ToQt(suggested.parent_path()));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QString::fromUtf8(extension.data(), static_cast<int>(extension.size())));
  // The suggested name is a pattern ("*.wpt;*.gpx"): the dialog shows those files.
  dialog.setNameFilter(ToQt(suggested.filename()).replace(QLatin1Char(';'), QLatin1Char(' ')));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQt(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtDocumentDialogs::AskFolder(
    std::string_view title, const std::filesystem::path& start) {
  const QString folder = QFileDialog::getExistingDirectory(
      parent_, QString::fromUtf8(title.data(), static_cast<int>(title.size())), ToQt(start),
      QFileDialog::ShowDirsOnly);
  // getExistingDirectory gives an empty string when the user cancels.
  if (folder.isEmpty()) return std::nullopt;
  return FromQt(folder);
}

void QtDocumentDialogs::ShowInformation(const std::vector<std::string>& rows) {
  CInfoDialog(rows, parent_).exec();
}

bool QtDocumentDialogs::EditTimes(AddTimeForm& form,
                                  const std::function<bool(const AddTimeForm&)>& apply) {
  return CAddTime(form, apply, parent_).exec() == QDialog::Accepted;
}

std::optional<MarkerStep> QtDocumentDialogs::AskMarkerStep() {
  CPuntsKm dialog(parent_);
  dialog.StepEdit()->setText(markerStep_);
  dialog.MinutesButton()->setChecked(markerStepInMinutes_);
  // A cancel leaves the remembered step and unit as they were.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The raw text is kept rather than the parsed number, so a mistyped step comes back exactly as
  // it was typed.
  markerStep_ = dialog.StepEdit()->text();
  markerStepInMinutes_ = dialog.MinutesButton()->isChecked();
  return dialog.Step();
}

}  // namespace tessaro
