/*
 * Drives a dictionary edit with focus changes and key presses against a fake list, then checks the
 * text shown, the code held and the calls the list received. The fixture publishes the fake as the
 * dictionary service before it makes the edits, and keeps a pointer to the list inside it.
 * Look-ups are answered from entries and picks from answer, while a second edit exists to take the
 * focus away.
 */
#include "cashgate/controls/dic_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <map>
#include <stdexcept>

#include "cashgate/dictionaries/dic_service.h"
#include "platform/gui/application_exceptions.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

// A service over one small list that counts the picks asked of it.
class FakeDicList : public IDicList {
 public:
  bool Pick(const TDicRect& bounds, const std::string& dicName, const std::string&, TCommonObj& obj,
            const std::string& text) override {
    // Recorded before the answer is looked at, so a pick that returns false with obj untouched
    // still counts.
    picks.push_back({bounds, dicName, text});
    if (!answer) return false;
    obj = *answer;
    return true;
  }
  bool FindCode(const std::string&, const std::string& code, const std::string& param, TCommonObj& obj) override {
    params.push_back(param);
    const auto it = entries.find(code);
    if (it == entries.end()) return false;
    // A look-up yields -1 here, which lets a test tell it from a pick that brings an ID of its
    // own.
    obj = {-1, it->second, code, it->second};
    return true;
  }
  bool FindID(const std::string&, int32_t, const std::string&, TCommonObj&) override { return true; }

  struct PickCall {
    TDicRect bounds;
    std::string dicName, text;
  };
  std::map<std::string, std::string> entries{{"01", "个人异地"}, {"10", "公司本地"}};
  std::optional<TCommonObj> answer;
  std::vector<PickCall> picks;
  std::vector<std::string> params;
};

class FakeDic : public IDic {
 public:
  // Hands out the address of its own list, because the fixture gives the FakeDic away to
  // PublishDicService and keeps no other way to reach it.
  explicit FakeDic(FakeDicList*& list) { list = &list_; }
  rt::IInterface* GetAuxList() override { return nullptr; }
  IDicList& GetDicList() override { return list_; }

 private:
  FakeDicList list_;
};

class DicEditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  DicEditTest() {
    PublishDicService(std::make_unique<FakeDic>(list));
    host.resize(300, 120);
    // Both edits are children of host, which deletes them. The destructor's body runs before host
    // goes, so the service is withdrawn while the edits still exist.
    edit = new TKxDicEdit(&host);
    edit->setGeometry(60, 20, 140, 21);
    edit->SetUDic("CuestType");
    other = new TKxDicEdit(&host);
    other->setGeometry(60, 60, 140, 21);
    host.show();
    QApplication::setActiveWindow(&host);
    leave();  // the window gave the first edit the focus
  }
  ~DicEditTest() override { PublishDicService(nullptr); }
  void enter() {
    edit->setFocus();
    // Lets events posted by the focus change run before the test looks at the edit.
    QApplication::processEvents();
  }
  void leave() {
    other->setFocus();
    QApplication::processEvents();
  }
  std::string shown() const { return edit->text().toStdString(); }

  FakeDicList* list = nullptr;
  platform::CustomPanel host;
  TKxDicEdit* edit;
  TKxDicEdit* other;
};

TEST_F(DicEditTest, ADictionaryNameShowsTheFindButtonABlankOneMakesAPlainEdit) {
  EXPECT_EQ(edit->mode(), TKxDicEdit::ByCode);
  EXPECT_TRUE(edit->GetVisible(TKxCustomButtonEdit::MainButton));
  EXPECT_EQ(edit->GetKind(TKxCustomButtonEdit::MainButton), bkFind);
  EXPECT_EQ(edit->GetHint(TKxCustomButtonEdit::MainButton), "请按PageDown打开列表...");
  edit->SetUDic("   ");
  EXPECT_EQ(edit->mode(), TKxDicEdit::NoDictionary);
  EXPECT_FALSE(edit->GetVisible(TKxCustomButtonEdit::MainButton));
  // The entries have no such code, so a look-up would have cleared it; the text stays because a
  // blank name means none is made.
  edit->SetValue("plain");
  EXPECT_EQ(edit->Value(), "plain");
  EXPECT_EQ(shown(), "plain");
}

TEST_F(DicEditTest, ValueShowsCodeAndLabelAtOnceAndReadsBackTheCode) {
  edit->SetValue("10");
  EXPECT_EQ(shown(), "[10] 公司本地");
  EXPECT_EQ(edit->Value(), "10");
  EXPECT_EQ(edit->DataValue().Labl, "公司本地");
  edit->SetValue("77");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(edit->Value(), "") << "a code the list lacks clears the value";
  for (const std::string& param : list->params) EXPECT_EQ(param, "");
}

TEST_F(DicEditTest, EnteringShowsTheBareCodeLeavingLooksTheTypedCodeUp) {
  edit->SetValue("10");
  std::vector<std::string> seenOnExit;
  edit->OnExit = [&] { seenOnExit.push_back(edit->Value()); };
  enter();
  EXPECT_EQ(shown(), "10");
  // Entering selects the whole code, which is why the keys typed next replace "10" instead of
  // adding to it.
  EXPECT_EQ(edit->selectedText().toStdString(), "10");
  QTest::keyClicks(edit, "01");
  leave();
  EXPECT_EQ(shown(), "[01] 个人异地");
  enter();
  edit->selectAll();
  QTest::keyClicks(edit, "99");
  leave();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(edit->Value(), "");
  // The handler reads Value() during the exit, so "01" and "" show that the look-up had already
  // finished, the failed one included.
  EXPECT_EQ(seenOnExit, (std::vector<std::string>{"01", ""})) << "once per exit, after the look-up";
}

TEST_F(DicEditTest, WithoutAServiceNothingChanges) {
  edit->SetValue("01");
  // The value was looked up while the service was still there; neither call below may alter or
  // clear it.
  PublishDicService(nullptr);
  edit->LookupValue(false, true, "10");
  edit->PickFromList();
  EXPECT_EQ(edit->Value(), "01");
  EXPECT_EQ(shown(), "[01] 个人异地");
}

TEST_F(DicEditTest, PageDownAndF4PickOnlyWhenEnabledWritableAndWithADictionary) {
  const struct {
    bool enabled, readOnly;
    const char* dic;
    int picks;
  } cases[] = {
      {true, false, "CuestType", 1}, {false, false, "CuestType", 0}, {true, true, "CuestType", 0}, {true, false, "", 0},
  };
  for (const auto& c : cases) {
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_F4}) {
      // Emptied for each key, so the count belongs to that one key press.
      list->picks.clear();
      edit->setEnabled(true);
      edit->setReadOnly(c.readOnly);
      edit->SetUDic(c.dic);
      enter();
      // Disabled only after entering, since a disabled widget cannot take the focus. The next
      // round enables it again first.
      edit->setEnabled(c.enabled);
      QTest::keyClick(edit, key);
      EXPECT_EQ(list->picks.size(), static_cast<size_t>(c.picks))
          << c.enabled << c.readOnly << c.dic << " key " << key;
    }
  }
}

TEST_F(DicEditTest, APickIsTakenTrimmedFromUnderTheEdit) {
  edit->SetValue("01");
  enter();
  // The blanks around the code and label are there to be trimmed. Code 11 is deliberately absent
  // from entries, so a fresh look-up on leaving would clear the edit and fail the last check.
  list->answer = TCommonObj{3, " 公司异地 ", " 11 ", " 公司异地 "};
  QTest::keyClick(edit, Qt::Key_PageDown);
  ASSERT_EQ(list->picks.size(), 1u);
  // The client origin (inside the 2-pixel border) less 2, and the height less 2 below it.
  const QPoint client = edit->mapToGlobal(QPoint(2, 2));
  EXPECT_EQ(list->picks[0].bounds.Left, client.x() - 2);
  // For a height of 21 this is 2 + 21 - 2 = 21 below the edit's upper edge, so the list opens
  // right under it.
  EXPECT_EQ(list->picks[0].bounds.Top, client.y() + edit->height() - 2);
  EXPECT_EQ(list->picks[0].text, "01");
  EXPECT_EQ(list->picks[0].dicName, "CuestType");
  EXPECT_EQ(edit->Value(), "11");
  EXPECT_EQ(edit->DataValue().ID, 3);
  EXPECT_EQ(shown(), "11") << "still focused";
  leave();
  EXPECT_EQ(shown(), "[11] 公司异地") << "11 stands as picked: the list is not asked again";
}

// AllowKeyEdit off: the code can only be picked. Typing, Backspace, Delete and
// paste are refused with a beep; PageDown and F4 still open the list, and
// the code picked is shown and kept through leaving the edit.
TEST_F(DicEditTest, WithoutKeyEditTheCodeIsOnlyPicked) {
  EXPECT_TRUE(edit->allowKeyEdit());
  edit->setAllowKeyEdit(false);
  edit->SetValue("01");
  enter();
  platform::testing::BeepCounter beeps;
  QTest::keyClicks(edit, "10");
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Delete);
  QApplication::clipboard()->setText("10");
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(shown(), "01");
  // One beep for each refused key: two for the digits of "10", then one each for Backspace, Delete
  // and the paste.
  EXPECT_EQ(beeps.count(), 5);
  // Set only now, so the code 10 shown below can come from a pick alone and not from the refused
  // keys.
  list->answer = TCommonObj{2, "公司本地", "10", "公司本地"};
  for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_F4}) QTest::keyClick(edit, key);
  EXPECT_EQ(list->picks.size(), 2u);
  EXPECT_EQ(shown(), "10");
  leave();
  EXPECT_EQ(shown(), "[10] 公司本地");
  EXPECT_EQ(edit->Value(), "10");
}

TEST_F(DicEditTest, AnErrorOnExitReturnsTheFocusAndReachesTheApplicationHandler) {
  std::vector<std::string> errors;
  // The handler captures the local errors by reference, so the previous one must be put back
  // before the test ends.
  const auto previous = platform::SetApplicationExceptionHandler([&](const std::exception& e) { errors.push_back(e.what()); });
  edit->OnExit = [] { throw std::runtime_error("GetCityByProvince取市信息失败!"); };
  // A code the list knows, so the look-up succeeds and the only error comes from OnExit.
  edit->SetValue("01");
  enter();
  leave();
  QApplication::processEvents();
  EXPECT_EQ(errors, std::vector<std::string>{"GetCityByProvince取市信息失败!"});
  EXPECT_TRUE(edit->hasFocus());
  // The focus comes back with the whole text selected, ready to be typed over.
  EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString());
  platform::SetApplicationExceptionHandler(previous);
}

}  // namespace
}  // namespace cashgate
