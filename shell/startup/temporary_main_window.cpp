/*
 * Builds the window shown after login: one widget whose constructor reads the host's configuration
 * for title and size and its parameter for the trader id, then lays out two labels. Nothing is
 * refreshed later, so create it once the login has set the id.
 */
#include "shell/startup/temporary_main_window.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"

namespace shell {

namespace {

// Temporary: replaced by the real main window.
class TTemporaryMainWindow : public QWidget {
 public:
  explicit TTemporaryMainWindow(TModuleService& host) {
    const rt::TSystemConfig* config = host.GetSystemConfig();
    setWindowTitle(QString::fromStdString(config->AppTitle));
    std::string trader;
    host.GetParam("Trade.TraderID", trader);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QString::fromStdString(config->AppTitle), this);
    QFont big = title->font();
    // Doubles the label's own size, so 9 points become 18.
    big.setPointSize(big.pointSize() * 2);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QString::fromStdString("已登录交易员: " + trader), this));
    layout->addStretch();
    resize(config->DefaultWidth, config->DefaultHeight);
  }
};

}  // namespace

std::unique_ptr<QWidget> CreateMainWindow(TModuleService& host) { return std::make_unique<TTemporaryMainWindow>(host); }

}  // namespace shell
