/*
 * Builds and runs the borderless window that module forms share: a frame that resizes it, a title
 * bar with its buttons, and a client panel for the content. The constructor makes the parts,
 * FormCreate then skins, centres and titles the form, and each show applies the skin again before
 * ShowForm. The flags maximized_ and borderIcons_ steer the rest: which buttons show, whether the
 * edges resize and whether the title drags.
 */
#include "shell/forms/module_form_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/panel.h"
#include "controls/title_glyphs.h"
#include "platform/core/clock.h"
#include "platform/core/trim.h"
#include "platform/gui/image_box.h"
#include "platform/gui/key_preview.h"
#include "platform/gui/work_area.h"
#include "runtime/contract/module_service.h"
#include "runtime/contract/skin_service.h"
#include "runtime/contract/system_config.h"
#include "shell/core/shell_host.h"
#include "shell/forms/edge_resizer.h"

namespace shell {

namespace {

// The host's AppTitle, as the main window's caption; Qt's display name where no host stands (the gallery).
std::string ApplicationTitle() {
  if (rt::IModuleService* host = ShellHost()) return host->GetSystemConfig()->AppTitle;
  return QGuiApplication::applicationDisplayName().toStdString();
}

constexpr int kTitleHeight = 21, kTitleButton = 18;

// Buttons start hidden; setBorderIcons shows those the form asks for, and only the close button is
// shown by the constructor.
TKxControlButton* titleButton(QWidget* parent, TTitleGlyph glyph, std::function<void()> onClick) {
  auto* button = new TKxControlButton(parent);
  button->setGlyph(TitleGlyph(glyph));
  button->resize(kTitleButton, kTitleButton);
  button->OnClick = std::move(onClick);
  button->hide();
  return button;
}

}  // namespace

// DestroyForm must run before the delete, while the derived object is still whole. Called from the
// base destructor, it would no longer reach an override.
void TModuleFormDeleter::operator()(Tfrm_ModuleFormBase* form) const {
  form->DestroyForm();
  delete form;
}

Tfrm_ModuleFormBase::Tfrm_ModuleFormBase(QWidget* parent) : platform::Form(parent) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setMinimumSize(kMinWidth, kMinHeight);
  resize(465, 252);

  sc_Container = new TKxContainer(this);
  sc_Container->setFrameWidth(2);
  sc_Container->setColor(0x999999);
  // The state is worked out at each mouse move, so maximizing or changing the border icons takes
  // effect without telling the resizer. A form without the maximize icon cannot be resized by its
  // edges either.
  edgeResizer_ = new TEdgeResizer(*sc_Container, [this] {
    return maximized_ || !(borderIcons_ & biMaximize) ? TEdgeResizer::TState::Off : TEdgeResizer::TState::On;
  });

  pl_Title = new TKxPanel(sc_Container);
  pl_Title->resize(width(), kTitleHeight);
  pl_Title->setAlign(platform::TAlign::alTop);
  pl_Title->setVisualStyle(vsGradient);
  pl_Title->setGradientColorStop(0xC1C1C1);
  pl_Title->setAlignment(platform::TAlignment::taLeftJustify);
  platform::CanvasFont bold = pl_Title->textFont();
  bold.style = platform::fsBold;
  pl_Title->setTextFont(bold);
  // The filter catches double clicks on the title and its changes of width, which move the
  // buttons.
  pl_Title->installEventFilter(this);

  img_AppIcon = new platform::ImageBox(pl_Title);
  img_AppIcon->setGeometry(4, 2, 16, 16);
  bt_Help = titleButton(pl_Title, TTitleGlyph::Help, [] {});
  bt_Min = titleButton(pl_Title, TTitleGlyph::Minimize, [this] { hide(); });
  bt_Max = titleButton(pl_Title, TTitleGlyph::Restore, [this] { toggleMaximized(); });
  bt_Max2 = titleButton(pl_Title, TTitleGlyph::Maximize, [this] { toggleMaximized(); });
  bt_Close = titleButton(pl_Title, TTitleGlyph::Close, [this] { close(); });
  bt_Close->show();

  pl_Container = new TKxPanel(sc_Container);
  pl_Container->setAlign(platform::TAlign::alClient);
  pl_Container->setFlated(true);
  pl_Container->setBorderColor(platform::clWhite);

  titleDrag_.allowed = [this] { return titleMoves(); };
  titleDrag_.attach(pl_Title);
  // Escape closes the form and is reported as handled; other keys go on to the focused control.
  keyPreview_ = new platform::KeyPreview(this, [this](QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape) return false;
    close();
    return true;
  });
  sc_Container->setGeometry(rect());
}

Tfrm_ModuleFormBase::~Tfrm_ModuleFormBase() = default;

// Centring uses the size the form has at this point, so a size set in a derived constructor
// counts, while a later resize does not centre it again.
void Tfrm_ModuleFormBase::FormCreate() {
  img_AppIcon->setPicture(QApplication::windowIcon().pixmap(16, 16).toImage());
  ApplyFormSkin();
  maximized_ = false;
  // Centred in the work area, which need not start at the screen's corner.
  const QRect work = platform::workArea();
  // A form of 786 by 446 in a work area of 900 by 500 at (60, 40) goes to x = 60 + 57 = 117 and y
  // = 40 + 27 = 67. The rectangle is also kept as the one to restore.
  saved_ = QRect(work.left() + (work.width() - width()) / 2, work.top() + (work.height() - height()) / 2, width(),
                 height());
  move(saved_.topLeft());
  setBorderIcons(borderIcons_);
  InitForm();
}

void Tfrm_ModuleFormBase::InitForm() {
  // The leading blanks push the left-aligned caption to the right, as the icon takes up x 4 to 19
  // of the title.
  pl_Title->setCaption("    " + platform::Trim(windowTitle().toStdString()));
}

void Tfrm_ModuleFormBase::ApplyFormSkin() {
  rt::ISkinService* skin = ShellSkin();
  if (!skin) return;
  // Without an entry the title keeps its own colour.
  if (const platform::TColor text = skin->GetColor("form.title.text", platform::clNone); text != platform::clNone) {
    platform::CanvasFont font = pl_Title->textFont();
    font.color = text;
    pl_Title->setTextFont(font);
  }
  // Each colour is asked for with the present one as the default, so an entry the skin lacks
  // changes nothing.
  sc_Container->setColor(skin->GetColor("form.window.frame", sc_Container->color()));
  pl_Title->setGradientColorStart(skin->GetColor("form.title.panel.start", pl_Title->gradientColorStart()));
  pl_Title->setGradientColorStop(skin->GetColor("form.title.panel.stop", pl_Title->gradientColorStop()));
  pl_Container->setBorderColor(skin->GetColor("form.bk.frame", pl_Container->borderColor()));
  pl_Container->setColor(skin->GetColor("form.bk.panel", pl_Container->color()));
}

void Tfrm_ModuleFormBase::SetTitle(const std::string& text) {
  // Text of blanks only counts as no title. Other text is kept as given, with its outer blanks.
  title_ = platform::Trim(text).empty() ? ApplicationTitle() : text;
  setWindowTitle(QString::fromStdString(title_));
  pl_Title->setCaption("   " + title_);
}

std::string Tfrm_ModuleFormBase::titleBarCaption() const { return pl_Title->caption(); }

void Tfrm_ModuleFormBase::setBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  bt_Help->setVisible(icons & biHelp);
  bt_Min->setVisible(icons & biMinimize);
  if (icons & biMaximize) {
    showMaximizeButtons();
  } else {
    bt_Max->hide();
    bt_Max2->hide();
  }
  layOutTitleButtons();
}

void Tfrm_ModuleFormBase::showMaximizeButtons() {
  // The two buttons share one place, and exactly one shows: restore while maximized, maximize
  // otherwise.
  bt_Max->setVisible(maximized_);
  bt_Max2->setVisible(!maximized_);
}

// Places the buttons from the right, 19 pixels apart, and closes the gaps of hidden ones. In a
// title 465 wide close is at 444, the maximize pair at 425, minimize at 406 and help at 387;
// without minimize, help moves to 406.
void Tfrm_ModuleFormBase::layOutTitleButtons() {
  const int top = (pl_Title->height() - kTitleButton) / 2;
  int x = pl_Title->width() - 3 - kTitleButton;
  bt_Close->move(x, top);
  for (std::initializer_list<TKxControlButton*> place : {std::initializer_list<TKxControlButton*>{bt_Max, bt_Max2},
                                                         {bt_Min}, {bt_Help}}) {
    bool shown = false;
    // isHidden tells whether the button itself was hidden. isVisible would be false for every
    // button until the form is on screen, and none would be placed.
    for (TKxControlButton* button : place) shown = shown || !button->isHidden();
    if (!shown) continue;
    x -= kTitleButton + 1;
    for (TKxControlButton* button : place) button->move(x, top);
  }
}

bool Tfrm_ModuleFormBase::titleMoves() const {
  // For a short time after a toggle the title does not drag, so mouse moves that trail a double
  // click leave the window in place. The toggled_ flag is needed because the tick means nothing
  // before the first toggle.
  return !maximized_ && !(toggled_ && platform::ticksSince(lastToggleTick_) < kMoveGuardMs);
}

// Does nothing without the maximize icon, so a double click on the title of such a form has no
// effect.
void Tfrm_ModuleFormBase::Maximize() {
  if (!(borderIcons_ & biMaximize) || maximized_) return;
  setUpdatesEnabled(false);
  // The geometry must be saved before it is overwritten, as Restore goes back to it. Updates stay
  // off meanwhile, so the window is not painted in between.
  saved_ = geometry();
  maximized_ = true;
  setGeometry(platform::workArea());
  showMaximizeButtons();
  lastToggleTick_ = platform::tickMs();
  toggled_ = true;
  setUpdatesEnabled(true);
}

void Tfrm_ModuleFormBase::Restore() {
  if (!(borderIcons_ & biMaximize) || !maximized_) return;
  setUpdatesEnabled(false);
  // The flag changes before showMaximizeButtons, which reads it to pick the button.
  maximized_ = false;
  setGeometry(saved_);
  showMaximizeButtons();
  lastToggleTick_ = platform::tickMs();
  toggled_ = true;
  setUpdatesEnabled(true);
}

void Tfrm_ModuleFormBase::toggleMaximized() {
  if (maximized_) {
    Restore();
  } else {
    Maximize();
  }
}

bool Tfrm_ModuleFormBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pl_Title) {
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      toggleMaximized();
    else if (event->type() == QEvent::Resize)
      layOutTitleButtons();
  }
  return platform::Form::eventFilter(watched, event);
}

void Tfrm_ModuleFormBase::showEvent(QShowEvent* event) {
  platform::Form::showEvent(event);
  // Applied at every show, so a form that was hidden takes up the skin in force when it returns.
  if (rt::ISkinService* skin = ShellSkin()) skin->ApplySkin(this, -1);
  ShowForm();
}

void Tfrm_ModuleFormBase::closeEvent(QCloseEvent* event) {
  // CloseForm runs first, before the base class handles the event.
  CloseForm();
  platform::Form::closeEvent(event);
}

void Tfrm_ModuleFormBase::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  // The container has no alignment set here, so it is fitted to the window by hand; the title and
  // client panel are aligned within it.
  sc_Container->setGeometry(rect());
}

}  // namespace shell
