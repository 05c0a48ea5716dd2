#pragma once
// The explorer's rows for a QTreeView: the entries' column texts, check marks and
// thumbnails, made only for the rows the view asks for, so thousands of tracks list at once.

#include <QAbstractTableModel>
#include <QPixmap>
#include <filesystem>
#include <vector>

#include "explorer/ExplorerColumns.h"
#include "explorer/ExplorerEntry.h"

namespace tessaro {

class ExplorerModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ExplorerModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Replaces every row.
  void SetEntries(std::vector<ExplorerEntry> entries, std::filesystem::path library);
  std::vector<ExplorerEntry>& Entries() { return entries_; }
  const std::filesystem::path& Library() const { return library_; }
  // The rows changed in place (check marks, a filter).
  void RowsChanged();
  void SetThumbnails(bool shown);
  // The header click; sorts and tells the view.
  void SortByClick(int column);
  const ExplorerSort& Sort() const { return sort_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QPixmap Thumbnail(size_t row) const;

  std::vector<ExplorerEntry> entries_;
  std::filesystem::path library_;
  mutable std::vector<QPixmap> thumbnails_;  // made when first shown
  ExplorerSort sort_;
  bool showThumbnails_ = true;
};

}  // namespace tessaro
