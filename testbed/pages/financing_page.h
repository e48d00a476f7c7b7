#pragma once
// The financing page of the testbed's page module: a button for each window
// the financing plug-in registers with the host by name; a click shows that
// window, made through the host's registry (FindFrame), beside the buttons.
#include <QPointer>
#include <string>
#include <vector>

#include "platform/gui/form.h"

class TKxBitBtn;
class TKxHTMLLabel;
class TKxPanel;

namespace rt {
struct IModuleService;
}

namespace testbed {

class TFinancingPage : public platform::Form {
  Q_OBJECT
 public:
  TFinancingPage(rt::IModuleService& host, QWidget* parent = nullptr);

  // Shows the window registered under the name; a name nothing registered says so.
  void ShowWindow(const std::string& frameName);
  QWidget* shownWindow() const { return shown_; }
  const std::vector<TKxBitBtn*>& buttons() const { return buttons_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  rt::IModuleService& host_;
  std::vector<TKxBitBtn*> buttons_;
  TKxHTMLLabel* heading_;
  TKxPanel* area_;
  QPointer<QWidget> shown_;
};

// The financing windows by the names the plug-in registers them under, with their captions.
struct TFinancingWindowName {
  const char* frameName;
  const char* caption;
};
const std::vector<TFinancingWindowName>& FinancingWindowNames();

}  // namespace testbed
