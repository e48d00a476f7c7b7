/*
 * Prepares a frame once, shows it, and keeps it filling its parent. PrepareFrame aligns the frame,
 * then runs the virtual InitFrame, where derived classes add their set-up. Parents that do not lay
 * out their children themselves are followed through an event filter on their resizes.
 */
#include "plugins/financing/frames/frame_base.h"

#include <QEvent>
#include <QSplitter>

#include "platform/gui/form.h"
#include "plugins/financing/core/caption_walk.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/word_data.h"

namespace loanwell {

TFrameBase::TFrameBase(QWidget* parent) : TFrame(parent) { resize(675, 405); }

TFrameBase::~TFrameBase() = default;

void TFrameBase::SetCaption(const std::string& text) { caption_ = GetWordReplace().Replace(text); }

void TFrameBase::PrepareFrame() {
  if (align() != platform::TAlign::alClient) AlignClient();
  // Shown even when the set-up failed, as far as it went.
  struct ShowAtEnd {
    TFrameBase* frame;
    // Being a destructor, this also covers the early return for a frame already prepared.
    ~ShowAtEnd() { frame->show(); }
  } showAtEnd{this};
  if (prepared_) return;
  // Set before InitFrame, so neither a nested call nor one after a failed set-up runs it again.
  prepared_ = true;
  InitFrame();
}

void TFrameBase::AlignClient() {
  QWidget* parent = parentWidget();
  const bool aligningParent = qobject_cast<platform::Control*>(parent) || qobject_cast<platform::Form*>(parent);
  setAlign(platform::TAlign::alClient);
  // Aligning parents and splitters place the frame themselves; the last test keeps the filter from
  // being installed twice.
  if (!parent || aligningParent || qobject_cast<QSplitter*>(parent) || followed_ == parent) return;
  followed_ = parent;
  parent->installEventFilter(this);
  setGeometry(parent->rect());
}

void TFrameBase::ActivateFrame(int32_t id) {
  if (id != 0) frameId_ = id;
  ShowFrame();
}

void TFrameBase::InitFrame() { TranslateCaptions(); }

void TFrameBase::TranslateCaptions() {
  loanwell::TranslateCaptions(
      this, [](const std::string& text) { return GetWordReplace().Replace(text); }, GetWordData());
}

bool TFrameBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == followed_ && event->type() == QEvent::Resize) setGeometry(followed_->rect());
  return TFrame::eventFilter(watched, event);
}

}  // namespace loanwell
