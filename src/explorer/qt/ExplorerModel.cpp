/*
 * Serves the explorer's entries to a Qt view as a flat table, one row per entry, with a check box
 * and a thumbnail only in the track column. Replacing the entries or re-sorting them resets the
 * whole model and empties the thumbnail cache, because rows move. Thumbnails are decoded only when
 * a row is first shown and are then kept. Check marks set through the view are written straight
 * into the entries.
 */
#include "explorer/qt/ExplorerModel.h"

#include <QImage>

#include "explorer/ThumbnailDib.h"

namespace tessaro {

void ExplorerModel::SetEntries(std::vector<ExplorerEntry> entries, std::filesystem::path library) {
  beginResetModel();
  entries_ = std::move(entries);
  library_ = std::move(library);
  sort_.Apply(entries_, library_);
  // One empty pixmap per row keeps the cache in step with the newly sorted entries.
  thumbnails_.assign(entries_.size(), QPixmap());
  endResetModel();
}

void ExplorerModel::RowsChanged() {
  if (entries_.empty()) return;
  // Marks every cell as changed without a reset, so the view keeps its state. Nothing is sent for
  // an empty list, since index(-1, ...) would be invalid.
  emit dataChanged(index(0, 0), index(rowCount() - 1, kExplorerColumnCount - 1));
}

void ExplorerModel::SetThumbnails(bool shown) {
  beginResetModel();
  showThumbnails_ = shown;
  endResetModel();
}

void ExplorerModel::SortByClick(int column) {
  // Click must update the sort state before Apply uses it.
  sort_.Click(column);
  beginResetModel();
  sort_.Apply(entries_, library_);
  thumbnails_.assign(entries_.size(), QPixmap());
  endResetModel();
}

int ExplorerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int ExplorerModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kExplorerColumnCount;
}

QPixmap ExplorerModel::Thumbnail(size_t row) const {
  // A null pixmap means not yet decoded. A thumbnail that fails to decode is never cached, so it
  // is tried again on each request.
  if (thumbnails_[row].isNull()) {
    const RgbImage image = DecodeThumbnail(entries_[row].thumbnail);
    if (!image.IsValid()) return {};
    const QImage picture(image.rgb.data(), image.width, image.height,
                         image.width * RgbImage::kChannels, QImage::Format_RGB888);
    // copy() is needed because the QImage only wraps image.rgb, which is destroyed when this block
    // ends.
    thumbnails_[row] = QPixmap::fromImage(picture.copy());
  }
  return thumbnails_[row];
}

QVariant ExplorerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<size_t>(index.row());
  const ExplorerEntry& e = entries_[row];
  switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, so values cut off by a narrow column can still be read.
    case Qt::ToolTipRole: return QString::fromStdString(ColumnText(e, index.column(), library_));
    case Qt::CheckStateRole:
      if (index.column() == kColumnTrack) return e.checked ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::DecorationRole:
      if (index.column() == kColumnTrack && showThumbnails_) return Thumbnail(row);
      return {};
    default: return {};
  }
}

bool ExplorerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole || index.column() != kColumnTrack)
    return false;
  entries_[static_cast<size_t>(index.row())].checked = value.value<Qt::CheckState>() == Qt::Checked;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags ExplorerModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.column() == kColumnTrack) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ExplorerModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return QString::fromStdString(ColumnHeader(section));
}

}  // namespace tessaro
