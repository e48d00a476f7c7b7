/*
 * Builds a column of buttons from the table of window names and shows the chosen window in a panel
 * beside them. ShowWindow serves both the buttons and outside callers: it destroys the window
 * shown before, asks the host for the form class and embeds the new form in area_. Positions are
 * set by hand in resizeEvent, without a layout.
 */
#include "testbed/pages/financing_page.h"

#include <QResizeEvent>

#include "controls/bit_btn.h"
#include "controls/html_label.h"
#include "controls/panel.h"
#include "runtime/contract/form_class.h"
#include "runtime/contract/module_service.h"

namespace testbed {

namespace {
constexpr int kButtonWidth = 130, kButtonHeight = 25, kMargin = 10;
}

const std::vector<TFinancingWindowName>& FinancingWindowNames() {
  static const std::vector<TFinancingWindowName> names = {
      {"DARevaz.RZWillApply", "融资意向申请"}, {"DARevaz.RZBillApply", "仓单融资申请"},
      {"DARevaz.RZPactApply", "合同融资申请"}, {"DARevaz.RZMoney", "融资账户查询"},
      {"DARevaz.RZBill", "仓单融资查询"},      {"DARevaz.RZPact", "合同融资查询"},
      {"DARevaz.RZHoldPact", "订货融资合同查询"},
  };
  return names;
}

TFinancingPage::TFinancingPage(rt::IModuleService& host, QWidget* parent) : platform::Form(parent), host_(host) {
  setWindowTitle(QStringLiteral("融资"));
  setColor(0xF3F4F0);
  int y = kMargin;
  for (const TFinancingWindowName& name : FinancingWindowNames()) {
    auto* button = new TKxBitBtn(this);
    button->setCaption(name.caption);
    button->setGeometry(kMargin, y, kButtonWidth, kButtonHeight);
    // Asked once, while the page is built: a window registered later leaves its button disabled.
    button->setEnabled(host_.FindFrame(name.frameName) != nullptr);
    const std::string frameName = name.frameName;
    button->OnClick = [this, frameName] { ShowWindow(frameName); };
    buttons_.push_back(button);
    // Buttons are 31 pixels apart, at y 10, 41, 72 and so on.
    y += kButtonHeight + 6;
  }
  heading_ = new TKxHTMLLabel(this);
  heading_->move(2 * kMargin + kButtonWidth, kMargin);
  heading_->setCaption("请选择左侧的融资窗口");
  area_ = new TKxPanel(this);
  area_->setColor(platform::clWhite);
  area_->setBorderColor(0x999999);
  resize(640, 360);
}

void TFinancingPage::ShowWindow(const std::string& frameName) {
  // The QPointer turns null by itself, so after an unknown name shownWindow() returns null, which
  // the demo takes as a failure to open.
  delete shown_.data();
  const rt::TFormClass formClass = host_.FindFrame(frameName);
  if (!formClass) {
    heading_->setCaption("<RED>" + frameName + "</C> 没有注册");
    return;
  }
  shown_ = formClass->CreateForm(area_);
  // Qt::Widget drops any top-level window flags, so the form sits inside the panel. setParent also
  // hides a widget, hence the show() below.
  shown_->setParent(area_, Qt::Widget);
  shown_->setGeometry(area_->alignClientRect().toQRect());
  shown_->show();
  heading_->setCaption("<B>" + shown_->windowTitle().toStdString() + "</F>  <$00808080>" + frameName + "</C>");
}

void TFinancingPage::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  const int left = 2 * kMargin + kButtonWidth, top = heading_->y() + heading_->height() + 6;
  // At 640 wide, left is 150 and the area gets 480. The max keeps a very small page from giving
  // negative sizes.
  area_->setGeometry(left, top, std::max(0, width() - left - kMargin), std::max(0, height() - top - kMargin));
  if (shown_) shown_->setGeometry(area_->alignClientRect().toQRect());
}

}  // namespace testbed
