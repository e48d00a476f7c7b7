#include "shell/main_window/news_ticker.h"

#include "controls/marquee_status.h"
#include "platform/core/trim.h"
#include "runtime/contract/module_interfaces.h"

namespace shell {

namespace {

// The page's news text; a failing module counts as having none.
std::string frameNews(rt::IModuleFrame* frame) {
  if (!frame) return {};
  std::string text;
  try {
    frame->GetNews(text);
  } catch (...) {
    return {};
  }
  return platform::Trim(text);
}

}  // namespace

TNewsTicker::TNewsTicker(TRzMarqueeStatus& marquee, std::function<rt::IModuleFrame*()> activeFrame)
    : marquee_(marquee), activeFrame_(std::move(activeFrame)), firstShow_(platform::createTimer()) {
  firstShow_->setInterval(1000);
  firstShow_->setOnTimeout([this] {
    firstShow_->stop();
    ShowNextNews();
  });
}

void TNewsTicker::Start(rt::IModuleNews* newsModule) {
  news_ = newsModule;
  marquee_.OnScrollEnd = [this] { ShowNextNews(); };
  ids_.clear();
  index_ = 0;
  firstShow_->start();
}

void TNewsTicker::ShowNextNews() {
  if (!news_) return;
  std::string caption, pageText;
  try {
    // ">=": an empty list must never leave the index past its end.
    if (ids_.empty() || index_ >= ids_.count()) {
      ids_.clear();
      news_->GetNewsList(ids_);
      index_ = 0;
      pageText = frameNews(activeFrame_());
      if (!pageText.empty()) currentId_.clear();
    }
    if (pageText.empty()) {
      if (!ids_.empty()) {
        currentId_ = ids_[index_];
        news_->GetNewsText(currentId_, caption);
        caption = platform::Trim(caption);
      }
      ++index_;
    }
  } catch (...) {
    // A failing news module leaves the marquee as it is.
  }
  if (!caption.empty()) {
    marquee_.setBlinking(true);
    marquee_.setCaption(caption);
  } else if (!pageText.empty()) {
    marquee_.setBlinking(false);
    marquee_.setCaption(pageText);
  }
}

void TNewsTicker::RestartWhenIdle() {
  if (!currentId_.empty()) return;
  index_ = 0;
  marquee_.setCaption("");
  marquee_.setBlinking(false);
  marquee_.setScrolling(false);
  ShowNextNews();
  marquee_.setScrolling(true);
}

void TNewsTicker::ShowCurrent() {
  if (!news_) return;
  try {
    news_->ShowNews(currentId_);
  } catch (...) {
    // The news module's own failure; the ticker goes on.
  }
}

}  // namespace shell
