/*
 * Shows the steps of a task in a small frameless window. ShowStatus breaks the text into lines
 * that fit between the margins and sets the bar; layOut then works out the height and hands the
 * lines to the window, which paints them. Lines are measured with the window's own font.
 */
#include "cashgate/controls/message_status.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "cashgate/controls/segmented_bar.h"
#include "cashgate/controls/status_layout.h"
#include "platform/gui/canvas_font.h"

namespace cashgate {
namespace {

constexpr int kClientWidth = 270;
constexpr int kMargin = 13;
constexpr int kBarTop = 17;
constexpr int kBarHeight = 18;
const QColor kGround(239, 239, 239);
const QColor kFrame(255, 154, 0);
// 90 % of full alpha, as a byte.
constexpr double kOpacity = 229 / 255.0;

}  // namespace

TMessageDialogForm::TMessageDialogForm() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFont(platform::CanvasFont{}.toQFont());
  setWindowOpacity(kOpacity);
  resize(kClientWidth, 60);
}

void TMessageDialogForm::setText(std::vector<std::string> lines, int top, int lineHeight) {
  lines_ = std::move(lines);
  top_ = top;
  lineHeight_ = lineHeight;
  update();
}

void TMessageDialogForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  painter.setPen(kFrame);
  // Qt outlines reach one pixel past the rectangle's width and height, hence the -1; a second
  // outline one pixel further in makes the frame two pixels thick.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
  painter.setPen(Qt::black);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const QRect line(kMargin, top_ + static_cast<int>(i) * lineHeight_, width() - 2 * kMargin, lineHeight_);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(lines_[i]));
  }
}

void TMessageDialogForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_.begin(this, event->globalPosition().toPoint());
}

void TMessageDialogForm::mouseMoveEvent(QMouseEvent* event) { drag_.follow(event->globalPosition().toPoint()); }

void TMessageDialogForm::mouseReleaseEvent(QMouseEvent*) { drag_.end(); }

// window_ is declared before bar_, so it already exists when it becomes the bar's parent.
TMessageStatus::TMessageStatus() : bar_(new SegmentedBar(&window_)) {
  bar_->setSegments(30);
  bar_->hide();
  layOut();
}

TMessageStatus::~TMessageStatus() = default;

// isHidden tells the bar's own state, so a bar that was shown counts even while the window around
// it is hidden.
bool TMessageStatus::BarVisible() const { return !bar_->isHidden(); }

int TMessageStatus::BarPercent() const { return bar_->percent(); }

void TMessageStatus::ShowStatus(const std::string& text, int position, int total, bool autoClose) {
  if (total > 0 && position >= total && autoClose) {
    window_.hide();
    return;
  }
  // Centred only when it comes up, so a window the user has dragged stays put during the following
  // steps.
  if (window_.isHidden()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      window_.move(screen->geometry().center() - QPoint(window_.width() / 2, window_.height() / 2));
    }
    window_.show();
  }
  const QFontMetrics metrics(window_.font());
  lines_ = statusLines(text, kClientWidth - 2 * kMargin, [&](std::string_view part) {
    return metrics.horizontalAdvance(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
  });
  if (total > 0 && position > 0) {
    // Multiplied in 64 bits, since position * 100 leaves the int range above about 21 million; 1
    // of 3 gives 33.
    bar_->setPercent(static_cast<int>(static_cast<int64_t>(position) * 100 / total));
    bar_->show();
  }
  layOut();
  // repaint draws at once, so the step shows even if the task does not return to the event loop.
  window_.repaint();
}

void TMessageStatus::layOut() {
  const int lineHeight = QFontMetrics(window_.font()).height();
  const StatusLayout layout =
      statusLayout(lineHeight, static_cast<int>(lines_.size()), BarVisible() ? std::optional<int>(kBarHeight) : std::nullopt);
  bar_->setGeometry(kMargin, kBarTop, kClientWidth - 2 * kMargin, kBarHeight);
  window_.setText(lines_, layout.textTop, lineHeight);
  if (window_.height() != layout.clientHeight) {
    window_.resize(kClientWidth, layout.clientHeight);
    window_.update();
  }
}

}  // namespace cashgate
