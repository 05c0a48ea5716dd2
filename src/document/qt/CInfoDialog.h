#pragma once
// The "Información" dialog: a list of text rows, such as the EXIF tags of a photo.

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace tessaro {

class CInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CInfoDialog(const std::vector<std::string>& rows, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_;
};

}  // namespace tessaro
