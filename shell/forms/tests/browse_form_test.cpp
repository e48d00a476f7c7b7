// The browse window: the page registered under a name, embedded in its
// client panel for one modal run, or an empty window when there is none.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <stdexcept>

#include "controls/panel.h"
#include "platform/gui/label.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "runtime/contract/form_class.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/forms/browse_form.h"

namespace shell {
namespace {

// A stand-alone page for the browse window to embed. CreateForm gives it the Qt::Window flag on
// purpose, so the test's isWindow() check passes only if embedding has taken that flag off again.
class MessagePage final : public rt::TFormFactory {
 public:
  const char* ClassName() const override { return "TfrmMessages"; }
  QWidget* CreateForm(QWidget* parent) const override {
    auto* page = new platform::Label(parent);
    page->setWindowFlags(Qt::Window);
    page->setCaption("消息列表");
    made = page;
    return page;
  }
  // Mutable because CreateForm is const. The QPointer turns null by itself when the page is
  // deleted, which is how the test sees that the page went with its window.
  mutable QPointer<QWidget> made;
};

// A page that is registered but cannot be made: CreateForm throws instead of returning null, and
// the browse window has to open empty all the same.
class FailingPage final : public rt::TFormFactory {
 public:
  const char* ClassName() const override { return "TfrmBroken"; }
  QWidget* CreateForm(QWidget*) const override { throw std::runtime_error("cannot make it"); }
};

class BrowseFormTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  BrowseFormTest() {
    host_.host().RegisterFrame("DARevaz.Message", &messages_);
    host_.host().RegisterFrame("DARevaz.Broken", &broken_);
    // The program's own name, which no title may show.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Client"));
  }
  ~BrowseFormTest() override { QGuiApplication::setApplicationDisplayName(QString()); }

  // Opens the browse window; inside its modal run, look at it.
  void open(const std::string& name, std::function<void(TfrmBrowseForm&)> look, const std::string& caption = "",
            int height = 0, bool noBorderIcons = false, int width = 0) {
    // The runner takes the place of the modal loop: look runs while the window is shown, and
    // returning 0 ends the run. The cast relies on the browse window being the form that is run.
    platform::ScopedModalRunner runner([&](platform::Form& form) {
      look(static_cast<TfrmBrowseForm&>(form));
      return 0;
    });
    OpenBrowseForm(name, caption, height, noBorderIcons, width);
  }

  testing::SkinnedHost host_;
  MessagePage messages_;
  FailingPage broken_;
};

TEST_F(BrowseFormTest, TheRegisteredPageFillsTheClientPanelAndGoesFirst) {
  bool looked = false;
  // The page was registered as "DARevaz.Message", so this lower-case name also shows that the
  // lookup ignores case.
  open("darevaz.message", [&](TfrmBrowseForm& form) {
    looked = true;
    // A failed ASSERT leaves only this lambda, so the checks after open() still run. That is why
    // looked is set first.
    ASSERT_NE(form.hostedForm(), nullptr);
    EXPECT_EQ(form.hostedForm(), messages_.made.data());
    EXPECT_EQ(form.hostedForm()->parentWidget(), form.clientPanel());
    EXPECT_FALSE(form.hostedForm()->isWindow());
    EXPECT_TRUE(form.hostedForm()->isVisible());
    EXPECT_EQ(form.hostedForm()->geometry(), form.clientPanel()->alignClientRect().toQRect());
    EXPECT_EQ(form.title(), "交易客户端");
    EXPECT_EQ(form.size(), QSize(786, 446));
    form.resize(600, 400);
    EXPECT_EQ(form.hostedForm()->geometry(), form.clientPanel()->alignClientRect().toQRect()) << "follows a resize";
  });
  EXPECT_TRUE(looked);
  EXPECT_TRUE(messages_.made.isNull()) << "freed with the window";
}

TEST_F(BrowseFormTest, AnUnknownOrFailingPageGivesAnEmptyWindowWithTheApplicationsTitle) {
  // Two ways to have no page: the first name was never registered, the second finds a factory that
  // throws.
  for (const char* name : {"DARevaz.Nothing", "DARevaz.Broken"}) {
    bool looked = false;
    open(name, [&](TfrmBrowseForm& form) {
      looked = true;
      EXPECT_EQ(form.hostedForm(), nullptr) << name;
      EXPECT_EQ(form.title(), "交易客户端");
      EXPECT_EQ(form.titleBarCaption(), "   交易客户端");
      EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(looked) << name;
  }
}

TEST_F(BrowseFormTest, CaptionSizesAndNoBorderIcons) {
  // The arguments after the lambda are caption, height 320, no border icons and width 500, so the
  // expected size is 500 by 320, not the default 786 by 446.
  open(
      "DARevaz.Message",
      [&](TfrmBrowseForm& form) {
        EXPECT_EQ(form.title(), "消息");
        EXPECT_EQ(form.size(), QSize(500, 320));
        form.Maximize();
        EXPECT_FALSE(form.isMaximized()) << "no border icons: no maximising";
      },
      "消息", 320, true, 500);
}

}  // namespace
}  // namespace shell
