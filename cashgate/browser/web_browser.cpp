#include "cashgate/browser/web_browser.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineNavigationRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

#include "cashgate/browser/post_request.h"
#include "cashgate/forms/application_window.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/open_url.h"

namespace cashgate {
namespace {

// Web pages only: an address from a server or a page must not show a local
// file or run a script of its own in a window without an address bar.
bool browsable(const QUrl& url) {
  return url == QUrl("about:blank") || platform::IsWebAddress(url.toString(QUrl::FullyEncoded).toStdString());
}

}  // namespace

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
  QWebEngineSettings* settings = browser_->page()->settings();
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  connect(browser_->page(), &QWebEnginePage::navigationRequested, this, [](QWebEngineNavigationRequest& request) {
    if (!browsable(request.url())) request.reject();
  });
  AdoptApplicationWindow(this);
}

void TfrmWebBrowser::LoadBlank() {
  browser_->load(QUrl("about:blank"));
  QCoreApplication::processEvents();
}

void ShowPage(const std::string& url) {
  // Refused before a window opens: a javascript: address runs in the page shown without a navigation.
  const QUrl address(QString::fromStdString(url));
  if (!browsable(address)) return;
  auto window = std::make_unique<TfrmWebBrowser>();
  window->LoadBlank();
  window->browser()->load(address);
  QCoreApplication::processEvents();
  platform::runModal(*window);
}

void PostPage(const std::string& url, const std::string& formData) {
  const QUrl address(QString::fromStdString(url));
  if (!browsable(address)) return;
  auto* window = new TfrmWebBrowser;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->browser()->load(PostPageRequest(address, QByteArray(formData.data(), static_cast<qsizetype>(formData.size()))));
  window->show();
}

}  // namespace cashgate
