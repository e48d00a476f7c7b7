#pragma once
// The base of the shell's free-standing windows: borderless, skinned and
// always on top, with a title bar of its own (icon, caption, help, minimise,
// maximise or restore, close), moved by its title, resized by its frame,
// never smaller than 300 by 200, maximised to the work area. Descendants put
// their controls on clientPanel() and hook into five virtual operations.
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/drag_to_move.h"
#include "platform/gui/form.h"

class TKxContainer;
class TKxControlButton;
class TKxPanel;

namespace platform {
class ImageBox;
class KeyPreview;
}  // namespace platform

namespace shell {

class TEdgeResizer;
class Tfrm_ModuleFormBase;

// Frees a module form the way it must go: DestroyForm first, then the window.
struct TModuleFormDeleter {
  void operator()(Tfrm_ModuleFormBase* form) const;
};
template <class T>
using TModuleFormPtr = std::unique_ptr<T, TModuleFormDeleter>;

class Tfrm_ModuleFormBase : public platform::Form {
  Q_OBJECT
 public:
  enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
  using TBorderIcons = uint8_t;
  static constexpr int kMinWidth = 300, kMinHeight = 200;
  static constexpr int kMoveGuardMs = 200;

  // Makes a form of class T; its InitForm runs once the whole form stands.
  template <class T, class... Args>
  static TModuleFormPtr<T> Create(Args&&... args) {
    TModuleFormPtr<T> form(new T(std::forward<Args>(args)...));
    static_cast<Tfrm_ModuleFormBase*>(form.get())->FormCreate();
    return form;
  }

  // A blank text shows the application's title.
  void SetTitle(const std::string& text);
  const std::string& title() const { return title_; }
  std::string titleBarCaption() const;

  TBorderIcons borderIcons() const { return borderIcons_; }
  // Also shows or hides the title buttons that the icons ask for.
  void setBorderIcons(TBorderIcons icons);
  // Empties the border icons and nothing else: the buttons on show stay.
  void clearBorderIcons() { borderIcons_ = 0; }

  bool isMaximized() const { return maximized_; }
  // Both refused without the maximise icon.
  void Maximize();
  void Restore();
  // The bounds a restore puts back.
  QRect savedBounds() const { return saved_; }
  // True while a press on the title would move the window.
  bool titleMoves() const;

  TKxPanel* clientPanel() const { return pl_Container; }
  TKxPanel* titlePanel() const { return pl_Title; }
  TKxContainer* frame() const { return sc_Container; }

 protected:
  explicit Tfrm_ModuleFormBase(QWidget* parent = nullptr);
  ~Tfrm_ModuleFormBase() override;

  // At the end of creation: the title becomes 4 blanks and the trimmed caption.
  virtual void InitForm();
  // On each show, after the skin pass.
  virtual void ShowForm() {}
  // Never called; kept so the operations keep their order.
  virtual void ReservedVirtual() {}
  virtual void CloseForm() {}
  // Before the window goes.
  virtual void DestroyForm() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct TModuleFormDeleter;

  // The steps of creation that need the descendant's size and caption, then InitForm.
  void FormCreate();
  void ApplyFormSkin();
  void toggleMaximized();
  void showMaximizeButtons();
  void layOutTitleButtons();

  std::string title_;
  TBorderIcons borderIcons_ = biMaximize;
  bool maximized_ = false;
  uint32_t lastToggleTick_ = 0;
  bool toggled_ = false;
  QRect saved_;

  TKxContainer* sc_Container;
  TKxPanel* pl_Title;
  platform::ImageBox* img_AppIcon;
  TKxControlButton* bt_Help;
  TKxControlButton* bt_Min;
  TKxControlButton* bt_Max;
  TKxControlButton* bt_Max2;
  TKxControlButton* bt_Close;
  TKxPanel* pl_Container;
  platform::DragToMove titleDrag_;
  TEdgeResizer* edgeResizer_;
  platform::KeyPreview* keyPreview_;
};

}  // namespace shell
