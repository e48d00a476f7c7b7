#pragma once
// The small two-screen light that shows one connection in the status bar:
// linked, the left screen lights for data sent and the right one for data
// received; unlinked, a picture with a red cross.
#include <functional>

#include "platform/gui/control.h"

enum TLsLight { llNone, llLocal, llRemote, llLocalRemote };

class TLmLinkStateBase : public platform::Control {
  Q_OBJECT
 public:
  explicit TLmLinkStateBase(QWidget* parent = nullptr);

  TLsLight lsLight() const { return lsLight_; }
  void setLsLight(TLsLight value);
  bool linked() const { return linked_; }
  void setLinked(bool value);

  std::function<void()> OnEnter;
  std::function<void()> OnExit;

 protected:
  virtual void PaintLinked(platform::Canvas& canvas) {}
  virtual void PaintUnlinked(platform::Canvas& canvas) {}

  void paintTo(platform::Canvas& canvas) override;
  void mouseEnterNotify() override;
  void mouseLeaveNotify() override;

 private:
  TLsLight lsLight_ = llNone;
  bool linked_ = true;
};

class TLmLinkState : public TLmLinkStateBase {
  Q_OBJECT
 public:
  using TLmLinkStateBase::TLmLinkStateBase;

 protected:
  void PaintLinked(platform::Canvas& canvas) override;
  void PaintUnlinked(platform::Canvas& canvas) override;
};
