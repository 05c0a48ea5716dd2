/*
 * Runs modal Qt file dialogs and turns the user's choice into a path, giving none for a cancel.
 */
#include "settings/qt/FileChoice.h"

#include <QFileDialog>
#include <QStringList>

namespace tessaro {
namespace {

std::optional<std::filesystem::path> Chosen(QFileDialog& dialog) {
  // A cancel or an empty selection gives none; otherwise the result is the first selected file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

}  // namespace

std::optional<std::filesystem::path> AskSaveFile(QWidget* parent, const QString& extension) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(extension);
  dialog.setNameFilter(QStringLiteral("*.") + extension);
  return Chosen(dialog);
}

std::optional<std::filesystem::path> AskOpenFile(QWidget* parent, const QString& proposed) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Qt separates the patterns of one filter with spaces, so "*.wpt;*.gpx" becomes "*.wpt *.gpx".
  // The copy leaves `proposed` unchanged, and the second filter "*" lets any file be chosen.
  QString patterns = proposed;
  dialog.setNameFilters(
      {patterns.replace(QLatin1Char(';'), QLatin1Char(' ')), QStringLiteral("*")});
  return Chosen(dialog);
}

std::optional<std::filesystem::path> AskFolder(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::Directory);
  // Only folders are listed.
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return Chosen(dialog);
}

}  // namespace tessaro
