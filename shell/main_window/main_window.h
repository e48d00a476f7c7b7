#pragma once
// The program's one main window: borderless and skinned, with a title bar of
// its own. Every group of module frames gets a title-bar button and a page,
// whose form is made on the first click; module menus and the shared actions
// add buttons too. Below, the status bar with the trader, the status text,
// the news ticker, the clock, the message indicator and the connection
// lights. It answers the host's window messages and the embedding program's
// copy-data, counts idle time for the automatic lock, hides to the tray on
// its hot key, and on close tells the modules, saves the settings and ends
// the program.
#include <QPointer>
#include <QRect>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/drag_to_move.h"
#include "platform/gui/form.h"
#include "platform/window/copy_data.h"
#include "platform/window/window_handle.h"
#include "shell/main_window/frame_groups.h"

class TKxContainer;
class TKxControlButton;
class TKxPanel;
class QMenu;

namespace platform {
class ImageBox;
class Timer;
}  // namespace platform

namespace rt {
class TNetworkService;
struct IModuleFrame;
struct TModuleMenuItem;
struct TSystemConfig;
}  // namespace rt

namespace shell {

class TApplicationMessageHook;
class TEdgeResizer;
class TIdleLock;
class TMainStatusBar;
class TMainWindowService;
class TMessageService;
class TModulePages;
class TModuleService;
class TNewsTicker;
class TServerLights;
class TSystemMenu;
class TTitleButton;
class TTrayToggle;

class Tfrm_Main : public platform::Form, public platform::MessageReceiver {
  Q_OBJECT
 public:
  // What the window works with; the start routine's services.
  struct TServices {
    TModuleService& host;
    TMessageService& messages;
    TMainWindowService& mainWindow;
    rt::TNetworkService* network = nullptr;  // none: no connection lights
    std::string programPath;                 // started again on a mode switch
    // How long a reply to the embedding program may take.
    std::chrono::milliseconds embedReplyTime{2000};
  };
  // The ways out of the window; tests replace them. Empty ones do what the program does.
  struct TProcessEnds {
    // Ends the process with the code, its log written out.
    std::function<void(int code)> endProcess;
    // Starts the program again in the other mode; false when it could not start.
    std::function<bool(bool toSingleOrder, const std::string& trader, const std::string& password)> restartInMode;
    std::function<void()> showLockScreen;
  };

  static constexpr int kMinWidth = 200, kMinHeight = 100;
  static constexpr int kTitleHeight = 25, kEmbeddedTitleHeight = 23;
  // bt_SysMenu's left from the title bar's right edge: the action buttons start 10 pixels right of it.
  static constexpr int kSysMenuRight = 79;
  // The id of the hot key Ctrl+HotKey.
  static constexpr int kHotKeyId = 0xC0DE;

  explicit Tfrm_Main(TServices services, TProcessEnds ends = {});
  ~Tfrm_Main() override;

  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override;

  // Activates a module group: its form is made on first use, its page shown.
  // An error while the form is made passes on, and the next activation tries again.
  void DoMenuBtnClick(int groupIndex);
  // A module menu button: its target group is activated, then every module menu hears of the click.
  void DoCustomMenuBtnClick(rt::TModuleMenuItem& item);
  // Maximise or restore (the title's double click).
  void bt_Max2Click();
  // The single-quote layout, on every show.
  void LoadScreenTitle();
  void SaveScreenTitle();
  void EnterFullScreen();
  void LeaveFullScreen();
  void RunActionByName(const std::string& name);
  // The status bar's mode button: asks, then restarts the program in the other mode.
  void pl_AppModeClick();
  // The hot key was pressed.
  void HotKeyPressed();
  // The news ticker's next item (also at the end of each pass).
  void ShowNextNews();
  // One tick of the clock pane.
  void UpdateTradeDate();

  bool isEmbedded() const { return parentHandle_ != 0; }
  bool isMaximized() const { return maximized_; }
  QRect normalBounds() const { return normalBounds_; }
  const std::vector<TFrameGroup>& groups() const { return groups_; }
  // The buttons of the title bar (module groups, module menus, actions), in creation order.
  const std::vector<TTitleButton*>& titleButtons() const { return titleButtons_; }
  TTitleButton* preselectedButton() const { return preselected_; }
  TModulePages* pages() const { return pc_Module; }
  TMainStatusBar* statusBar() const { return sb_Status; }
  TServerLights* lights() const { return lights_.get(); }
  TNewsTicker* newsTicker() const { return news_.get(); }
  TIdleLock* idleLock() const { return idleLock_.get(); }
  TTrayToggle* tray() const { return tray_.get(); }
  TKxPanel* titlePanel() const { return pl_Title; }
  // The hidden system-menu button and the menu it drops down.
  TKxControlButton* systemMenuButton() const { return bt_SysMenu; }
  TSystemMenu* systemMenu() const { return systemMenu_.get(); }
  TKxPanel* bigTitle() const { return pnlTempTitle; }
  TKxContainer* frame() const { return cn_Main; }
  platform::ImageBox* captionImage() const { return img_Caption; }
  platform::ImageBox* appIcon() const { return img_AppIcon; }
  TKxControlButton* closeButton() const { return bt_Close; }
  TKxControlButton* restoreButton() const { return bt_Max; }
  TKxControlButton* maximizeButton() const { return bt_Max2; }
  TKxControlButton* minimizeButton() const { return bt_Min; }
  TKxPanel* leftSide() const { return pnlLeftSide; }
  int analyseMarketPos() const { return analyseMarketPos_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Creation, in the order the window stands up.
  void FormCreate();
  void InitMainWindow();
  void BuildModuleButtons();
  int AddModuleMenuButtons(int x);
  // The shared actions' buttons from the right; the left edge they leave free.
  int AddActionButtons();
  void PlaceCaptionImage(int x, int c);
  void DrawCaptionImage();
  void InitNewsTicker();
  void BuildServerLights();
  void RegisterMainHotKey();
  void SetTraderCaption();
  void SetAppModeButton();

  TTitleButton* AddTitleButton(const std::string& caption);
  void LayOutTitleBar();
  void ActivateGroup(int groupIndex, const std::string& activeName);
  rt::IModuleFrame* ActiveFrame() const;
  void ApplicationActivated();

  // Messages.
  void ShowStatusText(const std::string& text, bool isError);
  void ShowScreenTitleMessage(platform::WParam wParam, platform::LParam lParam);
  void HandleCopyData(platform::WindowHandle from, const platform::CopyDataStruct& data);
  void SendToParent(const std::string& text);

  // Closing.
  void FormClose();
  void EndProcess(int code);

  // Status bar reactions.
  void ShowTraderInfo();
  void ShowMessagePopup();
  void N1Click();
  void N2Click();
  void ShowConnectionStatus();

  TModuleService& host_;
  TMessageService& messages_;
  TMainWindowService& mainWindowService_;
  rt::TNetworkService* network_;
  rt::TSystemConfig& config_;
  const std::string programPath_;
  const std::chrono::milliseconds embedReplyTime_;
  TProcessEnds ends_;

  platform::WindowHandle parentHandle_ = 0;
  bool maximized_ = false;
  bool activatedOnce_ = false;
  bool closeConfirmed_ = false;
  bool closing_ = false;
  QRect normalBounds_;
  int analyseMarketPos_ = 2;

  std::vector<TFrameGroup> groups_;
  std::vector<TTitleButton*> titleButtons_;
  std::vector<TTitleButton*> actionButtons_;
  std::vector<int> actionButtonRights_;  // each action button's left, from the title bar's right edge
  int captionRightGap_ = 0;              // img_Caption's right edge, from the title bar's right edge
  TTitleButton* preselected_ = nullptr;

  TKxContainer* cn_Main;
  TKxPanel* pl_Title;
  platform::ImageBox* img_AppIcon;
  platform::ImageBox* img_Caption;
  TKxControlButton* bt_Close;
  TKxControlButton* bt_Max;
  TKxControlButton* bt_Max2;
  TKxControlButton* bt_Min;
  TKxControlButton* bt_SysMenu;
  TKxContainer* cn_Module;
  TModulePages* pc_Module;
  TKxPanel* pnlTempTitle;
  TKxControlButton* bt_BigTitleClose;
  TMainStatusBar* sb_Status;
  TKxPanel* pnlLeftSide;
  QMenu* pop_Message;

  std::unique_ptr<platform::Timer> tm_UpdateTradeDate;
  std::unique_ptr<TServerLights> lights_;
  std::unique_ptr<TNewsTicker> news_;
  std::unique_ptr<TIdleLock> idleLock_;
  std::unique_ptr<TApplicationMessageHook> hook_;
  std::unique_ptr<TTrayToggle> tray_;
  std::unique_ptr<TSystemMenu> systemMenu_;
  std::unique_ptr<platform::CopyDataEndpoint> endpoint_;
  platform::DragToMove titleDrag_;
  TEdgeResizer* edgeResizer_ = nullptr;
};

}  // namespace shell
