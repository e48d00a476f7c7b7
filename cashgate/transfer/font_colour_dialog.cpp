/*
 * Runs one modal dialog that joins Qt's font chooser with a colour button and returns both choices
 * together. The picked colour lives in a local that the button's handler updates; it is read with
 * the current font once the dialog is accepted. Cancelling returns nullopt and drops both choices.
 */
#include "cashgate/transfer/font_colour_dialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cashgate {
namespace {

void showColour(QPushButton* button, const QColor& colour) {
  QPixmap swatch(40, 14);
  swatch.fill(colour);
  button->setIcon(swatch);
  button->setIconSize(swatch.size());
}

}  // namespace

std::optional<FontChoice> AskFontAndColour(QWidget* parent, const FontChoice& current) {
  QDialog dialog(parent);
  dialog.setWindowTitle("字体");
  auto* fonts = new QFontDialog(current.font, &dialog);
  // Qt's font dialog has no colour; it sits in this window with a colour row below.
  fonts->setWindowFlags(Qt::Widget);
  // The chooser's own buttons are left out so that the outer dialog's box alone decides, and a
  // native font dialog could not be embedded as a child widget.
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  QColor colour = current.colour;
  auto* colourButton = new QPushButton(&dialog);
  showColour(colourButton, colour);
  // Capturing locals by reference works because clicks arrive only while exec() is running in this
  // function.
  QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
    const QColor picked = QColorDialog::getColor(colour, &dialog, "颜色");
    // Cancelling the colour dialog returns an invalid colour, so the previous one is kept.
    if (!picked.isValid()) return;
    colour = picked;
    showColour(colourButton, colour);
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel("颜色:", &dialog));
  colourRow->addWidget(colourButton);
  colourRow->addStretch();
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(fonts);
  layout->addLayout(colourRow);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FontChoice{fonts->currentFont(), colour};
}

}  // namespace cashgate
