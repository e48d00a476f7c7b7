#pragma once
// The base of the plug-in's query windows, "公共模块Form": the platform's
// frame and caption; its maximise buttons do nothing.
#include "plugins/financing/forms/form_container_base.h"

namespace loanwell {

class TfrmPBFormBase : public TfrmContainerBase {
  Q_OBJECT
 public:
  explicit TfrmPBFormBase(QWidget* parent = nullptr);
};

}  // namespace loanwell
