/*
 * Builds a small window from the control kinds the caption walk knows, runs TranslateCaptions over
 * it once and compares the captions. A caption first goes through the replacement function; for
 * labels and radio buttons a non-blank text from the word data then takes its place. The control
 * classes carry Q_OBJECT inside a .cpp, which is why the file ends by including its own .moc.
 */
#include "plugins/financing/core/caption_walk.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "controls/bit_btn.h"
#include "controls/bound_label.h"
#include "controls/combo_box.h"
#include "controls/date_edit.h"
#include "controls/kx_edit.h"
#include "controls/label_grid.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/control.h"
#include "platform/gui/testing/widget_harness.h"
#include "plugins/financing/core/word_data.h"

// Stand-ins named as the components of the plug-in's windows.
class TRzLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};
class TRzLabelWithLink : public TRzLabel {
  Q_OBJECT
 public:
  using TRzLabel::TRzLabel;
};
class TRzRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  using QRadioButton::QRadioButton;
};
class TRzPanel : public platform::Control {
  Q_OBJECT
 public:
  using platform::Control::Control;
};
class TFrame : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

namespace loanwell {
namespace {

// Platform controls hold their text as a caption and Qt widgets as text; if constexpr compiles
// only the branch that fits T, so a type lacking the other setter still builds.
template <class T>
T* make(QWidget* parent, const char* name, const char* caption) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  if constexpr (std::is_base_of_v<platform::Control, T>) widget->setCaption(caption);
  else widget->setText(QString::fromUtf8(caption));
  return widget;
}

std::string text(QLabel* label) { return label->text().toStdString(); }

TEST(CaptionWalk, ReplacesTheCaptionsOfTheKnownKindsAndFillsLabelsFromWordData) {
  platform::testing::ensureGuiApplication();
  platform::testing::TempFolder folder;
  // lblLines has Count=3 but no Item1, and blanks at the outer ends of its text that must not
  // reach the label. The sections are keyed by window name and control name.
  platform::testing::writeBytes(folder / "WordData.ini",
                                platform::toGbk("[frmTest.lblLines]\r\nCount=3\r\nItem0= 第一行\r\nItem2=第三行 \r\n"
                                                "[FRMTEST.lblBlank]\r\nCount=1\r\nItem0=   \r\n"
                                                "[frmTest.rbChoice]\r\nCount=1\r\nItem0=选项\r\n"));
  const TWordData words((folder / "WordData.ini").string());

  QWidget form;
  form.setObjectName("frmTest");
  auto* panel = make<TRzPanel>(&form, "plTop", "面板");
  // The label sits in the panel, yet its text is found under the window's name, frmTest.lblLines.
  auto* lines = make<TRzLabel>(panel, "lblLines", "原文");
  auto* blank = make<TRzLabelWithLink>(&form, "lblBlank", "标签");
  auto* choice = make<TRzRadioButton>(&form, "rbChoice", "单选");
  auto* button = make<TKxBitBtn>(&form, "btnOk", "确定");
  auto* edit = new TKxEdit(&form);
  edit->setObjectName("edtBillNo");
  edit->boundLabel()->setCaption("编号");
  auto* combo = new TKxComboBox(panel);
  combo->boundLabel()->setCaption("品种");
  auto* date = new TKxDateEdit(&form);
  date->boundLabel()->setCaption("开始日期");
  auto* cell = make<TKxLabelGrid>(&form, "lgMoney", "金额");
  // A plain QLabel is not one of the known kinds, so its text must stay.
  auto* plain = make<QLabel>(&form, "lblPlain", "不变");
  // The label inside is of a known kind and would change if the walk went down into the frame.
  auto* frame = new TFrame(&form);
  frame->setObjectName("frmInner");
  auto* inner = make<TRzLabel>(frame, "lblInner", "框架内");

  TranslateCaptions(&form, [](const std::string& caption) { return "[" + caption + "]"; }, &words);

  EXPECT_EQ(panel->caption(), "[面板]");
  EXPECT_EQ(text(lines), "第一行\r\n第三行") << "a missing Item is skipped";
  EXPECT_EQ(text(blank), "[标签]") << "a blank text keeps the replaced caption";
  EXPECT_EQ(choice->text().toStdString(), "选项");
  EXPECT_EQ(button->caption(), "[确定]");
  EXPECT_EQ(edit->boundLabel()->caption(), "[编号]");
  EXPECT_EQ(combo->boundLabel()->caption(), "[品种]");
  EXPECT_EQ(date->boundLabel()->caption(), "[开始日期]");
  EXPECT_EQ(cell->caption(), "[金额]");
  EXPECT_EQ(text(plain), "不变");
  EXPECT_EQ(text(inner), "框架内") << "a frame translates its own components";
}

TEST(CaptionWalk, WithoutWordDataOnlyTheReplacementApplies) {
  platform::testing::ensureGuiApplication();
  QWidget form;
  form.setObjectName("frmTest");
  auto* label = make<TRzLabel>(&form, "lblLines", "原文");
  // Word data on a path that does not exist raises nothing and reads as blank for the key asked
  // below, so the replaced caption stands.
  const TWordData none("/nonexistent/WordData.ini");
  TranslateCaptions(&form, [](const std::string& caption) { return caption + "!"; }, &none);
  EXPECT_EQ(text(label), "原文!");
  EXPECT_EQ(none.ReadWordData("frmTest.lblLines"), "");
}

}  // namespace
}  // namespace loanwell

#include "caption_walk_test.moc"
