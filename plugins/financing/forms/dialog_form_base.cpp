/*
 * Builds a dialog's fixed layout inside KxContainer: a heading panel on top, a button panel at the
 * bottom and a body container filling the rest. The base is constructed with its own title bar
 * switched on, so closing, dragging and maximising come from there. InitForm runs after
 * construction; it lets the base work out the centred bounds, then skins and places the form. OK
 * and Cancel get their positions from the resize filter on PnlBottom, not from the constructor.
 */
#include "plugins/financing/forms/dialog_form_base.h"

#include <QEvent>

#include "platform/gui/form.h"
#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/skin_service.h"

namespace loanwell {
namespace {

constexpr int kButtonWidth = 75, kButtonHeight = 25, kButtonGap = 8;

TKxBitBtn* bottomButton(QWidget* parent, const char* name, const char* caption, int modalResult) {
  auto* button = new TKxBitBtn(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCaption(caption);
  button->resize(kButtonWidth, kButtonHeight);
  button->setModalResult(modalResult);
  return button;
}

TRzLabel* headingLabel(QWidget* parent, const char* name, const char* caption, QPoint at) {
  auto* label = new TRzLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setCaption(caption);
  label->setTransparent(true);
  label->move(at);
  return label;
}

}  // namespace

TfrmDialogFormBase::TfrmDialogFormBase(QWidget* parent) : TfrmContainerBase(parent, true) {
  setWindowTitle(QStringLiteral("DialogBase-Form"));
  pnlDummyTitle->setCaption("对话框标题");

  PnlTop = new TKxPanel(KxContainer);
  PnlTop->setObjectName(QStringLiteral("PnlTop"));
  PnlTop->setHeight(46);
  PnlTop->setAlign(platform::TAlign::alTop);
  PnlTop->setColor(platform::clWhite);
  PnlTop->setBevelOuter(platform::TBevelCut::bvNone);
  PnlTop->SetBorderSides({sdBottom});
  PnlTop->setBorderColor(platform::clBtnShadow);
  ImgLogo = new platform::ImageBox(PnlTop);
  ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
  ImgLogo->setStretch(true);
  ImgLogo->setAlign(platform::TAlign::alClient);
  lblFormKind = headingLabel(PnlTop, "lblFormKind", "对话框标题", QPoint(12, 4));
  platform::CanvasFont kind = lblFormKind->textFont();
  kind.size = 14;  // 19 pixels
  kind.style = platform::fsBold;
  kind.color = platform::clGreen;
  lblFormKind->setTextFont(kind);
  lblFormKind->resize(360, 22);
  lblFormSubKind = headingLabel(PnlTop, "lblFormSubKind", "子标题", QPoint(40, 27));
  lblFormSubKind->resize(360, 16);

  PnlBottom = new TKxPanel(KxContainer);
  PnlBottom->setObjectName(QStringLiteral("PnlBottom"));
  PnlBottom->setHeight(41);
  PnlBottom->setAlign(platform::TAlign::alBottom);
  PnlBottom->setBevelOuter(platform::TBevelCut::bvNone);
  PnlBottom->SetBorderSides(TSides());
  PnlBottom->setParentColor(true);
  btnOk = bottomButton(PnlBottom, "btnOk", "确 定", platform::mrOk);
  btnCancel = bottomButton(PnlBottom, "btnCancel", "取 消", platform::mrCancel);
  btnCancel->setCancel(true);
  // Installed after both buttons exist, because the filter moves them whenever the panel is
  // resized.
  PnlBottom->installEventFilter(this);

  KxContainer1 = new TKxContainer(KxContainer);
  KxContainer1->setObjectName(QStringLiteral("KxContainer1"));
  KxContainer1->setFrameWidth(5);
  KxContainer1->setAlign(platform::TAlign::alClient);
}

void TfrmDialogFormBase::InitForm() {
  TfrmContainerBase::InitForm();
  // The base's pass ran while the title bar was still hidden. Without a skin service the design
  // colours stay.
  if (rt::ISkinService* skin = SharedHost().Skin) skin->ApplySkin(this, -1);
  // Needs the base's InitForm first, which fills SavedBounds. Only the corner is used: a 420 by
  // 300 form in a 900 by 640 work area at (120, 40) goes to (360, 210).
  move(SavedBounds().topLeft());
}

bool TfrmDialogFormBase::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed; the base still gets the event, as it watches the title bar
  // through the same filter.
  if (watched == PnlBottom && event->type() == QEvent::Resize) LayOutButtons();
  return TfrmContainerBase::eventFilter(watched, event);
}

void TfrmDialogFormBase::LayOutButtons() {
  // Placed from the right edge inwards, so Cancel must move before OK. With the panel 41 high and
  // 400 wide, top is 8, Cancel starts at 317 and OK at 234.
  const int top = (PnlBottom->height() - kButtonHeight) / 2;
  btnCancel->move(PnlBottom->width() - kButtonGap - kButtonWidth, top);
  btnOk->move(btnCancel->x() - kButtonGap - kButtonWidth, top);
}

}  // namespace loanwell
