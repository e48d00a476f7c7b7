#pragma once
// Qt draws some texts itself: the edits' right-click menus, the file dialogs
// of the exports, the standard buttons, the web page's menu. Every other text
// of the program is Chinese, so these come from Qt's own Chinese translation
// (Debian's qt6-translations-l10n). A missing translation is reported once
// and leaves them English.
namespace platform {

// For the application object that exists; more calls do nothing.
void installQtChineseTexts();

}  // namespace platform
