#pragma once
// The plug-in bound to a host and to a test middleware that serves ten rows
// per list and accepts financing applications; what the middleware got.
#include <string>
#include <vector>

#include "platform/core/float_to_text.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/modal_run.h"
#include "plugins/financing/core/log_writer.h"
#include "plugins/financing/frames/tests/frame_host.h"
#include "plugins/financing/windows/financing_apply_dialog.h"

namespace loanwell::testing {

class WindowHost : public FrameHost {
 protected:
  WindowHost() {
    middleware.setFinancingRows(10);
    middleware.answerApplications(true, "");
  }

  // "NAME=value ..." per call of the RzService operation, in order.
  std::vector<std::string> applications(const std::string& operation) const {
    std::vector<std::string> out;
    for (const auto& call : middleware.received()) {
      if (call.request.operation != operation) continue;
      std::string line;
      for (const auto& [name, value] : call.request.params) {
        const bool real = value.kind == testbed::WireKind::Double;
        line += (line.empty() ? "" : " ") + name + "=" + (real ? platform::FloatToStr(value.real) : value.text);
      }
      out.push_back(line);
    }
    return out;
  }
  // OK is disabled and the heading says why; clicked with an amount past its
  // disabled button (as a key could reach the handler), the dialog stays open.
  static void expectNoSubmit(TfrmFinancingApplyDialog& dialog, const std::string& reason, TKxNumericEdit& amount) {
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    EXPECT_EQ(dialog.DisabledReason(), reason);
    EXPECT_EQ(dialog.lblFormSubKind->caption(), reason);
    amount.SetValue(5000);
    dialog.btnOk->setEnabled(true);
    dialog.btnOk->click();
    EXPECT_EQ(dialog.modalResult(), platform::mrNone);
  }
  // The plug-in's day log as it stands.
  static std::string pluginLog() {
    GetSysLogManager().Flush();
    return platform::fromGbk(platform::testing::readBytes(GetSelfParams().Logs.FileName));
  }
  // How many queries of the code the middleware got.
  size_t queriesOf(const std::string& code) const {
    size_t count = 0;
    for (const std::string& query : queries()) count += query.rfind(code + ":", 0) == 0;
    return count;
  }
};

}  // namespace loanwell::testing
