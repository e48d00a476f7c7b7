/*
 * Puts one client-aligned container on the frame and, on preparation, applies the host's skin
 * after the captions are translated.
 */
#include "plugins/financing/frames/frame_container_base.h"

#include "controls/container.h"
#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/skin_service.h"

namespace loanwell {

TFrameContainerBase::TFrameContainerBase(QWidget* parent) : TFrameBase(parent), KxContainer(new TKxContainer(this)) {
  KxContainer->setObjectName(QStringLiteral("KxContainer"));
  KxContainer->setFrameWidth(5);
  KxContainer->setAlign(platform::TAlign::alClient);
}

void TFrameContainerBase::InitFrame() {
  TFrameBase::InitFrame();
  // Without a skin service the frame keeps its own look.
  if (rt::ISkinService* skin = SharedHost().Skin) skin->ApplySkin(this, -1);
}

}  // namespace loanwell
