/*
 * Builds a preference page of colours and fonts: a grid with R, G and B edits, a swatch and a
 * chooser button for each colour, and a column of font buttons. Each ColourRow and FontChoice
 * records the PreferenceValues member it stands for, so Show and Take only loop over colours_ and
 * fonts_ and copy through those member pointers. A swatch repaints whenever one of its row's edits
 * changes, and the colour dialog writes its result back into the edits. A font lives in its
 * FontChoice between choices and reaches the values only in Take.
 */
#include "settings/qt/CParamColors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/qt/NumberEdit.h"

namespace tessaro {
namespace {

using P = PreferenceValues;

constexpr int kSwatchWidth = 48;
// Column 0 holds the row labels, the components take columns 1 to 3, the swatch column 4 and the
// chooser button column 5.
constexpr int kFirstComponentColumn = 1;

}  // namespace

CParamColors::CParamColors(const SheetServices& services, QWidget* parent)
    : PreferencePage(parent),
      services_(services),
      transparent_(new QCheckBox(tr("Transparente"), this)),
      fixedFontSize_(new QCheckBox(tr("Fuentes tamaño fijo"), this)) {
  auto* colourBox = new QGroupBox(tr("Colores"), this);
  auto* grid = new QGridLayout(colourBox);
  // The headers fill row 0, so the first AddColourRow finds rowCount 1 and the four colours land
  // on rows 1 to 4.
  grid->addWidget(new QLabel(QStringLiteral("R"), colourBox), 0, kFirstComponentColumn);
  grid->addWidget(new QLabel(QStringLiteral("G"), colourBox), 0, kFirstComponentColumn + 1);
  grid->addWidget(new QLabel(QStringLiteral("B"), colourBox), 0, kFirstComponentColumn + 2);
  AddColourRow(grid, tr("Fondo"), &P::fons);
  AddColourRow(grid, tr("Texto"), &P::text);
  AddColourRow(grid, tr("Ejes"), &P::eixos);
  AddColourRow(grid, tr("Gráfica"), &P::grafic);
  // After the four colour rows, rowCount is 5; a span of -1 stretches the check across every
  // column.
  grid->addWidget(transparent_, grid->rowCount(), 0, 1, -1);
  // The stretch goes on the empty row below the check, which keeps the rows packed at the top of
  // the box.
  grid->setRowStretch(grid->rowCount(), 1);

  auto* fontBox = new QGroupBox(tr("Fuentes"), this);
  auto* fontColumn = new QVBoxLayout(fontBox);
  AddFontButton(fontColumn, tr("Fuente Titulos"), &P::fontTexte);
  AddFontButton(fontColumn, tr("Fuente Escala"), &P::fontEscala);
  AddFontButton(fontColumn, tr("Fuente Waypoints"), &P::fontWaypoints);
  fontColumn->addWidget(fixedFontSize_);
  fontColumn->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(colourBox);
  layout->addWidget(fontBox);
}

void CParamColors::AddColourRow(QGridLayout* grid, const QString& label, Rgb P::*member) {
  const int row = grid->rowCount();
  QWidget* box = grid->parentWidget();
  // The lambdas below capture a reference to this element; emplace_back on a deque keeps
  // references to existing elements valid, which a growing vector would not.
  ColourRow& colour = colours_.emplace_back(ColourRow{member, {}, new QLabel(box)});
  grid->addWidget(new QLabel(label, box), row, 0);
  for (std::size_t i = 0; i < colour.components.size(); ++i) {
    colour.components[i] = new NumberEdit(kColourComponentRange, services_, box);
    grid->addWidget(colour.components[i], row, kFirstComponentColumn + static_cast<int>(i));
    connect(colour.components[i], &QLineEdit::textChanged, this,
            [&colour] { PaintSwatch(colour); });
  }
  colour.swatch->setMinimumWidth(kSwatchWidth);
  colour.swatch->setFrameShape(QFrame::Box);
  colour.swatch->setAutoFillBackground(true);
  grid->addWidget(colour.swatch, row, kFirstComponentColumn + 3);
  auto* choose = new QPushButton(tr("Elegir..."), box);
  grid->addWidget(choose, row, kFirstComponentColumn + 4);
  connect(choose, &QPushButton::clicked, this, [this, &colour] { ChooseColour(colour); });
}

void CParamColors::AddFontButton(QVBoxLayout* column, const QString& label, LogFontW P::*member) {
  auto* button = new QPushButton(label, column->parentWidget());
  column->addWidget(button);
  FontChoice& choice = fonts_.emplace_back(FontChoice{member, {}});
  connect(button, &QPushButton::clicked, this, [this, &choice] {
    // The dialog starts from the font held so far; when it returns nothing, the held font stays as
    // it was.
    if (const auto chosen = services_.chooseFont(window(), choice.font)) choice.font = *chosen;
  });
}

std::optional<Rgb> CParamColors::ShownColour(const ColourRow& row) {
  std::array<std::uint8_t, 3> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::optional<double> value = row.components[i]->Value();
    if (!value) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(*value);
  }
  return Rgb{bytes[0], bytes[1], bytes[2]};
}

void CParamColors::ShowColour(ColourRow& row, Rgb colour) {
  row.components[0]->SetValue(colour.r);
  row.components[1]->SetValue(colour.g);
  row.components[2]->SetValue(colour.b);
}

void CParamColors::PaintSwatch(const ColourRow& row) {
  const std::optional<Rgb> colour = ShownColour(row);
  QPalette palette = row.swatch->palette();
  palette.setColor(QPalette::Window,
                   colour ? QColor(colour->r, colour->g, colour->b)
                          : row.swatch->parentWidget()->palette().color(QPalette::Window));
  row.swatch->setPalette(palette);
}

void CParamColors::ChooseColour(ColourRow& row) {
  Rgb current;
  // The dialog starts from the colour in the edits, so while a component is refused the chooser
  // does not open.
  if (!TakeColour(row, current)) return;
  const QColor chosen = QColorDialog::getColor(QColor(current.r, current.g, current.b), window());
  // A cancelled dialog gives an invalid QColor, and the edits keep their values.
  if (!chosen.isValid()) return;
  ShowColour(row,
             Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                 static_cast<std::uint8_t>(chosen.blue())});
}

bool CParamColors::TakeColour(const ColourRow& row, Rgb& colour) {
  std::array<int, 3> components{};
  for (std::size_t i = 0; i < components.size(); ++i) {
    // Stops at the first refused component and leaves `colour` as it was.
    if (!row.components[i]->Take(components[i])) return false;
  }
  colour = Rgb{static_cast<std::uint8_t>(components[0]), static_cast<std::uint8_t>(components[1]),
               static_cast<std::uint8_t>(components[2])};
  return true;
}

void CParamColors::Show(const PreferenceValues& values) {
  // values.*row.member picks the row's own colour, for example fons for the "Fondo" row.
  for (ColourRow& row : colours_) ShowColour(row, values.*row.member);
  transparent_->setChecked(values.transparent);
  fixedFontSize_->setChecked(values.texteFixe);
  for (FontChoice& choice : fonts_) choice.font = values.*choice.member;
}

bool CParamColors::Take(PreferenceValues& values) {
  for (const ColourRow& row : colours_) {
    // When a later row is refused, colours from earlier rows are already written to `values`; the
    // checks and fonts are not written.
    if (!TakeColour(row, values.*row.member)) return false;
  }
  values.transparent = transparent_->isChecked();
  values.texteFixe = fixedFontSize_->isChecked();
  // Fonts have no edits to refuse, so they are copied as they were last chosen or shown.
  for (const FontChoice& choice : fonts_) values.*choice.member = choice.font;
  return true;
}

}  // namespace tessaro
