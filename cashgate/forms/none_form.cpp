/*
 * Builds the common frame of the library's windows and fills in what Bank.ini says about them. The
 * constructor nests the panels, PanStatu in PanMore in PanBack, and sets the object name that
 * later serves as the caption's key. A derived window then puts its controls on PanMore and calls
 * FormCreate itself, since tab sets made after that call would not be found. Resizing keeps two
 * edge lines on the frame.
 */
#include "cashgate/forms/none_form.h"

#include "cashgate/controls/message_boxes.h"
#include "cashgate/controls/red_tab_set.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/forms/application_window.h"
#include "platform/gui/system_colours.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

platform::CustomPanel* plainPanel(QWidget* parent, const char* name, platform::TAlign align) {
  auto* panel = new platform::CustomPanel(parent);
  panel->setObjectName(name);
  panel->setBevelOuter(platform::TBevelCut::bvNone);
  panel->setParentColor(true);
  panel->setAlign(align);
  return panel;
}

QWidget* edgeLine(QWidget* parent, const char* name) {
  auto* line = new QWidget(parent);
  line->setObjectName(name);
  // A plain QWidget does not paint its palette's background unless this is set, and the line would
  // stay invisible.
  line->setAutoFillBackground(true);
  QPalette look = line->palette();
  look.setColor(QPalette::Window, platform::toQColor(platform::clBtnShadow));
  line->setPalette(look);
  return line;
}

}  // namespace

TfrmNoneForm::TfrmNoneForm(QWidget* owner, bool dialog, const std::string& name, const std::string& designCaption)
    : platform::Form(owner), dialog_(dialog) {
  setObjectName(QString::fromStdString(name));
  setWindowTitle(QString::fromStdString(designCaption));
  if (dialog) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
  }
  panBack_ = plainPanel(this, "PanBack", platform::TAlign::alClient);
  panMore_ = plainPanel(panBack_, "PanMore", platform::TAlign::alClient);
  const platform::CanvasFont font{"宋体", 12, platform::clWindowText, 0};
  panMore_->setTextFont(font);
  panMore_->setFont(font.toQFont());
  panStatu_ = plainPanel(panMore_, "PanStatu", platform::TAlign::alBottom);
  panStatu_->setHeight(24);
  lblBottom_ = edgeLine(this, "lblBottom");
  lblRight_ = edgeLine(this, "lblRight");
  // Comes after setWindowFlags, because adopting can create the native window and the flags should
  // be in force by then.
  if (!owner) AdoptApplicationWindow(this);
}

void TfrmNoneForm::setClientSize(int width, int height) {
  if (dialog_) {
    setFixedSize(width, height);
  } else {
    resize(width, height);
  }
}

int TfrmNoneForm::ShowMessageBox(const std::string& text, int flags, const std::string& caption) {
  // Mask of the MB_ icon bits. With the Win32 values, MB_YESNO (0x04) has none of them and becomes
  // 0x44, while MB_ICONWARNING (0x30) passes unchanged.
  constexpr int kIconBits = 0xF0;
  return MessageBoxTF(text, (flags & kIconBits) ? flags : flags | platform::MB_ICONINFORMATION, caption);
}

void TfrmNoneForm::FormCreate() {
  // The present title goes in as the default, so a window without a key keeps its design caption.
  setWindowTitle(QString::fromStdString(ReadLabelCaption(objectName().toStdString(), windowTitle().toStdString())));
  LoadTabSets();
}

void TfrmNoneForm::LoadTabSets() {
  // Through the setter, so the first tab is selected and its events fire.
  for (TRedTabSet* tabSet : findChildren<TRedTabSet*>())
    tabSet->SetTabs(ReadSectionValues(tabSet->objectName().toStdString()));
}

void TfrmNoneForm::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  // At 360 by 200 the lines lie at y 199 and x 359. They are raised because PanBack fills the same
  // area.
  lblBottom_->setGeometry(0, height() - 1, width(), 1);
  lblRight_->setGeometry(width() - 1, 0, 1, height());
  lblBottom_->raise();
  lblRight_->raise();
}

}  // namespace cashgate
