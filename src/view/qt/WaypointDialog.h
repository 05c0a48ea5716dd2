#pragma once
// The "Insertar Waypoint" dialog: the texts of a waypoint about to be inserted, for the
// user to edit before accepting it.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace tessaro {

class WaypointDialog : public QDialog {
  Q_OBJECT

 public:
  // "Nombre del Waypoint" shows the comment (the label on the profile), "Comentario" the
  // name.
  WaypointDialog(const QString& comment, const QString& name, QWidget* parent = nullptr);

  QString Comment() const;
  QString Name() const;

 private:
  QLineEdit* comment_;
  QLineEdit* name_;
};

}  // namespace tessaro
