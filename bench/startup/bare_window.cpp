// The bare baseline of the start-up, idle-memory and idle-processor
// benchmarks: a Qt Widgets program that shows one window, as large as
// Client's main window (the screen's work area), and reports it through the
// same switch as Client. With "--scrolling-notice TEXT" its status bar
// scrolls TEXT from right to left one pixel every 30 ms, as Client's does.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

#include "shell/startup/first_shown_report.h"

namespace {

class ScrollingNotice : public QWidget {
 public:
  explicit ScrollingNotice(QString text) : text_(std::move(text)) {
    setMinimumHeight(fontMetrics().height());
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      step_ = (step_ + 1) % (fontMetrics().horizontalAdvance(text_) + width());
      update();
    });
    timer_.start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawText(rect().translated(width() - step_, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
  }

 private:
  QString text_;
  QTimer timer_;
  int step_ = 0;
};

// A main window whose status bar scrolls the notice.
std::unique_ptr<QWidget> noticeWindow(const char* notice) {
  auto window = std::make_unique<QMainWindow>();
  window->setCentralWidget(new QWidget);
  window->statusBar()->addWidget(new ScrollingNotice(QString::fromUtf8(notice)), 1);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool withNotice = argc == 3 && std::strcmp(argv[1], "--scrolling-notice") == 0;
  const std::unique_ptr<QWidget> window = withNotice ? noticeWindow(argv[2]) : std::make_unique<QWidget>();
  window->setGeometry(window->screen()->availableGeometry());
  window->show();
  shell::TFirstShownReport::installWhenAsked(*window);
  return app.exec();
}
