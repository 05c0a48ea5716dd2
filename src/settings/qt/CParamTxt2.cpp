/*
 * Builds the "Textos" page in three parts: the list of template lines with a one-line editor, a
 * tag chooser and file buttons; the sex, age and weight for the calorie estimate; and the waypoint
 * label field. The editor buttons change only the widgets, and nothing reaches the working copy
 * until Take, which the sheet calls when the page is left or the sheet is accepted. Show fills
 * every widget from the values and Take writes them back. Selecting a line copies its text into
 * the editor, where Modificar Linea writes it back.
 */
#include "settings/qt/CParamTxt2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/TemplateLinesFile.h"
#include "settings/qt/FileChoice.h"
#include "settings/qt/NumberEdit.h"
#include "settings/qt/TableText.h"

namespace tessaro {
namespace {

using P = PreferenceValues;

// String table entries holding the tag descriptions and the text each tag inserts, each a
// comma-separated list matched by position.
constexpr int kTagDescriptionsId = 130;
constexpr int kTagInsertionsId = 131;
// The save dialog's default suffix; the open dialog proposes a pattern instead.
constexpr char kLinesFileExtension[] = "txt";
constexpr char kTextFilesProposed[] = "*.txt";
// The two label fields the page offers, as the store keeps them; consumers look only at the
// first letter, N for the name.
constexpr char kNameField[] = "Nombre";
constexpr char kCommentField[] = "Comentario";

// Splits a string table text at its commas and keeps empty pieces, so "a,,b" gives three entries.
QStringList CommaList(int id) {
  return TableText(id).split(QLatin1Char(','));
}

// The button is parented to the layout's widget when it has one; the rows built here have none
// yet, and their buttons are reparented when the row joins the box's column.
QPushButton* AddButton(QLayout* layout, const QString& text) {
  auto* button = new QPushButton(text, layout->parentWidget());
  layout->addWidget(button);
  return button;
}

}  // namespace

CParamTxt2::CParamTxt2(const SheetServices& services, QWidget* parent)
    : PreferencePage(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the line list all the extra height, and in the lower row the waypoint part
  // takes the extra width.
  layout->addWidget(MakeLinesBox(), 1);
  auto* lower = new QHBoxLayout();
  lower->addWidget(MakeCaloriesBox());
  lower->addWidget(MakeWaypointBox(), 1);
  layout->addLayout(lower);
}

QWidget* CParamTxt2::MakeLinesBox() {
  auto* box = new QGroupBox(tr("Texto"), this);
  lines_ = new QListWidget(box);
  editor_ = new QLineEdit(box);
  tags_ = new QComboBox(box);
  const QStringList descriptions = CommaList(kTagDescriptionsId);
  const QStringList insertions = CommaList(kTagInsertionsId);
  // Descriptions and insertions pair by position, and the shorter list sets the count, so five
  // descriptions against four insertions give four tags. Each item shows the description and keeps
  // the inserted text as its data.
  for (qsizetype i = 0; i < descriptions.size() && i < insertions.size(); ++i) {
    tags_->addItem(descriptions[i], insertions[i]);
  }
  // No tag is chosen at first, so Insertar tag does nothing until the user picks one.
  tags_->setCurrentIndex(-1);

  auto* editButtons = new QHBoxLayout();
  connect(AddButton(editButtons, tr("Insertar Linea")), &QPushButton::clicked, this,
          &CParamTxt2::InsertLine);
  connect(AddButton(editButtons, tr("Modificar Linea")), &QPushButton::clicked, this,
          &CParamTxt2::ModifyLine);
  connect(AddButton(editButtons, tr("Borrar Linea")), &QPushButton::clicked, this,
          &CParamTxt2::DeleteLine);
  connect(AddButton(editButtons, tr("Borrar Todo")), &QPushButton::clicked, this,
          &CParamTxt2::DeleteAllLines);
  auto* tagRow = new QHBoxLayout();
  tagRow->addWidget(new QLabel(tr("Tags"), box));
  tagRow->addWidget(tags_, 1);
  connect(AddButton(tagRow, tr("Insertar tag")), &QPushButton::clicked, this,
          &CParamTxt2::InsertTag);
  auto* fileButtons = new QHBoxLayout();
  fileButtons->addStretch();
  connect(AddButton(fileButtons, tr("Grabar Texto")), &QPushButton::clicked, this,
          &CParamTxt2::SaveLines);
  connect(AddButton(fileButtons, tr("Cargar Texto")), &QPushButton::clicked, this,
          &CParamTxt2::LoadLines);
  // Choosing a line puts its text in the editor, which is where each Modificar Linea starts.
  connect(lines_, &QListWidget::currentTextChanged, editor_, &QLineEdit::setText);

  auto* column = new QVBoxLayout(box);
  column->addWidget(lines_, 1);
  column->addWidget(editor_);
  column->addLayout(editButtons);
  column->addLayout(tagRow);
  column->addLayout(fileButtons);
  return box;
}

QWidget* CParamTxt2::MakeCaloriesBox() {
  auto* box = new QGroupBox(tr("Parametros calculos calorias"), this);
  // Both radio buttons have the box as parent, so Qt makes them exclusive.
  woman_ = new QRadioButton(tr("Mujer"), box);
  man_ = new QRadioButton(tr("Hombre"), box);
  // Each edit is bounded by the range of its field, and Take enforces that range.
  age_ = new NumberEdit(RangeOf(&P::edat), services_, box);
  weight_ = new NumberEdit(RangeOf(&P::pes), services_, box);
  auto* grid = new QGridLayout(box);
  grid->addWidget(woman_, 0, 0);
  grid->addWidget(man_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Edad:"), box), 1, 0);
  grid->addWidget(age_, 1, 1);
  grid->addWidget(new QLabel(tr("años"), box), 1, 2);
  grid->addWidget(new QLabel(tr("Peso:"), box), 2, 0);
  grid->addWidget(weight_, 2, 1);
  grid->addWidget(new QLabel(tr("kg"), box), 2, 2);
  return box;
}

QWidget* CParamTxt2::MakeWaypointBox() {
  auto* box = new QWidget(this);
  labelField_ = new QComboBox(box);
  // The shown text is translated, while the data is the value the store keeps. Show and Take match
  // by data, so a translation never changes what is saved.
  labelField_->addItem(tr("Nombre"), QString::fromUtf8(kNameField));
  labelField_->addItem(tr("Comentario"), QString::fromUtf8(kCommentField));
  altitudeLabel_ = new QCheckBox(tr("Añadir etiqueta con altura a los wpts"), box);
  auto* column = new QVBoxLayout(box);
  column->addWidget(new QLabel(tr("Utiliza este campo en las etiquetas de los wpts:"), box));
  column->addWidget(labelField_);
  column->addWidget(altitudeLabel_);
  column->addStretch();
  return box;
}

void CParamTxt2::InsertLine() {
  const int row = lines_->currentRow();
  // Inserts before the selected line, pushing it down, or appends when no line is selected. The
  // editor is then emptied for the next line.
  lines_->insertItem(row < 0 ? lines_->count() : row, editor_->text());
  editor_->clear();
}

void CParamTxt2::ModifyLine() {
  QListWidgetItem* selected = lines_->currentItem();
  // With no selection, the editor's text is appended instead of replacing a line.
  if (selected == nullptr) {
    lines_->addItem(editor_->text());
  } else {
    selected->setText(editor_->text());
  }
}

// Deleting the item removes it from the list; with no current item the pointer is null and nothing
// happens.
void CParamTxt2::DeleteLine() { delete lines_->currentItem(); }

void CParamTxt2::DeleteAllLines() { lines_->clear(); }

void CParamTxt2::InsertTag() {
  if (tags_->currentIndex() < 0) return;
  // The tag's text goes at the end of the edited line, not at the cursor. The focus returns to the
  // editor so typing can go on.
  editor_->setText(editor_->text() + tags_->currentData().toString());
  editor_->setFocus();
}

void CParamTxt2::SaveLines() {
  const auto file = AskSaveFile(window(), QString::fromLatin1(kLinesFileExtension));
  // A cancelled dialog writes nothing and shows no message; only a failed write is warned of.
  if (file && !WriteTemplateLinesFile(*file, Lines())) {
    services_.warn(window(), tr("No puedo escribir el fichero"));
  }
}

void CParamTxt2::LoadLines() {
  const auto file = AskOpenFile(window(), QString::fromLatin1(kTextFilesProposed));
  if (!file) return;
  // An unreadable file leaves the list as it was; a file that is read replaces every line.
  const auto lines = ReadTemplateLinesFile(*file);
  if (!lines) {
    services_.warn(window(), TableText(kCannotOpenFileId));
    return;
  }
  ShowLines(*lines);
}

std::vector<std::string> CParamTxt2::Lines() const {
  std::vector<std::string> lines;
  // Rows in list order, converted to UTF-8.
  for (int i = 0; i < lines_->count(); ++i) lines.push_back(lines_->item(i)->text().toStdString());
  return lines;
}

void CParamTxt2::ShowLines(const std::vector<std::string>& lines) {
  lines_->clear();
  for (const std::string& line : lines) lines_->addItem(QString::fromStdString(line));
}

void CParamTxt2::Show(const PreferenceValues& values) {
  ShowLines(values.textes);
  // Any nonzero stored value checks Hombre, and Take writes 1 back for it, so a stored 2 returns
  // as 1.
  woman_->setChecked(values.donaHome == 0);
  man_->setChecked(values.donaHome != 0);
  age_->SetValue(values.edat);
  weight_->SetValue(values.pes);
  // findData gives -1 when the stored field is neither entry, which leaves the combo empty;
  // otherLabelField_ keeps that value for Take.
  labelField_->setCurrentIndex(labelField_->findData(QString::fromStdString(values.campWaypoints)));
  otherLabelField_ = values.campWaypoints;
  altitudeLabel_->setChecked(values.etiquetaAlturaWpts);
}

bool CParamTxt2::Take(PreferenceValues& values) {
  // The numbers come first. A refused age stops before the weight is read, and any refusal returns
  // before the other fields are written.
  if (!age_->Take(values.edat) || !weight_->Take(values.pes)) return false;
  values.textes = Lines();
  values.donaHome = man_->isChecked() ? 1 : 0;
  // An empty combo means the stored value was not one of the entries, and it goes back unchanged.
  values.campWaypoints = labelField_->currentIndex() < 0
                             ? otherLabelField_
                             : labelField_->currentData().toString().toStdString();
  values.etiquetaAlturaWpts = altitudeLabel_->isChecked();
  return true;
}

}  // namespace tessaro
