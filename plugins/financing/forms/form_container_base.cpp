/*
 * Builds a frame holding a title strip and a client panel, then finishes the form in InitForm,
 * once the derived constructors have set title, size and border icons. customTitle_ splits the
 * behaviour: with it the form becomes frameless and draws its own title, without it the strip
 * stays hidden and the system's caption is used. maximized_, saved_ and the toggle's tick are
 * shared by ToggleMaximized, which changes them, and TitleMoves, which the drag helper asks before
 * moving the form.
 */
#include "plugins/financing/forms/form_container_base.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>

#include "controls/title_glyphs.h"
#include "platform/core/clock.h"
#include "platform/core/trim.h"
#include "platform/gui/work_area.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/skin_service.h"
#include "runtime/contract/system_config.h"

namespace loanwell {
namespace {

constexpr int kTitleButton = 18;
constexpr platform::TColor kFormColour = 10066329;

TKxControlButton* titleButton(QWidget* parent, const char* name, TTitleGlyph glyph) {
  auto* button = new TKxControlButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGlyph(TitleGlyph(glyph));
  button->resize(kTitleButton, kTitleButton);
  return button;
}

}  // namespace

TfrmContainerBase::TfrmContainerBase(QWidget* parent, bool customTitle)
    : TfrmBase(parent, customTitle), customTitle_(customTitle), frame_(new TKxContainer(this)) {
  setColor(kFormColour);
  frame_->setObjectName(QStringLiteral("FormFrame"));
  frame_->setFrameWidth(0);
  frame_->setColor(kFormColour);
  frame_->setAlign(platform::TAlign::alClient);

  pnlDummyTitle = new TKxPanel(frame_);
  pnlDummyTitle->setObjectName(QStringLiteral("pnlDummyTitle"));
  pnlDummyTitle->setHeight(kTitleHeight);
  pnlDummyTitle->setAlign(platform::TAlign::alTop);
  pnlDummyTitle->setVisualStyle(vsGradient);
  pnlDummyTitle->setGradientColorStop(12698049);
  pnlDummyTitle->setAlignment(platform::TAlignment::taLeftJustify);
  platform::CanvasFont bold = pnlDummyTitle->textFont();
  bold.style = platform::fsBold;
  pnlDummyTitle->setTextFont(bold);
  pnlDummyTitle->hide();
  pnlDummyTitle->installEventFilter(this);

  img_AppIcon = new platform::ImageBox(pnlDummyTitle);
  img_AppIcon->setObjectName(QStringLiteral("img_AppIcon"));
  img_AppIcon->setGeometry(4, 2, 16, 16);
  bt_Close = titleButton(pnlDummyTitle, "bt_Close", TTitleGlyph::Close);
  bt_Max = titleButton(pnlDummyTitle, "bt_Max", TTitleGlyph::Restore);
  bt_Max2 = titleButton(pnlDummyTitle, "bt_Max2", TTitleGlyph::Maximize);
  // Both stay hidden unless InitForm finds the maximise icon set.
  bt_Max->hide();
  bt_Max2->hide();
  bt_Close->OnClick = [this] { close(); };
  bt_Max->OnClick = [this] { ToggleMaximized(); };
  bt_Max2->OnClick = [this] { ToggleMaximized(); };

  pl_Container = new TKxPanel(frame_);
  pl_Container->setObjectName(QStringLiteral("pl_Container"));
  pl_Container->setAlign(platform::TAlign::alClient);
  pl_Container->setFlated(true);
  pl_Container->setBorderColor(platform::clWhite);
  pl_Container->setColor(kFormColour);
  KxContainer = new TKxContainer(pl_Container);
  KxContainer->setObjectName(QStringLiteral("KxContainer"));
  KxContainer->setFrameWidth(5);
  KxContainer->setAlign(platform::TAlign::alClient);

  // Asked through a callback, so the drag follows the current state rather than the one at
  // construction.
  titleDrag_.allowed = [this] { return TitleMoves(); };
  titleDrag_.attach(pnlDummyTitle);
}

void TfrmContainerBase::InitForm() {
  TfrmBase::InitForm();
  InitFormHook();
  rt::IModuleService* host = SharedHost().Host;
  // The skin is used only when the host service is there too; ApplyFormSkin keeps the same rule.
  if (host && SharedHost().Skin) SharedHost().Skin->ApplySkin(this, -1);
  if (!customTitle_) return;
  setWindowFlag(Qt::FramelessWindowHint);
  pnlDummyTitle->show();
  ApplyFormSkin();
  frame_->setFrameWidth(1);
  maximized_ = false;
  const QRect work = platform::workArea();
  // Nothing moves here: the centred rectangle is only recorded, for a derived class to place the
  // form by. A later maximise overwrites it with the bounds of that moment.
  saved_ = QRect(work.left() + (work.width() - width()) / 2, work.top() + (work.height() - height()) / 2, width(),
                 height());
  if (borderIcons_ & biMaximize) ShowMaximizeButtons();
  img_AppIcon->setPicture(QApplication::windowIcon().pixmap(16, 16).toImage());
  // The title is trimmed before the blanks go in front, so "  A " becomes four blanks and "A". It
  // is read once; a window title set after InitForm does not reach the strip.
  pnlDummyTitle->setCaption("    " + GetWordReplace().Replace(platform::Trim(windowTitle().toStdString())));
  const rt::TSystemConfig* config = host ? host->GetSystemConfig() : nullptr;
  // Without a host or its configuration the icon stays hidden.
  img_AppIcon->setVisible(config && config->VisibleIcon);
  LayOutTitleButtons();
}

void TfrmContainerBase::ApplyFormSkin() {
  rt::ISkinService* skin = SharedHost().Host ? SharedHost().Skin : nullptr;
  if (!skin) return;
  // The skin's "no colour" leaves the title text as it is.
  if (const platform::TColor text = skin->GetColor("form.title.text", platform::clNone); text != platform::clNone) {
    platform::CanvasFont font = pnlDummyTitle->textFont();
    font.color = text;
    pnlDummyTitle->setTextFont(font);
  }
  // Each call passes the present colour as the default, so a colour missing from the skin sets the
  // same value again.
  KxContainer->setColor(skin->GetColor("form.window.frame", KxContainer->color()));
  pnlDummyTitle->setGradientColorStart(skin->GetColor("form.title.panel.start", pnlDummyTitle->gradientColorStart()));
  pnlDummyTitle->setGradientColorStop(skin->GetColor("form.title.panel.stop", pnlDummyTitle->gradientColorStop()));
  pl_Container->setBorderColor(skin->GetColor("form.bk.frame", pl_Container->borderColor()));
  pl_Container->setColor(skin->GetColor("form.bk.panel", pl_Container->color()));
}

void TfrmContainerBase::ShowForm() {
  TfrmBase::ShowForm();
  if (!customTitle_) {
    pl_Container->setBevelOuter(platform::TBevelCut::bvNone);
    return;
  }
  // Once: a refresh shows the form again and would shrink it each time.
  if (heightGiven_) return;
  heightGiven_ = true;
  // A dialog designed 300 high becomes 278, the strip being 22.
  resize(width(), height() - pnlDummyTitle->height());
}

bool TfrmContainerBase::TitleMoves() const {
  // toggled_ is needed because toggleTick_ starts at 0, which a young tick count could mistake for
  // a recent toggle. After a toggle at tick 10000, a press at 10199 is refused and one at 10200
  // moves the form.
  return !maximized_ && !(toggled_ && platform::ticksSince(toggleTick_) < kMoveGuardMs);
}

void TfrmContainerBase::ToggleMaximized() {
  // The check sits here, so the buttons, the double click and direct callers all obey it.
  if (!(borderIcons_ & biMaximize)) return;
  // Painting is held back so that the new bounds and the swapped button appear together.
  setUpdatesEnabled(false);
  if (maximized_) {
    setGeometry(saved_);
  } else {
    // Must be read before the geometry changes, or a restore would go back to the work area.
    saved_ = geometry();
    // The work area, which need not start at the screen's corner.
    setGeometry(platform::workArea());
  }
  maximized_ = !maximized_;
  ShowMaximizeButtons();
  // Starts the guard time, which keeps the end of a double click from dragging the form just
  // restored.
  toggleTick_ = platform::tickMs();
  toggled_ = true;
  setUpdatesEnabled(true);
}

void TfrmContainerBase::ShowMaximizeButtons() {
  bt_Max->setVisible(maximized_);
  bt_Max2->setVisible(!maximized_);
}

void TfrmContainerBase::LayOutTitleButtons() {
  const int top = (pnlDummyTitle->height() - kTitleButton) / 2;
  // In a strip 420 wide and 22 high the close button goes to (399, 2) and the other two share
  // (380, 2), since at most one of them is visible.
  const int closeLeft = pnlDummyTitle->width() - 3 - kTitleButton;
  bt_Close->move(closeLeft, top);
  bt_Max->move(closeLeft - kTitleButton - 1, top);
  bt_Max2->move(closeLeft - kTitleButton - 1, top);
}

// Watches the strip only; the event is passed on in every case, so the filter never swallows it.
bool TfrmContainerBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlDummyTitle) {
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      ToggleMaximized();
    else if (event->type() == QEvent::Resize)
      LayOutTitleButtons();
  }
  return TfrmBase::eventFilter(watched, event);
}

}  // namespace loanwell
