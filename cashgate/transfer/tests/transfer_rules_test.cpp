// The transfer window's rules that need no fund server: what the system
// parameters grant, how the transfer page follows them, amounts, password
// edits, the confirmation text and the saved rich text.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <fstream>

#include "cashgate/core/requests.h"
#include "cashgate/transfer/amount_edit.h"
#include "cashgate/transfer/confirmation_text.h"
#include "cashgate/transfer/input_rules.h"
#include "cashgate/transfer/log_page.h"
#include "cashgate/transfer/password_edit.h"
#include "cashgate/transfer/permissions.h"
#include "cashgate/transfer/rtf_writer.h"
#include "cashgate/transfer/transfer_page_rules.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

// System parameter rows: OrderCode, Param, ProRet.
void loadParams(TQuerySysParam& params, const std::vector<std::array<const char*, 3>>& rows) {
  // Closing the set and dropping its fields lets a test load a second table into the same object.
  // An empty list of rows still creates the table, only without records.
  platform::DataSet& set = params.Results;
  set.close();
  set.clearFieldDefs();
  for (const char* name : {"OrderCode", "Param", "ProRet"}) set.addFieldDef(name, platform::FieldType::String, 20);
  set.createDataSet();
  for (const auto& row : rows) {
    set.append();
    // Fields are addressed by position, in the order they were added above.
    for (int i = 0; i < 3; ++i) set.setText(i, row[static_cast<size_t>(i)]);
    set.post();
  }
}

TEST(Permissions, FlagsAreReadPerBankAndStartClosed) {
  TQuerySysParam params;
  // Permissions holds a reference to params, so the tables loaded further down reach this same
  // object.
  Permissions grants(params);
  // Nothing fetched: nothing granted, transfer out included.
  grants.refresh({Grant::TransferIn, Grant::TransferOut}, "001");
  EXPECT_FALSE(grants.allows(Grant::TransferIn));
  EXPECT_FALSE(grants.allows(Grant::TransferOut));

  // Bank "001" gets 50005 with "0" and 50006 with "1", while "002" has a "0" for 50006. That makes
  // the two banks give opposite answers for transfer out. The fee row is spelled "iFrate" against
  // "IFRATE" in the code.
  loadParams(params, {{"001", "50005", "0"}, {"001", "50006", "1"}, {"002", "50006", "0"}, {"001", "iFrate", "0"},
                      {"001", "PASSWORD", "50005,50017"}, {"999", "90008", "0"}});
  grants.refresh({Grant::TransferIn, Grant::TransferOut, Grant::Fee}, "001");
  EXPECT_TRUE(grants.allows(Grant::TransferIn));
  EXPECT_FALSE(grants.allows(Grant::TransferOut)) << "another bank's row must not count";
  EXPECT_TRUE(grants.allows(Grant::Fee)) << "the parameter's name is compared without case";
  // Transfer in was granted for "001" just before. The table has rows but none of them is 50005
  // for "002", so the flag has to go back to false.
  grants.refresh({Grant::TransferIn, Grant::TransferOut}, "002");
  EXPECT_FALSE(grants.allows(Grant::TransferIn)) << "a bank without the row is refused";
  EXPECT_TRUE(grants.allows(Grant::TransferOut));
  grants.refresh({Grant::Buy}, "999");
  EXPECT_TRUE(grants.allows(Grant::Buy));

  // An empty table leaves every flag as it was.
  loadParams(params, {});
  // Both flags are true at this point, transfer out from bank "002" and buying from "999".
  // Starting from true is what tells "kept" apart from "closed".
  grants.refresh({Grant::TransferOut, Grant::Buy}, "002");
  EXPECT_TRUE(grants.allows(Grant::TransferOut));
  EXPECT_TRUE(grants.allows(Grant::Buy));
}

TEST(Permissions, TheBankPasswordIsAskedForTheCodesItsParameterNames) {
  TQuerySysParam params;
  // Bank "002" has the parameter with an empty value and "003" has no row; the cases below expect
  // that neither asks for a password.
  loadParams(params, {{"001", "PASSWORD", "50005,50017"}, {"002", "PASSWORD", ""}});
  // No refresh() is needed: NeedsBankPassword() reads the parameters directly and does not use the
  // flags.
  const Permissions grants(params);
  const struct {
    const char* code;
    const char* bank;
    bool asked;
  } cases[] = {{"50005", "001", true},  {"50017", "001", true},  {"50006", "001", false},
               {"5001", "001", true},   // a part of a listed code counts as well
               {"50005", "002", false}, {"50005", "003", false}};
  for (const auto& c : cases) EXPECT_EQ(grants.NeedsBankPassword(c.code, c.bank), c.asked) << c.code << " at " << c.bank;
}

TEST(TransferPageRules, TheBankTypeDecidesBetweenDirectAndWebTransfer) {
  using Moment = TransferPageInput::Moment;
  const struct {
    const char* name;
    // After the moment come the bank type, whether in and out are allowed, the two card union
    // flags and the direction chosen so far.
    TransferPageInput in;
    bool directVisible, directEnabled, webVisible, webEnabled, directionEnabled;
    // The direction the page should end up with: the chosen one where both are allowed, the single
    // allowed one where it is forced, or kNoDirection where neither is.
    int direction;
  } cases[] = {
      {"type 0, both ways", {Moment::Shown, 0, true, true, false, false, kIn}, true, true, false, false, true, kIn},
      {"type 1, in goes to the web", {Moment::Shown, 1, true, true, false, false, kIn}, true, false, true, true, true, kIn},
      {"type 1, out stays direct", {Moment::DirectionChanged, 1, true, true, false, false, kOut}, true, true, true, false, true, kOut},
      {"type 2, out goes to the web", {Moment::Shown, 2, true, true, false, false, kOut}, true, false, true, true, true, kOut},
      {"type 3, the web for both", {Moment::Shown, 3, true, true, false, false, kIn}, false, true, true, true, true, kIn},
      {"only in allowed: in is forced", {Moment::BankPicked, 0, true, false, false, false, kOut}, true, true, false, false, false, kIn},
      {"only out allowed: out is forced", {Moment::BankPicked, 0, false, true, false, false, kIn}, true, true, false, false, false, kOut},
      {"nothing allowed", {Moment::BankPicked, 0, false, false, false, false, kIn}, true, false, false, false, false, kNoDirection},
      // The web button takes over where the direct one cannot work, but only for a direction allowed.
      {"type 1, nothing allowed", {Moment::Shown, 1, false, false, false, false, kIn}, true, false, true, false, false, kNoDirection},
      {"type 3, nothing allowed", {Moment::BankPicked, 3, false, false, false, false, kIn}, false, false, true, false, false, kNoDirection},
  };
  for (const auto& c : cases) {
    // Names the case in the failure message, as the expectations below are shared by the whole
    // table.
    SCOPED_TRACE(c.name);
    const TransferPageState s = TransferPageRules(c.in);
    EXPECT_EQ(s.directVisible, c.directVisible);
    EXPECT_EQ(s.directEnabled, c.directEnabled);
    EXPECT_EQ(s.webVisible, c.webVisible);
    EXPECT_EQ(s.webEnabled, c.webEnabled);
    EXPECT_EQ(s.directionEnabled, c.directionEnabled);
    EXPECT_EQ(s.direction, c.direction);
    // The password edits belong to the direct transfer, so they need its button both visible and
    // enabled. Type 1 with direction in shows the button disabled, and type 3 has it enabled but
    // hidden; both expect the passwords to be off.
    EXPECT_EQ(s.passwordsEnabled, c.directVisible && c.directEnabled);
  }
}

TEST(TransferPageRules, TheCardUnionButtonFollowsTheDirectionsFlag) {
  using Moment = TransferPageInput::Moment;
  const struct {
    const char* name;
    // The two flags before the direction are the card union ones, first for in and then for out.
    // When the page is shown or the direction changes, the flag of that direction counts. In the
    // two picked rows the first flag decides, although the direction is out.
    TransferPageInput in;
    bool visible, enabled;
    // The caption is expected even where the button stays hidden, as in the first row; a picked
    // bank leaves it empty.
    const char* caption;
  } cases[] = {
      {"shown, out without its flag", {Moment::Shown, 0, true, true, true, false, kOut}, false, false, "银联出金"},
      {"changed to in with its flag", {Moment::DirectionChanged, 0, true, true, true, false, kIn}, true, true, "银联入金"},
      {"changed to out without it", {Moment::DirectionChanged, 0, true, true, true, false, kOut}, false, false, "银联出金"},
      {"picked: the deposit flag alone", {Moment::BankPicked, 0, true, true, false, true, kOut}, false, false, ""},
      {"picked with the deposit flag", {Moment::BankPicked, 0, true, true, true, false, kOut}, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TransferPageState s = TransferPageRules(c.in);
    EXPECT_EQ(s.unionVisible, c.visible);
    EXPECT_EQ(s.unionEnabled, c.enabled);
    EXPECT_EQ(s.unionCaption, c.caption);
  }
}

TEST(Amounts, TravelAsRoundedHundredths) {
  const struct {
    double amount;
    // In binary floating point 0.29 * 100 lies just below 29, so cutting off the fraction would
    // send "28". 1.15 and 4.35 fall short in the same way, which is why the amount must be
    // rounded.
    const char* sent;
  } cases[] = {{12.34, "1234"}, {0.29, "29"}, {1.15, "115"}, {0.07, "7"}, {100, "10000"}, {4.35, "435"}};
  for (const auto& c : cases) EXPECT_EQ(Hundredths(c.amount), c.sent) << c.amount;
}

// Qt needs an application object for widgets and fonts, so the tests that use them run under this
// fixture.
class EditTest : public ::testing::Test, platform::testing::WithGuiApplication {};

TEST_F(EditTest, AmountEditTakesTwoDecimalsAtMost) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"12.345", "12.34"}, {"1..5", "1.5"}, {"0.29", "0.29"}, {"7a.1", "7.1"}};
  for (const auto& c : cases) {
    TAmountEdit edit;
    edit.clear();  // as entering an empty amount edit does
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text().toStdString(), c.shown) << c.typed;
  }
  // Before the point the integer part still grows; Backspace always works.
  TAmountEdit edit;
  edit.clear();
  QTest::keyClicks(&edit, "1.25");
  // Between "1" and the point: the 3 is taken although two decimals are already there, which gives
  // "13.25".
  edit.setCursorPosition(1);
  QTest::keyClicks(&edit, "3");
  EXPECT_EQ(edit.text().toStdString(), "13.25");
  // Behind the last digit of "13.25", so Backspace removes the 5.
  edit.setCursorPosition(5);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text().toStdString(), "13.2");
}

TEST_F(EditTest, PasswordEditHoldsTheTextScrambledAndGivesItBackAsTyped) {
  const struct {
    bool letters;
    const char* typed;
    // What text() returns. Code that reads the edit's plain text gets this form and must call
    // typedPassword() for what was typed. One character is held for each accepted key: "12ab-34"
    // leaves four without letters and six with them, the minus sign being dropped either way.
    const char* held;
    const char* password;
  } cases[] = {
      {false, "12ab-34", "9:;<", "1234"},  // letters and signs are swallowed
      {true, "12ab-34", "9:ij;<", "12ab34"},
      {true, "Az9", "Ir1", "Az9"},
  };
  for (const auto& c : cases) {
    TPasswordEdit edit;
    edit.setLettersAllowed(c.letters);
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text().toStdString(), c.held) << c.typed;
    EXPECT_EQ(edit.typedPassword(), c.password) << c.typed;
  }
}

TEST_F(EditTest, EnterAndArrowsMoveBetweenControlsF4AndTheWheelDoNothing) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QLineEdit(&window);
  auto* list = new QComboBox(&window);
  // A second entry is needed, so that an arrow or the wheel would have something to move the
  // choice to.
  list->addItems({"0.出金", "1.入金"});
  auto* last = new QLineEdit(&window);
  for (QWidget* control : {static_cast<QWidget*>(first), static_cast<QWidget*>(list), static_cast<QWidget*>(last)})
    layout->addWidget(control);
  InputRules rules;
  rules.applyTo(&window);
  window.show();
  window.activateWindow();
  // QApplication::focusWidget() is null while none of the application's windows is active, and the
  // keys below are sent to it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  const struct {
    Qt::Key key;
    QWidget* to;
  } steps[] = {{Qt::Key_Return, list}, {Qt::Key_Down, last}, {Qt::Key_Up, list},
               {Qt::Key_Left, first}, {Qt::Key_Right, list}, {Qt::Key_F4, list}};
  // The steps form one chain, each key going to the control the previous step focused: first,
  // list, last, list, first, list. Inserting or reordering a step changes where the later ones
  // start.
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(QApplication::focusWidget(), step.to) << step.key;
  }
  // Down was pressed while the list had the focus; a plain combo box would have moved on to entry
  // 1.
  EXPECT_EQ(list->currentIndex(), 0) << "arrows leave the list's choice alone";
  EXPECT_FALSE(list->view()->isVisible()) << "F4 does not open the list";
  // An angle delta of -120 is one notch downwards, which would normally select the next entry.
  QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &wheel);
  EXPECT_EQ(list->currentIndex(), 0);
}

TEST(ConfirmationText, EachLineEndsWithCrLfCrAndTheLastOnlyWhenAsked) {
  const std::vector<std::pair<std::string, std::string>> lines{{"银行账号", "622"}, {"划转金额", "12.34"}};
  // The separator stands between the question and the first pair and between the pairs; the flag
  // adds one more at the end.
  EXPECT_EQ(ConfirmationText(lines, false), "确定要划转吗?\r\n\r银行账号 : 622\r\n\r划转金额 : 12.34");
  EXPECT_EQ(ConfirmationText(lines, true), "确定要划转吗?\r\n\r银行账号 : 622\r\n\r划转金额 : 12.34\r\n\r");
}

TEST_F(EditTest, SavedRichTextReadsBackWithItsTextAndStyles) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat red;
  red.setForeground(Qt::red);
  red.setFontWeight(QFont::Bold);
  // Braces and the backslash are RTF syntax and must be escaped, and the Chinese characters need
  // Unicode escapes, so one string covers both paths.
  cursor.insertText("转账失败 {50%}\\", red);
  cursor.insertBlock();
  // The empty format keeps the bold red of the first block from carrying over to this one.
  cursor.insertText("plain line", QTextCharFormat());
  const std::string rtf = DocumentToRtf(document);
  EXPECT_NE(rtf.find("\\red255\\green0\\blue0;"), std::string::npos);
  EXPECT_NE(rtf.find("\\b"), std::string::npos);

  // A word processor's reader gets the text and the styles back (as HTML, where
  // the Chinese characters are numbered entities).
  platform::testing::TempFolder folder;
  const auto file = folder / "log.rtf";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the command below reads it.
  std::ofstream(file, std::ios::binary) << rtf;
  std::string html;
  // Relies on the unrtf program. If it cannot be run, html stays empty and the checks below fail.
  if (FILE* pipe = popen(("unrtf --html --nopict '" + file.string() + "' 2>/dev/null").c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) html.append(buffer, n);
    pclose(pipe);
  }
  EXPECT_NE(html.find("&#36716;&#36134;&#22833;&#36133; {50%}\\"), std::string::npos) << html;
  EXPECT_NE(html.find("<b>"), std::string::npos) << html;
  EXPECT_NE(html.find("#ff0000"), std::string::npos) << html;
  EXPECT_NE(html.find("plain line"), std::string::npos) << html;
}

TEST_F(EditTest, LogPageColoursBlocksByLevelAndItsBackgroundButtonSetsTheBackground) {
  TLogPage page;
  page.AppendBlock("信息: 成功\r\n", 0);
  page.AppendBlock("信息: 失败\r\n", 1);
  page.AppendBlock("信息: 其他\r\n", 2);  // keeps the colour of the block before
  const QTextDocument& document = *page.RichLogs()->document();
  // Each text ends with a line break, yet no empty fourth block may follow. The count is asserted
  // because the lookups below need these blocks to exist.
  ASSERT_EQ(document.blockCount(), 3);
  // Takes the colour of a block's first fragment; blocks are numbered from 0.
  const auto colourOf = [&](int block) { return document.findBlockByNumber(block).begin().fragment().charFormat().foreground().color(); };
  EXPECT_EQ(colourOf(0), QColor(Qt::black));
  EXPECT_EQ(colourOf(1), QColor(Qt::red));
  EXPECT_EQ(colourOf(2), QColor(Qt::red));

  // Answers with yellow at once, so the click below does not wait for a user's choice.
  page.askColour = [](const QColor&) { return std::optional<QColor>(Qt::yellow); };
  page.toolButton(TLogPage::Background)->click();
  // click() runs its handlers before it returns, so the new format can be read straight away. This
  // is the first block, the one written in black.
  const QTextCharFormat format = document.begin().begin().fragment().charFormat();
  EXPECT_EQ(format.background().color(), QColor(Qt::yellow));
  EXPECT_EQ(format.foreground().color(), QColor(Qt::black)) << "the text keeps its colour";
}

}  // namespace
}  // namespace cashgate
