#include "cashgate/browser/web_browser.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <memory>

#include "cashgate/browser/post_request.h"
#include "cashgate/forms/application_window.h"
#include "platform/gui/modal_run.h"

namespace cashgate {

TfrmWebBrowser::TfrmWebBrowser() : browser_(new QWebEngineView(this)) {
  setObjectName("frmWebBrowser");
  setWindowTitle("浏览");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(807, 515);
  move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
  // The page takes the keys; Escape closes the window wherever the focus is.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  AdoptApplicationWindow(this);
}

void TfrmWebBrowser::LoadBlank() {
  browser_->load(QUrl("about:blank"));
  QCoreApplication::processEvents();
}

void ShowPage(const std::string& url) {
  auto window = std::make_unique<TfrmWebBrowser>();
  window->LoadBlank();
  window->browser()->load(QUrl(QString::fromStdString(url)));
  QCoreApplication::processEvents();
  platform::runModal(*window);
}

void PostPage(const std::string& url, const std::string& formData) {
  auto* window = new TfrmWebBrowser;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->browser()->load(
      PostPageRequest(QUrl(QString::fromStdString(url)), QByteArray(formData.data(), static_cast<qsizetype>(formData.size()))));
  window->show();
}

}  // namespace cashgate
