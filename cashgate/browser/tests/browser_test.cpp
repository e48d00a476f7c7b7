// The browser window against a bank's page on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <functional>

#include "cashgate/browser/post_request.h"
#include "cashgate/browser/web_browser.h"
#include "platform/core/gbk.h"
#include "platform/gui/testing/widget_harness.h"
#include "testbed/bank_web/bank_web_server.h"

namespace cashgate {
namespace {

// Runs events until done() holds or ten seconds have passed.
bool runUntil(const std::function<bool()>& done) {
  // The condition is tested before the first round of events, so one that already holds returns
  // true at once; the deadline is looked at only between rounds.
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// The first visible browser window, or nullptr. Closed windows still waiting for deletion are
// skipped because they are hidden, which is also what ends the closing loop in the fixture's
// destructor.
TfrmWebBrowser* openBrowser() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* browser = qobject_cast<TfrmWebBrowser*>(window); browser && browser->isVisible()) return browser;
  return nullptr;
}

TEST(PostPageRequest, PostsExactlyTheFormDataAsAForm) {
  // The length is given explicitly: six ASCII characters and two bytes that are not valid UTF-8,
  // so a detour through text would change the body and fail the comparison below.
  const QByteArray data("a=1&b=\xD6\xD0", 8);
  const QWebEngineHttpRequest post = PostPageRequest(QUrl("http://127.0.0.1/sign"), data);
  EXPECT_EQ(post.method(), QWebEngineHttpRequest::Post);
  EXPECT_EQ(post.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(post.headers().size(), 1);
  EXPECT_EQ(post.postData(), data);

  const QWebEngineHttpRequest plain = PostPageRequest(QUrl("http://127.0.0.1/sign"), {});
  EXPECT_EQ(plain.method(), QWebEngineHttpRequest::Get);
  EXPECT_TRUE(plain.headers().isEmpty());
  EXPECT_TRUE(plain.postData().isEmpty());
}

class BrowserWindowTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ~BrowserWindowTest() override {
    while (TfrmWebBrowser* browser = openBrowser()) browser->close();
    // Windows from PostPage delete themselves on close, but only through a deferred event. Sending
    // those events here destroys the windows while bank, a member, is still alive.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  testbed::BankWebServer bank;
};

TEST_F(BrowserWindowTest, PostPageSendsTheFormBytesWithItsHeaderToANewWindow) {
  const std::string form = "trader=T001&name=" + platform::toGbk("张三");
  PostPage(bank.url("/sign"), form);
  // PostPage returns before the page has loaded, so the request is there only after events have
  // run.
  ASSERT_TRUE(runUntil([&] { return !bank.requestsTo("/sign").empty(); }));
  const testbed::WebRequest request = bank.requestsTo("/sign").front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_NE(request.head.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request.head;
  EXPECT_EQ(request.body, form);  // no byte more, no byte less
  TfrmWebBrowser* window = openBrowser();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "浏览");
}

TEST_F(BrowserWindowTest, PostPageWithoutFormDataOpensTheAddressPlainly) {
  PostPage(bank.url("/welcome"), "");
  ASSERT_TRUE(runUntil([&] { return !bank.requestsTo("/welcome").empty(); }));
  EXPECT_EQ(bank.requestsTo("/welcome").front().method, "GET");
  EXPECT_TRUE(bank.requestsTo("/welcome").front().body.empty());
}

// ShowPage does not return until its window closes, so the checks run from a timer inside the
// modal loop, and checked tells whether they ever ran.
TEST_F(BrowserWindowTest, ShowPageShowsTheAddressInAModalWindow) {
  bool checked = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    TfrmWebBrowser* window = qobject_cast<TfrmWebBrowser*>(QApplication::activeModalWidget());
    // Three things must hold first: the modal window is up, the server has seen the request, and
    // the view has moved on from the blank page it starts with.
    if (!window || bank.requestsTo("/transfer").empty() || window->browser()->url() != QUrl(QString::fromStdString(bank.url("/transfer"))))
      return;
    EXPECT_EQ(window->size(), QSize(807, 515));
    EXPECT_EQ(window->windowTitle(), "浏览");
    checked = true;
    window->close();
  });
  watch.start(50);
  // If that never happens, this closes the window after ten seconds, so ShowPage returns and the
  // test fails instead of hanging.
  QTimer::singleShot(10000, [] {
    if (QWidget* window = QApplication::activeModalWidget()) window->close();
  });
  ShowPage(bank.url("/transfer"));
  EXPECT_TRUE(checked);
}

// Addresses a server or a page could name that are no web pages.
const char* const kNoWebPages[] = {"file:///etc/hostname", "data:text/html,<title>x</title>", "javascript:document.title='x'",
                                   "http:///sign"};

TEST_F(BrowserWindowTest, ShowPageAndPostPageOpenNoWindowForAnythingButAWebPage) {
  // A modal window that opened anyway is closed, so the test goes on to fail.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* window = QApplication::activeModalWidget()) window->close();
  });
  guard.start(50);
  for (const char* address : kNoWebPages) {
    SCOPED_TRACE(address);
    ShowPage(address);
    PostPage(address, "a=1");
    QApplication::processEvents();
    EXPECT_EQ(openBrowser(), nullptr);
  }
}

TEST_F(BrowserWindowTest, ThePageGoesToNothingButWebPagesAndReadsNoLocalFiles) {
  // The window lives on the stack, so unlike PostPage's it must not be set to delete itself on
  // close.
  TfrmWebBrowser window;
  window.show();
  std::vector<QUrl> shown;
  int finished = 0;
  QObject::connect(window.browser(), &QWebEngineView::urlChanged, [&](const QUrl& url) { shown.push_back(url); });
  QObject::connect(window.browser(), &QWebEngineView::loadFinished, [&] { ++finished; });
  for (const char* address : {"file:///etc/hostname", "data:text/html,<title>x</title>"}) {
    SCOPED_TRACE(address);
    // Counted afresh for each address, so the second wait cannot be satisfied by the first load's
    // finish. A refused load is expected to report finished too.
    const int before = finished;
    window.browser()->load(QUrl(address));
    ASSERT_TRUE(runUntil([&] { return finished > before; }));
  }
  for (const QUrl& url : shown) EXPECT_TRUE(url.scheme() == "http" || url.scheme() == "about") << url.toString().toStdString();
  const QWebEngineSettings* settings = window.browser()->page()->settings();
  EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
  EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
  window.close();
}

}  // namespace
}  // namespace cashgate
