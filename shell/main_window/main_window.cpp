/*
 * Builds the main window and runs its size, title bar and activation. The constructor makes the
 * widgets, then FormCreate finds out whether another program embeds the window, sets its bounds
 * and has InitMainWindow fill in what depends on the configuration; the idle lock, input hook and
 * tray toggle come last. maximized_ and normalBounds_ are the shared size state: the maximise
 * toggle, full screen, the single-market layout, title dragging and edge resizing work from one or
 * both. A non-zero parentHandle_ turns off most of what a free-standing window does.
 */
#include "shell/main_window/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>

#include <unistd.h>

#include <filesystem>

#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/panel.h"
#include "controls/status_pane.h"
#include "controls/title_glyphs.h"
#include "platform/core/format.h"
#include "platform/core/gbk.h"
#include "platform/core/ini_file.h"
#include "platform/core/text_to_number.h"
#include "platform/gui/global_hot_keys.h"
#include "platform/gui/image_box.h"
#include "platform/gui/work_area.h"
#include "platform/loop/main_loop.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/skin_service.h"
#include "runtime/contract/system_config.h"
#include "runtime/contract/word_replace.h"
#include "platform/core/debug_output.h"
#include "shell/core/host_config.h"
#include "shell/core/main_window_handle.h"
#include "shell/core/main_window_service.h"
#include "shell/core/module_service.h"
#include "shell/core/trim_text.h"
#include "shell/forms/edge_resizer.h"
#include "shell/lock/lock_screen.h"
#include "shell/main_window/caption_strip.h"
#include "shell/main_window/embedding_protocol.h"
#include "shell/main_window/font_text.h"
#include "shell/main_window/idle_lock.h"
#include "shell/main_window/input_hook.h"
#include "shell/main_window/mode_switch.h"
#include "shell/main_window/module_pages.h"
#include "shell/main_window/news_ticker.h"
#include "shell/main_window/server_lights.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/system_menu.h"
#include "shell/main_window/title_button.h"
#include "shell/main_window/tray_toggle.h"
#include "shell/main_window/updates_locked.h"
#include "shell/main_window/window_settings.h"

namespace shell {

namespace {

constexpr int kDesignWidth = 947, kDesignHeight = 516;
constexpr int kTitleButtonSize = 18, kTitleButtonTop = 3;
// The title buttons' lefts, measured from the title bar's right edge.
constexpr int kCloseRight = 22, kMaxRight = 41, kMinRight = 60;

// The application shows no tool tips, as the window asks.
class THintsOff : public QObject {
 public:
  explicit THintsOff(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  // True ends the event here, so no widget of the program receives a tool-tip event, even where a
  // tool tip text is set.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

// The glyph in a light ink, for the big title's dark ground.
QImage lightGlyph(TTitleGlyph glyph) {
  QImage picture = TitleGlyph(glyph);
  // Pixels of pure magenta, 255/0/255, are the glyph's ground and stay as they are; every other
  // pixel becomes light grey.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != qRgb(255, 0, 255)) picture.setPixel(x, y, qRgb(224, 224, 224));
  return picture;
}

TKxControlButton* titleGlyphButton(QWidget* parent, TTitleGlyph glyph, std::function<void()> onClick) {
  auto* button = new TKxControlButton(parent);
  button->setGlyph(TitleGlyph(glyph));
  button->resize(kTitleButtonSize, kTitleButtonSize);
  button->OnClick = std::move(onClick);
  return button;
}


}  // namespace

// The host's system configuration must exist before the window does: it is dereferenced here and
// kept by reference, so later changes to it are seen by the window.
Tfrm_Main::Tfrm_Main(TServices services, TProcessEnds ends)
    : host_(services.host),
      messages_(services.messages),
      mainWindowService_(services.mainWindow),
      network_(services.network),
      config_(*services.host.GetSystemConfig()),
      programPath_(std::move(services.programPath)),
      embedReplyTime_(services.embedReplyTime),
      ends_(std::move(ends)) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kDesignWidth, kDesignHeight);

  cn_Main = new TKxContainer(this);
  cn_Main->setAlign(platform::TAlign::alClient);
  cn_Main->setFrameWidth(2);
  cn_Main->setColor(0x999999);
  edgeResizer_ = new TEdgeResizer(*cn_Main, [this] {
    // The order matters: an embedded window answers Paused even while maximized_ is set.
    if (isEmbedded()) return TEdgeResizer::TState::Paused;
    if (maximized_) return TEdgeResizer::TState::Off;
    if (width() <= kMinWidth || height() <= kMinHeight) return TEdgeResizer::TState::Paused;
    return TEdgeResizer::TState::On;
  });

  pl_Title = new TKxPanel(cn_Main);
  // The frame takes 2 pixels on each side, so the bar is 947 - 4 = 943 wide at the design size.
  pl_Title->resize(kDesignWidth - 4, kTitleHeight);
  pl_Title->setAlign(platform::TAlign::alTop);
  pl_Title->setBevelOuter(platform::TBevelCut::bvNone);
  pl_Title->setVisualStyle(vsGradient);
  pl_Title->setGradientColorStop(platform::clBtnFace);
  pl_Title->SetBorderSides({sdBottom});
  pl_Title->setBorderColor(platform::clBtnShadow);
  pl_Title->installEventFilter(this);
  img_AppIcon = new platform::ImageBox(pl_Title);
  img_AppIcon->setGeometry(4, 4, 16, 16);
  img_Caption = new platform::ImageBox(pl_Title);
  img_Caption->setGeometry(32, 0, 100, 24);
  img_Caption->installEventFilter(this);
  bt_Close = titleGlyphButton(pl_Title, TTitleGlyph::Close, [this] { close(); });
  // bt_Max carries the restore glyph and bt_Max2 the maximise glyph. Both lie on the same spot and
  // run the same toggle, so their visibility has to follow maximized_.
  bt_Max = titleGlyphButton(pl_Title, TTitleGlyph::Restore, [this] { bt_Max2Click(); });
  bt_Max2 = titleGlyphButton(pl_Title, TTitleGlyph::Maximize, [this] { bt_Max2Click(); });
  bt_Min = titleGlyphButton(pl_Title, TTitleGlyph::Minimize, [this] { showMinimized(); });
  systemMenu_ = std::make_unique<TSystemMenu>(this);
  bt_SysMenu = new TKxControlButton(pl_Title);
  bt_SysMenu->resize(kTitleButtonSize, kTitleButtonSize);
  bt_SysMenu->OnClick = [this] { systemMenu_->menu()->popup(bt_SysMenu->mapToGlobal(QPoint(0, bt_SysMenu->height()))); };
  bt_SysMenu->hide();  // never shown: the action buttons stand by it

  pnlLeftSide = new TKxPanel(cn_Main);
  pnlLeftSide->resize(20, 100);
  pnlLeftSide->setAlign(platform::TAlign::alLeft);
  pnlLeftSide->setBevelOuter(platform::TBevelCut::bvNone);
  pnlLeftSide->hide();

  sb_Status = new TMainStatusBar(cn_Main);
  sb_Status->OnTraderClick = [this] { ShowTraderInfo(); };
  sb_Status->OnAppModeClick = [this] { pl_AppModeClick(); };
  sb_Status->OnMessageClick = [this] { ShowMessagePopup(); };

  cn_Module = new TKxContainer(cn_Main);
  cn_Module->setAlign(platform::TAlign::alClient);
  cn_Module->setFrameSides({sdLeft, sdRight, sdBottom});
  cn_Module->setFrameWidth(0);
  cn_Module->setColor(0xF3F4F0);
  pnlTempTitle = new TKxPanel(cn_Module);
  pnlTempTitle->resize(kDesignWidth, 38);
  pnlTempTitle->setAlign(platform::TAlign::alTop);
  pnlTempTitle->setBevelOuter(platform::TBevelCut::bvNone);
  pnlTempTitle->SetBorderSides({});
  pnlTempTitle->setColor(platform::clBlack);
  pnlTempTitle->setCaption("交易客户端");
  pnlTempTitle->setTextFont({"隶书", 9, platform::clYellow, platform::fsBold});
  pnlTempTitle->installEventFilter(this);
  pnlTempTitle->hide();
  bt_BigTitleClose = titleGlyphButton(pnlTempTitle, TTitleGlyph::Close, [this] { close(); });
  bt_BigTitleClose->setGlyph(lightGlyph(TTitleGlyph::Close));
  bt_BigTitleClose->resize(15, 15);
  pc_Module = new TModulePages(cn_Module);

  pop_Message = new QMenu(this);
  pop_Message->setFont(platform::CanvasFont{}.toQFont());
  pop_Message->addAction(QStringLiteral("消息提醒"), this, [this] { N1Click(); })->setObjectName("N1");
  pop_Message->addAction(QStringLiteral("系统日志"), this, [this] { N2Click(); })->setObjectName("N2");

  for (QWidget* handle : {static_cast<QWidget*>(pl_Title), static_cast<QWidget*>(img_Caption),
                          static_cast<QWidget*>(pnlTempTitle)})
    titleDrag_.attach(handle);
  titleDrag_.allowed = [this] { return !isEmbedded() && !maximized_; };

  // The window owns the filter as its Qt parent, and Qt drops a destroyed filter object from the
  // application, so nothing has to be undone by hand.
  new THintsOff(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) ApplicationActivated();
  });
  // Has to stay last: it works on the panels, buttons, status bar and menu made above.
  FormCreate();
}

Tfrm_Main::~Tfrm_Main() {
  // The shared handle is cleared only while it still names this window, so one set later by
  // another window survives.
  if (MainWindowHandle() == handle()) SetMainWindowHandle(0);
  if (!isEmbedded()) platform::globalHotKeys().unregisterHotKey(kHotKeyId);
}

void Tfrm_Main::FormCreate() {
  activatedOnce_ = false;
  platform::debugOutput("SYS MainThread ThreadID" + std::to_string(::gettid()));
  std::string parent;
  host_.GetParam("ParentHandle", parent);
  // The whole text has to be a decimal number: "1234" gives 1234, while "12ab" or an empty text
  // gives no value, which becomes 0 below and means not embedded.
  const std::optional<unsigned long long> parentNumber = [&]() -> std::optional<unsigned long long> {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(parent.c_str(), &end, 10);
    if (parent.empty() || *end != '\0') return std::nullopt;
    return value;
  }();
  // isEmbedded() reads this, so it has to be set before the layout, button and hot key decisions
  // below.
  parentHandle_ = parentNumber.value_or(0);

  analyseMarketPos_ = ReadAnalyseMarketPos(*host_.ConfigFile());
  if (isEmbedded()) {
    SendToParent(SendMsgHandleText(handle()));
    img_Caption->hide();
  }
  // Other processes send their commands here, embedded or not.
  endpoint_ = std::make_unique<platform::CopyDataEndpoint>(handle());
  SetMainWindowHandle(handle());
  setWindowTitle(QString::fromStdString(config_.AppTitle));

  SetAppModeButton();
  sb_Status->traderPane()->setVisible(config_.FirmInfoFlag);
  img_AppIcon->setVisible(config_.VisibleIcon);

  const QRect work = platform::workArea();
  // Without SingleModeFlag the window starts maximised. normalBounds_ is filled now all the same,
  // so that the first restore has bounds to go back to.
  maximized_ = !config_.SingleModeFlag;
  normalBounds_ = InitialNormalBounds(work);
  setGeometry(InitialMainWindowBounds(config_, work));
  bt_Max2->setVisible(!maximized_ && !isEmbedded());
  bt_Max->setVisible(maximized_ && !isEmbedded());
  bt_Min->setVisible(!isEmbedded());

  // Events already queued run here, while idleLock_, hook_ and tray_ are still null; handlers
  // reached from them must not count on these objects.
  platform::mainLoop().processPending();
  InitMainWindow();
  DrawCaptionImage();
  tm_UpdateTradeDate = platform::createTimer();
  tm_UpdateTradeDate->setInterval(500);
  tm_UpdateTradeDate->setOnTimeout([this] { UpdateTradeDate(); });
  tm_UpdateTradeDate->start();
  // The timer first fires after 500 milliseconds; this call fills the clock without that wait.
  UpdateTradeDate();
  if (!isEmbedded()) RegisterMainHotKey();
  SetTraderCaption();

  // The hook keeps a reference to the idle lock, so the lock is made first. The members are
  // declared in the same order, which destroys the hook before the lock.
  idleLock_ = std::make_unique<TIdleLock>(
      config_, ends_.showLockScreen ? ends_.showLockScreen : std::function<void()>(ShowLockScreen));
  hook_ = std::make_unique<TApplicationMessageHook>(messages_, *idleLock_);
  tray_ = std::make_unique<TTrayToggle>(*this, QSystemTrayIcon::isSystemTrayAvailable());
}

void Tfrm_Main::SetAppModeButton() {
  std::string caption;
  // The caption names the mode a click would switch to, not the current one: with SingleModeFlag
  // set it offers normal ordering. pl_AppModeClick puts this same caption into its question.
  config_.WordReplace->Replace(config_.SingleModeFlag ? "正常下单" : "单独下单", caption);
  TRzStatusPane* pane = sb_Status->appModePane();
  pane->setCaption(caption);
  pane->setToolTip(QString::fromStdString("切换至【" + caption + "】模式"));
  const bool spotTrading = !Trim(config_.ShortNameList->value("JQ")).empty();
  // Three conditions have to hold together: the host allows the switch, the window stands alone,
  // and the short name list has a non-blank entry for this key.
  pane->setVisible(host_.ShowSwitchAppMode() && !isEmbedded() && spotTrading);
  sb_Status->layOut();
}

void Tfrm_Main::InitMainWindow() {
  std::string trader;
  host_.GetParam("Trade.TraderID", trader);
  // The bar is hidden in the single-market layout and also when the trader, trimmed, matches the
  // trimmed guest name.
  sb_Status->setVisible(!config_.SingleMarketFlag && !platform::sameTextAscii(Trim(trader), Trim(config_.GuestName)));

  // The icon lies beside the program under the same name: /opt/app/trader gives
  // /opt/app/trader.ico. An empty path would turn into a file named just .ico, so it is ruled out
  // below.
  std::filesystem::path icon(programPath_);
  icon.replace_extension(".ico");
  const bool hasIcon = !programPath_.empty() && std::filesystem::exists(icon);
  if (hasIcon) {
    const QIcon programIcon(QString::fromStdString(icon.string()));
    QApplication::setWindowIcon(programIcon);
    setWindowIcon(programIcon);
  }

  // Embedded, the bar is 23 high instead of 25 and shows title and version as text, because
  // FormCreate has hidden the caption image. The left strip, hidden otherwise, appears 1 pixel
  // wide.
  if (isEmbedded()) {
    pnlLeftSide->setWidth(1);
    pnlLeftSide->show();
    pl_Title->setHeight(kEmbeddedTitleHeight);
    pl_Title->SetBorderSides({sdLeft, sdBottom});
    pl_Title->setAlignment(platform::TAlignment::taLeftJustify);
    std::string version;
    host_.GetVersion(version);
    pl_Title->setCaption(platform::Format("     【%s】  Ver:%s", windowTitle().toStdString(), version));
    if (hasIcon) img_AppIcon->setPicture(QIcon(QString::fromStdString(icon.string())).pixmap(16, 16).toImage());
  } else {
    img_AppIcon->setPicture(QApplication::windowIcon().pixmap(16, 16).toImage());
    // The comma makes the call fill the pointer first and then tests it; without a skin service
    // the gradient set up in the constructor stays.
    if (rt::ISkinService* skin = nullptr; (host_.GetSkinService(skin), skin)) {
      pl_Title->setGradientColorStart(skin->GetColor("form.title.panel.start", pl_Title->gradientColorStart()));
      pl_Title->setGradientColorStop(skin->GetColor("form.title.panel.stop", pl_Title->gradientColorStop()));
    }
  }
  rt::ISkinService* skin = nullptr;
  host_.GetSkinService(skin);
  // Black wins over the skin here: the single-market layout never asks for the skin's frame
  // colour.
  if (config_.SingleMarketFlag) cn_Main->setColor(platform::clBlack);
  else if (skin) cn_Main->setColor(skin->GetColor("form.window.frame", cn_Main->color()));

  BuildModuleButtons();
  if (!config_.SingleModeFlag) InitNewsTicker();
  BuildServerLights();
  systemMenu_->BuildSystemMenu(*mainWindowService_.GetActionList());
}

// Switches between normalBounds_ and the work area. The current geometry is noted before the
// window grows, since it could not be recovered afterwards; maximised, the frame loses its bottom
// side. maximized_ changes only after setGeometry, so a resize handled during that call still sees
// the old value.
void Tfrm_Main::bt_Max2Click() {
  if (isEmbedded()) return;
  TUpdatesLocked locked(*this);
  if (maximized_) {
    bt_Max->hide();
    setGeometry(normalBounds_);
    cn_Main->setFrameSides(TSides::all());
  } else {
    bt_Max->show();
    normalBounds_ = geometry();
    setGeometry(platform::workArea());
    cn_Main->setFrameSides({sdLeft, sdTop, sdRight});
  }
  maximized_ = !maximized_;
  // isHidden() looks at the button's own flag. isVisible() would also be false while the window
  // itself is not shown, and would give the wrong answer during start-up.
  bt_Max2->setVisible(bt_Max->isHidden());
}

void Tfrm_Main::LoadScreenTitle() {
  if (!config_.SingleMarketFlag) return;
  // Pretending to be maximised forces the toggle into its restore branch, which puts all frame
  // sides back and hides the restore button, whatever state the window was in.
  maximized_ = true;
  bt_Max2Click();
  const TScreenTitleSettings settings = ReadScreenTitleSettings(*host_.ConfigFile(), config_.AppTitle);
  pl_Title->setVisible(settings.showTitle);
  pnlTempTitle->setVisible(settings.showBigTitle);
  pnlTempTitle->setCaption(settings.title);
  pnlTempTitle->setColor(settings.back);
  // The present font is the starting point, and the configured text is then applied to it.
  platform::CanvasFont font = pnlTempTitle->textFont();
  ApplyFontText(settings.font, font);
  pnlTempTitle->setTextFont(font);
  // Never lower than its font: the title's glyphs are not cut.
  pnlTempTitle->setHeight(std::max(settings.height, font.lineHeight()));
  setGeometry(settings.bounds);
  // The toggle has normally cleared this already, but it returns at once in an embedded window,
  // where the flag set above would otherwise remain.
  maximized_ = false;
  bt_Max2->show();
  bt_Max->hide();
}

void Tfrm_Main::SaveScreenTitle() {
  if (!config_.SingleMarketFlag) return;
  host_.WriteConfig("窗口位置保存失败", [this](platform::IniFile& ini) { return SaveScreenBounds(ini, geometry()); });
}

// LeaveFullScreen goes back to the geometry noted here. maximized_ is not touched, so
// isMaximized() does not tell whether the window is in full screen.
void Tfrm_Main::EnterFullScreen() {
  TUpdatesLocked locked(*this);
  normalBounds_ = geometry();
  pl_Title->hide();
  setGeometry(platform::workArea());
}

void Tfrm_Main::LeaveFullScreen() {
  {
    // The inner block ends this lock before LoadScreenTitle runs, which takes one of its own
    // through the toggle.
    TUpdatesLocked locked(*this);
    pl_Title->show();
    pnlTempTitle->hide();
    setGeometry(normalBounds_);
  }
  // Outside the single-market layout this returns at once; inside it, the configured titles and
  // bounds replace those just set.
  LoadScreenTitle();
}

void Tfrm_Main::ApplicationActivated() {
  const bool again = activatedOnce_;
  activatedOnce_ = true;
  if (isVisible()) activateWindow();
  // The first activation is only remembered. From the second on, an embedded window brings back
  // the program's other top-level windows, but just those with a non-blank object name.
  if (!isEmbedded() || !again) return;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && !window->objectName().trimmed().isEmpty()) window->show();
}

void Tfrm_Main::showEvent(QShowEvent* event) {
  platform::Form::showEvent(event);
  LoadScreenTitle();
}

void Tfrm_Main::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  LayOutTitleBar();
  // The button is 15 square and keeps 4 pixels from the right edge: in a title 947 wide and 38
  // high it lands at 928, 11.
  bt_BigTitleClose->move(pnlTempTitle->width() - 15 - 4, (pnlTempTitle->height() - 15) / 2);
  // Below the minimum in either direction, say 199 by 400, the buttons have been placed but the
  // caption image and the module's frame are left alone.
  if (width() < kMinWidth || height() < kMinHeight) return;
  DrawCaptionImage();
  if (rt::IModuleFrame* frame = ActiveFrame()) {
    // Qt does not support exceptions passing through its event dispatch, so one thrown by the
    // module has to end here.
    try {
      frame->Resize();
    } catch (...) {
      // The module's own failure; the window keeps its new size.
    }
  }
}

bool Tfrm_Main::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == pl_Title || watched == img_Caption) && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    bt_Max2Click();
    return true;
  }
  if (watched == img_Caption && event->type() == QEvent::Resize) DrawCaptionImage();
  // The title panels also change height without the window being resized, as in InitMainWindow and
  // LoadScreenTitle, so the buttons are placed again from here.
  if ((watched == pl_Title || watched == pnlTempTitle) && event->type() == QEvent::Resize) {
    LayOutTitleBar();
    bt_BigTitleClose->move(pnlTempTitle->width() - 15 - 4, (pnlTempTitle->height() - 15) / 2);
  }
  return platform::Form::eventFilter(watched, event);
}

// Everything is measured from the right edge: in a bar 943 wide, close stands at 921, maximise and
// restore share 902, and minimise is at 883, which leaves 1 pixel between the 18-pixel buttons.
void Tfrm_Main::LayOutTitleBar() {
  const int w = pl_Title->width();
  bt_Close->move(w - kCloseRight, kTitleButtonTop);
  bt_Max->move(w - kMaxRight, kTitleButtonTop);
  bt_Max2->move(w - kMaxRight, kTitleButtonTop);
  bt_Min->move(w - kMinRight, kTitleButtonTop);
  bt_SysMenu->move(w - kSysMenuRight, kTitleButtonTop);
  // The two vectors run in parallel: each button needs its offset at the same index.
  for (size_t i = 0; i < actionButtons_.size(); ++i) actionButtons_[i]->move(w - actionButtonRights_[i], 2);
  // A gap of 0 leaves the caption's width alone. With a bar of 943, a gap of 200 and the caption
  // at 32 the width is 711; a very narrow bar gives 0 instead of a negative width.
  if (captionRightGap_ != 0) img_Caption->resize(std::max(0, w - captionRightGap_ - img_Caption->x()), img_Caption->height());
}

}  // namespace shell
