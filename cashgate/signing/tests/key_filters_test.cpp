// What the wizard's edits refuse from the keyboard and the input method.
#include "cashgate/signing/key_filters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

// Calls the predicate directly with single code points, without a widget. Refusal covers a comma,
// stop and question mark of either width listed here, while the hyphen, X and digits a card number
// needs must pass, as must characters that are not punctuation.
TEST(KeyFilters, CardNumbersRefuseAsciiAndFullWidthPunctuation) {
  const struct {
    char32_t c;
    bool refused;
  } cases[] = {
      {U',', true},  {U'.', true},  {U'?', true},  {U'-', false}, {U'X', false}, {U'7', false},
      {U'，', true},  // GBK A3AC
      {U'。', true},  // GBK A1A3
      {U'中', false},  // GBK D6D0
      {U'😀', false},  // no GBK code at all
  };
  for (const auto& c : cases) EXPECT_EQ(RefusedInCardNumber(c.c), c.refused) << static_cast<uint32_t>(c.c);
}

class KeyFilterTest : public ::testing::Test, platform::testing::WithGuiApplication {};

// Each row sends one edit keys, then an input method's text, then a pasted "9". The name row keeps
// "AB", gains "张三" and refuses the paste. The number row keeps "123", gains only "5" because the
// full-width 4 is refused, and accepts the paste: "12359".
TEST_F(KeyFilterTest, TypedAndComposedTextAreFilteredAndPastingOnlyWhereRefused) {
  const struct {
    CharRefusal refused;
    bool pasteRefused;
    const char* typed;
    const char* composed;
    const char* kept;
  } cases[] = {
      {RefusedInName, true, "A B", "张 三", "AB张三"},
      {RefusedInNumber, false, "1a2 3", "４5", "12359"},
  };
  for (const auto& c : cases) {
    QLineEdit edit;
    FilterKeys(&edit, c.refused, c.pasteRefused);
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    QTest::keyClicks(&edit, c.typed);
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8(c.composed));
    QApplication::sendEvent(&edit, &composed);
    QApplication::clipboard()->setText("9");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text().toStdString(), c.kept) << c.typed;
  }
}

}  // namespace
}  // namespace cashgate
