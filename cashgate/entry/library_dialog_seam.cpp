#include "cashgate/entry/library_dialog_seam.h"

#include <QApplication>
#include <QMessageBox>

namespace cashgate {
namespace {

QMessageBox::Icon iconOf(int32_t flags) {
  switch (flags & 0xF0) {
    case platform::MB_ICONERROR: return QMessageBox::Critical;
    case platform::MB_ICONQUESTION: return QMessageBox::Question;
    case platform::MB_ICONWARNING: return QMessageBox::Warning;
    case platform::MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons buttonsOf(int32_t flags) {
  switch (flags & 0x0F) {
    case platform::MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case platform::MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

int32_t answerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return platform::IDCANCEL;
    case QMessageBox::Yes: return platform::IDYES;
    case QMessageBox::No: return platform::IDNO;
    default: return platform::IDOK;
  }
}

}  // namespace

int32_t LibraryDialogSeam::showMessage(platform::DialogKind kind, const std::string& text, int32_t) {
  const int32_t icon = kind == platform::DialogKind::Error      ? platform::MB_ICONERROR
                       : kind == platform::DialogKind::Warning  ? platform::MB_ICONWARNING
                       : kind == platform::DialogKind::Question ? platform::MB_ICONQUESTION
                                                                : platform::MB_ICONINFORMATION;
  return messageBox(text, "系统提示", icon | (kind == platform::DialogKind::Question ? platform::MB_YESNO : 0));
}

int32_t LibraryDialogSeam::messageBox(const std::string& text, const std::string& caption, int32_t flags) {
  // Over the window in front, so the box centres on it and blocks it.
  QMessageBox box(iconOf(flags), QString::fromStdString(caption), QString::fromStdString(text), buttonsOf(flags),
                  QApplication::activeWindow());
  if (flags & platform::MB_TOPMOST) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  return answerOf(box.exec());
}

}  // namespace cashgate
