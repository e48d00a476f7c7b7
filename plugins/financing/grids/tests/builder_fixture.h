#pragma once
// A grid builder over the test dictionary, a recording view and a plain
// widget as its grid, in a folder of the test's own; its log texts collected.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/tests/temp_folder.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/window_handle.h"
#include "plugins/financing/grids/format_cx_grid.h"
#include "plugins/financing/grids/tests/dictionary_fixture.h"
#include "plugins/financing/grids/tests/recording_view.h"

namespace loanwell::testing {

// The log texts a builder sends its owner window.
class LogWindow : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam) override {
    if (msg == kGridLogMessage) texts.push_back(*reinterpret_cast<const std::string*>(wParam));
    return 0;
  }
  std::vector<std::string> texts;
};

class GridBuilderFixture : public ::testing::Test, public platform::testing::WithGuiApplication {
 protected:
  explicit GridBuilderFixture(const std::string& dictionary = GridDictionary()) : dictionaries_(dictionary) {
    std::filesystem::create_directories(folder_ / "Resource");
  }

  // A builder over the test folder, with or without its menu, built for the grid id.
  std::unique_ptr<TFormatCxGridBase> build(const std::string& gridId, bool menu = true) {
    auto builder = makeBuilder(menu);
    builder->ResourceFolder = (folder_ / "Resource").string() + "/";
    builder->GridID = gridId;
    builder->Bind(&grid_, &view_);
    return builder;
  }
  std::unique_ptr<TFormatCxGridBase> makeBuilder(bool menu = true) {
    return std::make_unique<TFormatCxGridBase>(dictionaries_.strings, dictionaries_.grids,
                                               folder_.path().string() + "/", menu, log_.handle());
  }
  const platform::GridColumn& column(const std::string& field) const {
    for (const platform::GridColumn& c : view_.columns)
      if (c.fieldName == field) return c;
    throw std::runtime_error("no column " + field);
  }

  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::testing::TempFolder folder_;
  TDictionaries dictionaries_;
  QWidget grid_;
  TRecordingView view_;
  LogWindow log_;
};

}  // namespace loanwell::testing
