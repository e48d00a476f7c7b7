/*
 * Builds and runs the small notification window in the corner of the work area. ShowMessageToast
 * makes one, sets title, link and text in that order, and ShowToast takes a slot, places the
 * window and slides its content in. From then on the timer, the close mark and the link all end in
 * CloseToast, which gives the slot back, slides the content out and leaves the deletion to the
 * event loop. closing_ marks that this has begun; the show, hide and destructor code checks it so
 * that the timer and the slot are not handled twice.
 */
#include "shell/toast/message_toast.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "controls/html_label.h"
#include "controls/panel.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/image_box.h"
#include "platform/gui/image_file.h"
#include "platform/gui/label.h"
#include "platform/gui/work_area.h"
#include "runtime/contract/module_service.h"
#include "shell/core/shell_host.h"
#include "shell/forms/browse_form.h"
#include "shell/toast/toast_pictures.h"
#include "shell/toast/toast_slots.h"

namespace shell {

namespace {

constexpr platform::TColor kTitleColour = platform::clBlack, kTitleHotColour = platform::clBlue;

// Offscreen nothing is seen moving; the window stands at once.
bool animates() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// The text must be longer than the prefix, and case is ignored. "#MsgABC" matches "#Msg", but a
// bare "#Msg" has size 4, which is not above 4, so SetText shows it as plain text.
bool startsWith(const std::string& text, const char* prefix) {
  const size_t n = std::char_traits<char>::length(prefix);
  return text.size() > n && platform::sameTextAscii(text.substr(0, n), prefix);
}

platform::ImageBox* newPicture(QWidget* parent, const QImage& image, bool stretch) {
  auto* box = new platform::ImageBox(parent);
  box->setPicture(image);
  box->setStretch(stretch);
  return box;
}

}  // namespace

TfrmMessage::TfrmMessage() : TimerShow(platform::createTimer()) {
  setWindowTitle(QStringLiteral("消息提示"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt holds back the resize event of a window that is not visible until it is about to be shown.
  // That matters because resizeEvent uses RzPanelBg, which is created only below.
  resize(kWidth, kHeight);

  RzPanelBg = new TKxPanel(this);
  RzPanelBg->setFlated(true);
  RzPanelBg->setBorderColor(0xFFC663);
  RzPanelBg->setGeometry(rect());

  RzPanelTop = new platform::CustomPanel(RzPanelBg);
  RzPanelTop->setBevelOuter(platform::TBevelCut::bvNone);
  RzPanelTop->setColor(platform::clWhite);
  RzPanelTop->resize(kWidth, 16);
  RzPanelTop->setAlign(platform::TAlign::alTop);
  Image1 = newPicture(RzPanelTop, ToastTitleStrip(), true);
  Image1->setAlign(platform::TAlign::alClient);
  imgClose = newPicture(Image1, ToastCloseMark(), false);
  imgClose->resize(14, 15);
  imgClose->setAlign(platform::TAlign::alRight);
  imgClose->setObjectName(QStringLiteral("imgClose"));
  imgClose->setCursor(Qt::PointingHandCursor);
  imgClose->installEventFilter(this);

  Image2 = newPicture(RzPanelBg, ToastHeader(), true);
  Image2->resize(kWidth, 30);
  Image2->setAlign(platform::TAlign::alTop);
  ImgInfo = newPicture(RzPanelBg, ToastMessagePicture(), true);
  ImgInfo->setGeometry(0, 25, 108, 91);

  lblTitle = new platform::Label(RzPanelBg);
  lblTitle->setGeometry(105, 34, 242, 18);
  lblTitle->setTransparent(true);
  lblTitle->setWordWrap(true);
  lblTitle->setTextFont({"宋体", 9, kTitleColour, platform::fsBold});
  lblTitle->setCaption("系统提示");
  lblTitle->setCursor(Qt::PointingHandCursor);
  lblTitle->OnMouseEnter = [this] {
    platform::CanvasFont font = lblTitle->textFont();
    font.color = kTitleHotColour;
    lblTitle->setTextFont(font);
  };
  lblTitle->OnMouseLeave = [this] {
    platform::CanvasFont font = lblTitle->textFont();
    font.color = kTitleColour;
    lblTitle->setTextFont(font);
  };

  lblHint = new TKxHTMLLabel(RzPanelBg);
  lblHint->setAutoSize(false);
  lblHint->setWordWrap(true);
  lblHint->setTransparent(true);
  lblHint->setTextFont({"宋体", 9, platform::clBlack, 0});
  lblHint->setGeometry(108, 63, 216, 97);

  lblMore = new platform::Label(RzPanelBg);
  lblMore->setGeometry(262, 162, 60, 16);
  lblMore->setTransparent(true);
  lblMore->setTextFont({"宋体", 9, platform::clBlue, platform::fsBold | platform::fsUnderline});
  lblMore->setCaption("详细>>");
  lblMore->setObjectName(QStringLiteral("lblMore"));
  lblMore->setCursor(Qt::PointingHandCursor);
  lblMore->OnClick = [this] { MoreClicked(); };
  lblMore->hide();

  pnlTitle = new platform::Label(RzPanelBg);
  pnlTitle->setGeometry(220, 19, 106, 16);
  pnlTitle->setAlignment(platform::TAlignment::taRightJustify);
  pnlTitle->setTransparent(true);
  pnlTitle->setTextFont({"宋体", 9, platform::clGray, 0});

  // Without a host messageIni_ stays null and the trader id empty; SetText then turns a "#Msg"
  // text with an id into an empty message.
  if (rt::IModuleService* host = ShellHost()) {
    std::string appPath, traderId;
    host->GetAppPath(appPath);
    host->GetResourcePath(resourcePath_);
    host->GetParam("Trade.TraderID", traderId);
    messageIni_ = std::make_unique<platform::IniFile>(appPath + "Message.ini");
    pnlTitle->setCaption(traderId);
  }

  TimerShow->setInterval(kShowMs);
  TimerShow->setOnTimeout([this] { CloseToast(); });
  drag_.attach(Image1);
  drag_.attach(pnlTitle);
  Image1->raise();
}

TfrmMessage::~TfrmMessage() {
  // A window destroyed without CloseToast still gives its slot back. After CloseToast the number
  // may already belong to a newer window, so it must not be released again.
  if (!closing_ && slot_ >= 0) ToastSlots().release(slot_);
}

void TfrmMessage::SetTitle(const std::string& text) {
  const std::string trimmed = platform::Trim(text);
  if (!trimmed.empty()) lblTitle->setCaption(trimmed);
}

void TfrmMessage::SetMoreEvent(std::function<void()> event) {
  moreEvent_ = std::move(event);
  lblMore->setVisible(static_cast<bool>(moreEvent_));
}

void TfrmMessage::SetText(const std::string& text) {
  std::string shown = text;
  if (startsWith(text, "#Msg")) {
    const std::string id = platform::Trim(text.substr(4));
    if (messageIni_) {
      // The present title is the default, so an id without a Title key keeps it. The text has an
      // empty default instead: an unknown id shows an empty message.
      SetTitle(messageIni_->readString("Title", id, title()));
      shown = messageIni_->readString("TEXT", id, "");
      const std::string pictureName = messageIni_->readString("RES", id, "");
      const std::filesystem::path file = std::filesystem::path(resourcePath_) / pictureName;
      std::error_code missing;
      if (!pictureName.empty() && std::filesystem::is_regular_file(file, missing)) {
        try {
          ImgInfo->setPicture(platform::loadImageFile(file.string()));
        } catch (const platform::ImageFileError& error) {
          if (rt::IModuleService* host = ShellHost()) host->LogError(error.what());  // the design picture stays
        }
      }
    } else {
      shown.clear();
    }
  } else if (startsWith(text, "#MORE")) {
    shown = platform::Trim(text.substr(5));
    // Replaces an event set earlier, so for a "#MORE" text the link opens the browse window and
    // not the caller's onMore.
    SetMoreEvent([] { OpenBrowseForm("DARevaz.Message"); });
  }
  lblHint->setCaption(shown);
}

std::string TfrmMessage::title() const { return lblTitle->caption(); }
std::string TfrmMessage::text() const { return lblHint->caption(); }
std::string TfrmMessage::traderId() const { return pnlTitle->caption(); }
// isHidden tells whether the label itself was hidden, so the answer is right even before the
// window is shown, when isVisible would be false.
bool TfrmMessage::moreShown() const { return !lblMore->isHidden(); }
const QImage& TfrmMessage::picture() const { return ImgInfo->picture(); }

void TfrmMessage::ShowToast() {
  slot_ = ToastSlots().take();
  const QRect work = platform::workArea();
  // With a work area at 40, 20 of 1000 by 700, slot 0 stands at x = 40 + 1000 - 331 = 709 and y =
  // 20 + 700 - 185 = 535; slot 1 stands at y = 350.
  move(work.left() + work.width() - kWidth,
       work.top() + work.height() - kHeight - TToastSlots::offset(slot_, kHeight));
  show();
  slide(true, {});
}

void TfrmMessage::CloseToast() {
  if (closing_) return;
  closing_ = true;
  // The slot is free before the slide out begins, so a new notification can take this place while
  // the old one is still leaving.
  ToastSlots().release(slot_);
  TimerShow->stop();
  slide(false, [this] {
    hide();
    deleteLater();
  });
}

void TfrmMessage::MoreClicked() {
  // Taken before the window goes; the window is freed only once control is back in the loop.
  const std::function<void()> event = moreEvent_;
  CloseToast();
  if (event) event();
}

void TfrmMessage::slide(bool in, std::function<void()> done) {
  // An animation stopped before its end does not emit finished, so its done step is dropped. It
  // deletes itself once stopped, so the pointer is cleared first.
  if (animation_) std::exchange(animation_, nullptr)->stop();
  if (!animates()) {
    RzPanelBg->move(0, 0);
    if (done) done();
    return;
  }
  animation_ = new QVariantAnimation(this);
  animation_->setDuration(kAnimationMs);
  animation_->setStartValue(in ? kHeight : 0);
  animation_->setEndValue(in ? 0 : kHeight);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const int top = value.toInt();
    RzPanelBg->move(0, top);
    // Only the part the content has reached is visible: at top = 60 the mask covers rows 60 to
    // 184. The minimum of 1 keeps the region from being empty at top = 185.
    setMask(QRegion(0, top, kWidth, std::max(1, kHeight - top)));
  });
  connect(animation_, &QVariantAnimation::finished, this, [this, done = std::move(done)] {
    animation_ = nullptr;
    clearMask();
    if (done) done();
  });
  animation_->start(QAbstractAnimation::DeleteWhenStopped);
}

// The time counts on screen only: a notification kept off it (the lock
// screen, the hot key) has its full time once it is seen again.
void TfrmMessage::showEvent(QShowEvent* event) {
  platform::Form::showEvent(event);
  if (!closing_ && !testAttribute(Qt::WA_DontShowOnScreen)) TimerShow->start();
}

void TfrmMessage::hideEvent(QHideEvent* event) {
  if (!closing_) TimerShow->stop();
  platform::Form::hideEvent(event);
}

void TfrmMessage::resizeEvent(QResizeEvent* event) {
  platform::Form::resizeEvent(event);
  RzPanelBg->resize(size());
}

bool TfrmMessage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgClose && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    CloseToast();
    return true;
  }
  return platform::Form::eventFilter(watched, event);
}

void ShowMessageToast(const std::string& text, const std::string& title, std::function<void()> onMore) {
  auto* toast = new TfrmMessage;
  // The order matters. SetText comes last so that a title from Message.ini replaces this one and a
  // "#MORE" link is not overwritten by an empty onMore.
  toast->SetTitle(title);
  toast->SetMoreEvent(std::move(onMore));
  toast->SetText(text);
  toast->ShowToast();
}

// Counts taken slots, so a window that is sliding out is no longer included.
int MessageToastsOnScreen() { return ToastSlots().count(); }

}  // namespace shell
