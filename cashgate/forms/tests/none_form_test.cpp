// The base window's captions and the captions Bank.ini sets by component name.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "cashgate/controls/red_tab_set.h"
#include "cashgate/core/app_path.h"
#include "cashgate/forms/io_captions.h"
#include "cashgate/forms/none_form.h"
#include "controls/custom_button.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/label.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

class BaseFormTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  BaseFormTest() { setAppPath(folder.path()); }
  // Clears the process-wide path while the folder still exists, since members are destroyed after
  // this body.
  ~BaseFormTest() override { setAppPath({}); }
  void writeIni(const std::string& text) {
    // The file is written in GBK, not in the UTF-8 of this source, because that is how a site's
    // Bank.ini is encoded.
    platform::testing::writeBytes(folder / "Bank.ini", platform::toGbk(text));
  }

  platform::testing::TempFolder folder;
};

// A window of the library: its controls first, then the base window's create step.
class SampleForm : public TfrmNoneForm {
 public:
  // No owner and a dialog frame; the second text is the design caption that stays when Bank.ini
  // has no key for the name.
  explicit SampleForm(const std::string& name) : TfrmNoneForm(nullptr, true, name, "登录资金划转") {
    for (const char* tabSetName : {"RTBIOKind", "RTBOther"}) {
      auto* tabSet = new TRedTabSet(PanMore());
      tabSet->setObjectName(tabSetName);
      // A tab from design time, put in so the tests can see that loading replaces it, even by
      // nothing when the section is missing.
      tabSet->Tabs().AddStrings({"设计时"});
      // Set before FormCreate, otherwise the event for the first tab would go unrecorded.
      tabSet->OnClick = [this, tabSet] {
        clicks.push_back(tabSet->objectName().toStdString() + ":" + std::to_string(tabSet->TabIndex()));
      };
    }
    // Comes last, as it searches the window for tab sets that already exist.
    FormCreate();
  }
  std::vector<std::string> tabs(const char* tabSetName) const {
    return findChild<TRedTabSet*>(tabSetName)->Tabs().Strings();
  }
  int tabIndex(const char* tabSetName) const { return findChild<TRedTabSet*>(tabSetName)->TabIndex(); }

  std::vector<std::string> clicks;  // "tab set:tab" of each click event
};

TEST_F(BaseFormTest, CaptionComesFromLabelCaptionUnderTheWindowsName) {
  // The value holds a second equals sign: the key ends at the first one and the rest stays in the
  // caption.
  writeIni("[LabelCaption]\r\nfrmLoginMoney=资金登录=测试\r\n");
  EXPECT_EQ(SampleForm("frmLoginMoney").windowTitle(), "资金登录=测试");
  EXPECT_EQ(SampleForm("frmOther").windowTitle(), "登录资金划转");
}

TEST_F(BaseFormTest, WithoutBankIniTheDesignCaptionStays) {
  EXPECT_EQ(SampleForm("frmLoginMoney").windowTitle(), "登录资金划转");
}

TEST_F(BaseFormTest, RedTabSetsTakeTheirSectionsValues) {
  writeIni("[RTBIOKind]\r\n0=全部\r\n1=入金\r\n2=出金=转出\r\n");
  const SampleForm form("frmCashgate");
  EXPECT_EQ(form.tabs("RTBIOKind"), (std::vector<std::string>{"全部", "入金", "出金=转出"}));
  // There is no [RTBOther] section, so the design tab is gone and the index below is -1.
  EXPECT_TRUE(form.tabs("RTBOther").empty());
  // The first tab is selected as when the window set them, its event told.
  EXPECT_EQ(form.tabIndex("RTBIOKind"), 0);
  EXPECT_EQ(form.tabIndex("RTBOther"), -1);
  // One event in total: the empty tab set has no first tab to select and reports nothing.
  EXPECT_EQ(form.clicks, std::vector<std::string>{"RTBIOKind:0"});
}

TEST_F(BaseFormTest, ADialogFrameKeepsItsSize) {
  SampleForm form("frmLoginMoney");
  form.setClientSize(360, 200);
  // A fixed size shows in Qt as equal minimum and maximum sizes.
  EXPECT_EQ(form.minimumSize(), QSize(360, 200));
  EXPECT_EQ(form.maximumSize(), QSize(360, 200));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  // The panels fill the window; the status strip sits at the bottom of the inner one.
  form.show();
  EXPECT_EQ(form.PanBack()->geometry(), QRect(0, 0, 360, 200));
  // The strip is 24 high, so in a window of 200 it starts at 200 - 24 = 176.
  EXPECT_EQ(form.PanStatu()->geometry(), QRect(0, 176, 360, 24));
}

TEST_F(BaseFormTest, LabelsAndButtonsTakeTheirSectionsCaptionsByName) {
  // Two keys sit in the wrong place on purpose: lblUserID also appears under [IOButton] and must
  // not reach the label, and ChkAuto names a check box, which neither section serves.
  writeIni("[IOLabel]\r\nlblUserID=客户号：\r\nlblPassword=银行密码：\r\nChkAuto=标签段\r\n[IOButton]\r\nbtnOk=确  定\r\nbtnKx=好\r\nlblUserID=按钮段\r\n");
  QWidget window;
  auto named = [&](auto* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
  };
  auto* label = named(new QLabel("交易商号：", &window), "lblUserID");
  auto* platformLabel = named(new platform::Label(&window), "lblPassword");
  auto* button = named(new QPushButton("登  录", &window), "btnOk");
  auto* kxButton = named(new TKxButton(&window), "btnKx");
  auto* check = named(new QCheckBox("自动选择", &window), "ChkAuto");
  // Gets the window's children of every widget type, so the sorting into labels, buttons and
  // others is under test too.
  LoadIOCaptions(window.findChildren<QWidget*>());
  EXPECT_EQ(label->text(), "客户号：");
  EXPECT_EQ(platformLabel->caption(), "银行密码：");
  EXPECT_EQ(button->text(), "确  定");
  EXPECT_EQ(kxButton->caption(), "好");
  EXPECT_EQ(check->text(), "自动选择");  // neither a label nor a button
}

}  // namespace
}  // namespace cashgate
