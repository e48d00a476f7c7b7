#pragma once
// The notification window: it slides up at the bottom right of the work
// area with a title, a picture, a message in colour-tag markup, the trader's
// id and, when there is more to see, a "详细>>" link. It closes itself after
// 8 seconds on screen; several stand one above the other.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/ini_file.h"
#include "platform/gui/drag_to_move.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"

class QVariantAnimation;
class TKxHTMLLabel;
class TKxPanel;

namespace platform {
class CustomPanel;
class ImageBox;
class Label;
}  // namespace platform

namespace shell {

class TfrmMessage : public platform::Form {
  Q_OBJECT
 public:
  static constexpr int kWidth = 331, kHeight = 185;
  static constexpr int kShowMs = 8000, kAnimationMs = 500;

  TfrmMessage();
  ~TfrmMessage() override;

  // A text blank after trimming changes nothing.
  void SetTitle(const std::string& text);
  // The "详细>>" link shows exactly when there is an event.
  void SetMoreEvent(std::function<void()> event);
  // "#Msg" and an id takes title, text and picture from Message.ini; "#MORE"
  // and a text shows the text with a link to the message browse window.
  void SetText(const std::string& text);

  // Takes the lowest free place above the bottom right of the work area and slides in.
  void ShowToast();
  // Timer, close mark and link all end here; the window goes once control is back in the loop.
  void CloseToast();
  // The link: the window closes first, then the event runs.
  void MoreClicked();

  std::string title() const;
  std::string text() const;
  std::string traderId() const;
  bool moreShown() const;
  const QImage& picture() const;
  int slot() const { return slot_; }
  bool closing() const { return closing_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend void ShowMessageToast(const std::string&, const std::string&, std::function<void()>);

  // Slides the content in (from the bottom) or out (downwards); then done runs.
  void slide(bool in, std::function<void()> done);

  std::unique_ptr<platform::IniFile> messageIni_;
  std::string resourcePath_;
  std::function<void()> moreEvent_;
  int slot_ = -1;
  bool closing_ = false;

  TKxPanel* RzPanelBg;
  platform::CustomPanel* RzPanelTop;
  platform::ImageBox* Image1;
  platform::ImageBox* imgClose;
  platform::ImageBox* Image2;
  platform::ImageBox* ImgInfo;
  platform::Label* lblTitle;
  TKxHTMLLabel* lblHint;
  platform::Label* lblMore;
  platform::Label* pnlTitle;
  std::unique_ptr<platform::Timer> TimerShow;
  QVariantAnimation* animation_ = nullptr;
  platform::DragToMove drag_;
};

// Shows a notification and returns at once. onMore may be empty.
void ShowMessageToast(const std::string& text, const std::string& title, std::function<void()> onMore);

// The notifications on screen.
int MessageToastsOnScreen();

}  // namespace shell
