// The texts Qt draws itself speak Chinese once the translation is installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/gui/qt_chinese_texts.h"
#include "platform/gui/testing/widget_harness.h"

namespace {

TEST(QtChineseTexts, EditMenusAndStandardButtonsSpeakChinese) {
  // Widgets need a QApplication, and a translator is installed on the application, so this comes
  // before both.
  platform::testing::ensureGuiApplication();
  platform::installQtChineseTexts();
  platform::installQtChineseTexts();  // once is enough

  QLineEdit edit;
  // The caller owns the menu Qt creates here. Declared after the line edit, it is destroyed before
  // it.
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  // An action's text may carry its shortcut after a tab, as in "粘贴(&P)\tCtrl+V"; only the part
  // before the tab is compared. Separators have no text to check.
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  EXPECT_TRUE(texts.contains(QStringLiteral("粘贴(&P)"))) << texts.join(' ').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("剪切(&T)"))) << texts.join(' ').toStdString();

  QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));

  // The menu's commands are still told apart in Chinese.
  EXPECT_NE(platform::testing::editMenuAction(*menu, platform::EditMenuCommand::Paste), nullptr);
  // Found by command rather than by text, so the lookup has to work with translated labels too.
  EXPECT_NE(platform::testing::editMenuAction(*menu, platform::EditMenuCommand::Cut), nullptr);
  EXPECT_NE(platform::testing::editMenuAction(*menu, platform::EditMenuCommand::Delete), nullptr);
}

}  // namespace
