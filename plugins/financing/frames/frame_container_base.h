#pragma once
// A frame whose components lie in one Kx container, skinned by the host when
// the frame is prepared.
#include "controls/container.h"
#include "plugins/financing/frames/frame_base.h"

namespace loanwell {

class TFrameContainerBase : public TFrameBase {
  Q_OBJECT
 public:
  explicit TFrameContainerBase(QWidget* parent = nullptr);

  // Client-aligned, frame width 5; everything of the frame lies in it.
  TKxContainer* KxContainer;

 protected:
  // The captions, then the host's skin over the frame.
  void InitFrame() override;
};

}  // namespace loanwell
