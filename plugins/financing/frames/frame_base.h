#pragma once
// The root of the plug-in's frames: a control placed on a window or another
// frame that owns its components (a window's caption walk leaves them to the
// frame), with a caption, a frame id and its preparation.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/control.h"

namespace loanwell {

// The platform's frame, by whose class name the caption walk knows a frame.
class TFrame : public platform::Control {
  Q_OBJECT
 public:
  using platform::Control::Control;
};

class TFrameBase : public TFrame {
  Q_OBJECT
 public:
  // 675 by 405, 宋体 9 points.
  explicit TFrameBase(QWidget* parent = nullptr);
  ~TFrameBase() override;

  // Makes a frame of class T on owner (its parent; none: the caller owns it),
  // sets its frame id and prepares it. An error while the frame is made or
  // prepared reaches the caller, and no half-made frame stays on owner.
  template <class T, class... Args>
  static T* Create(QWidget* owner, int32_t frameId, Args&&... args) {
    auto frame = std::make_unique<T>(owner, std::forward<Args>(args)...);
    frame->SetFrameID(frameId);
    frame->PrepareFrame();
    frame->created_ = true;
    return frame.release();
  }

  const std::string& Caption() const { return caption_; }
  // Word-replaced.
  void SetCaption(const std::string& text);
  int32_t FrameID() const { return frameId_; }
  void SetFrameID(int32_t id) { frameId_ = id; }
  bool Created() const { return created_; }
  bool Prepared() const { return prepared_; }

  // Fills the parent's client area (unless already aligned), runs InitFrame
  // once (a frame is prepared once; later calls only show it) and shows it.
  void PrepareFrame();
  // Fills the parent's client area and follows its size.
  void AlignClient();
  // A non-zero id replaces the frame id; then the frame is shown (ShowFrame).
  void ActivateFrame(int32_t id);

 protected:
  // The frame's own set-up, run by its preparation; each class runs its
  // parent's first. Here: the captions go through the word replacement.
  virtual void InitFrame();
  // What showing the frame (ActivateFrame) does; nothing here.
  virtual void ShowFrame() {}
  // Lets go of what the frame holds. A class that has something to free runs
  // its own from its destructor too: C++ runs no override from a base's.
  virtual void DestroyFrame() {}
  void TranslateCaptions();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string caption_;
  int32_t frameId_ = 0;
  bool created_ = false;
  bool prepared_ = false;
  QPointer<QWidget> followed_;  // a plain parent whose size the frame follows
};

}  // namespace loanwell
