/*
 * Translates MB_ flags into a QMessageBox and the pressed button back into an ID answer.
 * MakeMessageBox() only builds the box. ShowMessageBox() runs it over the active window and
 * returns once it is closed.
 */
#include "platform/gui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/window/dialog_seam.h"

namespace platform {
namespace {

// Bits 4-7 alone choose the icon and bits 0-3 the buttons, so the two combine freely: 0x24 splits
// into 0x20 here and 0x04 in buttonsOf(). An unlisted value gives no icon.
QMessageBox::Icon iconOf(int32_t flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons buttonsOf(int32_t flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

// Of the buttons that buttonsOf() offers, only Ok is left for the default.
int32_t answerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, int32_t flags,
                                            QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(iconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                                           buttonsOf(flags), parent);
  // A file name with "<" in it is no markup.
  box->setTextFormat(Qt::PlainText);
  // Set before the box is shown, because changing a window flag on a visible widget hides it.
  if (flags & MB_TOPMOST) box->setWindowFlag(Qt::WindowStaysOnTopHint);
  return box;
}

int32_t ShowMessageBox(const std::string& text, const std::string& caption, int32_t flags) {
  return answerOf(MakeMessageBox(text, caption, flags, QApplication::activeWindow())->exec());
}

}  // namespace platform
