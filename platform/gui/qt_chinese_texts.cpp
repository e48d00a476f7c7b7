/*
 * Loads each Qt catalogue into a translator owned by the application object, once per application.
 */
#include "platform/gui/qt_chinese_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/core/problem_report.h"

namespace platform {

namespace {

// Qt's widgets and dialogs, and the embedded browser's menu.
constexpr const char* kCatalogues[] = {"qtbase_zh_CN", "qtwebengine_zh_CN"};

}  // namespace

void installQtChineseTexts() {
  // The QPointer turns null when its application is destroyed, so a later one gets its own
  // translators even at the same address.
  static QPointer<QCoreApplication> installedFor;
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || installedFor == application) return;
  // Set before loading, so a missing catalogue is not tried and reported again on the next call.
  installedFor = application;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalogue : kCatalogues) {
    auto* translator = new QTranslator(application);
    if (translator->load(QLatin1String(catalogue), folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
      reportProblem("Qt的中文翻译未找到: " + folder.toStdString() + "/" + catalogue + ".qm");
    }
  }
}

}  // namespace platform
