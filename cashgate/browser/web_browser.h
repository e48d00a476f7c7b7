#pragma once
// The library's browser window for the banks' web pages: modal with ShowPage,
// or a window of its own that lives on with PostPage. It goes only to http and
// https addresses (and the blank page), whoever asks, and its pages never read
// local files.
#include <string>

#include "platform/gui/form.h"

class QWebEngineView;

namespace cashgate {

class TfrmWebBrowser : public platform::Form {
  Q_OBJECT

 public:
  TfrmWebBrowser();

  QWebEngineView* browser() const { return browser_; }
  // Shows a blank page and lets the pending events run.
  void LoadBlank();

 private:
  QWebEngineView* browser_;
};

// A modal browser window on the address; it shows a blank page first. No
// window opens for an address that is not an http or https one with a host.
void ShowPage(const std::string& url);
// A new browser window that posts the form data (the bytes as they are sent)
// to the address, or opens the address plainly when there is no data. It is
// not modal and closes by itself only when the user closes it. No window opens
// for an address that is not an http or https one with a host.
void PostPage(const std::string& url, const std::string& formData);

}  // namespace cashgate
