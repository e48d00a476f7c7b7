/*
 * Runs a frame's query against the middleware's data service and keeps the answer in the dataset
 * its grid shows. Query asks through Fetch between BeginQuery and EndQueried, so the frame is
 * released after success, refusal and exception alike. InitFrame has to run before a window gives
 * the function code and parameters, as it clears both. Exports, printouts and the grid's message
 * box go through the builder made there and do nothing while there is none.
 */
#include "plugins/financing/frames/pb_frame_query_base.h"

#include <QKeyEvent>

#include "platform/core/format.h"
#include "platform/core/trim.h"
#include "platform/data/data_stream.h"
#include "platform/window/dialog_seam.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

constexpr const char* kResultName = "dsOne";

// Empty when no host is bound.
std::string hostFolder() {
  std::string folder;
  if (rt::IModuleService* host = SharedHost().Host) host->GetAppPath(folder);
  return folder;
}

// "v1002" with the caption and the count; the text as it stands when it takes neither.
std::string statusText(const std::string& caption, int count) {
  std::string text = loanwell::GetSelfParams().Values->GetValue("v1002");
  // A blank entry falls back to its key. With the caption 融资账户查询 and 3 rows, the shipped text
  // gives "融资账户查询:共查询到3条记录".
  if (platform::Trim(text).empty()) text = "v1002";
  try {
    return platform::Format(text, caption, count);
  } catch (const platform::ConvertError&) {
    return text;
  }
}

}  // namespace

TPBFrameQueryBase::TPBFrameQueryBase(QWidget* parent) : TFrameQueryBase(parent) {
  cxGrid->setDataSet(&DAMemDataTable);
  connect(cxGrid, &platform::DataGrid::keyPressed, this, [this](QKeyEvent* key) {
    // Masked to these four, so a keypad flag does not matter, while Alt or Meta held as well turns
    // the key away.
    const auto modifiers = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() != Qt::Key_H || modifiers != (Qt::ControlModifier | Qt::ShiftModifier)) return;
    key->accept();
    ShowGridInfo();
  });
}

// The dataset is a member here and goes before the base that holds the grid, so the grid has to
// let go of it first.
TPBFrameQueryBase::~TPBFrameQueryBase() { cxGrid->setDataSet(nullptr); }

TSelfParams& TPBFrameQueryBase::GetSelfParams() { return loanwell::GetSelfParams(); }

void TPBFrameQueryBase::InitFrame() {
  TFrameQueryBase::InitFrame();
  TSelfParams& params = GetSelfParams();
  auto builder = std::make_unique<TFormatCxGridBase>(*params.StringXML, *params.GridXML, hostFolder(), true, LogWindow());
  builder->BindGrid(cxGrid);
  builder->SetView(&GridView());
  if (params.Paths.UserTree) {
    builder->BaseFolder = params.Paths.UserTree->Root;
    builder->LayoutFile = params.Paths.UserTree->Root + params.Paths.GetModuleFileName(".dat");
  }
  if (params.Paths.DefaultTree) builder->ResourceFolder = params.Paths.DefaultTree->Resource;
  builder->Title = Caption();
  builder->OnRefreshData = [this] { RefreshData(); };
  // Ownership passes to the frame and the local pointer is null from here, so the settings are
  // made above.
  SetGridBuilder(std::move(builder));
  FunctionCode.clear();
  Params.Clear();
}

void TPBFrameQueryBase::ShowFrame() {
  TFrameQueryBase::ShowFrame();
  if (GetSelfParams().Config->AutoQuery) Query();
}

void TPBFrameQueryBase::Query() {
  // Left before BeginQuery: a blank code neither makes the frame busy nor emits Queried.
  if (platform::Trim(FunctionCode).empty()) return;
  BeginQuery();
  bool succeeded = false;
  try {
    succeeded = Fetch();
  } catch (...) {
    // Without this an exception would leave the frame busy and its listeners waiting.
    EndQueried(false);
    throw;
  }
  EndQueried(succeeded);
}

// The table is replaced only once the answer has been read: a refusal returns and an unreadable
// stream throws before setDataPacket, so the earlier rows stay.
bool TPBFrameQueryBase::Fetch() {
  TPBDM* data = GetPBDM();
  if (!data) throw std::runtime_error("业务中间件服务未创建");
  services::Binary stream;
  std::string message;
  if (!data->GetDataService()->QueryData(FunctionCode, &Params, stream, message)) {
    GetSelfParams().MessBox.ShowWarning(message);
    return false;
  }
  const std::string_view bytes(stream ? reinterpret_cast<const char*>(stream->data()) : "", stream ? stream->size() : 0);
  DAMemDataTable.setDataPacket(platform::dataSetFromStream(bytes, kResultName));
  // The caption may have changed since InitFrame took it as the title.
  if (GridBuilder()) GridBuilder()->Title = Caption();
  ShowStatusText(statusText(Caption(), RecordCount()));
  return true;
}

void TPBFrameQueryBase::EndQueried(bool succeeded) {
  // Moved while still busy: who follows the rows hears of the result once, by Queried.
  cxGrid->setCurrentRow(0);
  // Ends the busy state before the signal, so a slot finds the frame idle.
  EndQuery();
  emit Queried(succeeded);
}

void TPBFrameQueryBase::ExportData() {
  if (GridBuilder()) GridBuilder()->ExportData();
}

void TPBFrameQueryBase::PreviewData() {
  if (GridBuilder()) GridBuilder()->PrintPreview();
}

void TPBFrameQueryBase::RefreshData() { QueryClick(); }

void TPBFrameQueryBase::SetAllChecked(bool value) {
  if (!DAMemDataTable.active() || DAMemDataTable.fieldIndex("CHECK") < 0) return;
  const int current = DAMemDataTable.recNo();
  DAMemDataTable.disableControls();
  // Busy during the walk, so that those who follow the rows do not take each step for a new
  // current row.
  BeginQuery();
  // Runs on every way out, also when an edit throws. The row is put back while the frame is still
  // busy and the controls are off. Records count from 1, so 0 means there is none to return to.
  struct Restore {
    TPBFrameQueryBase* frame;
    int row;
    ~Restore() {
      if (row > 0) frame->DAMemDataTable.setRecNo(row);
      frame->EndQuery();
      frame->DAMemDataTable.enableControls();
    }
  } restore{this, current};
  for (DAMemDataTable.first(); !DAMemDataTable.eof(); DAMemDataTable.next()) {
    DAMemDataTable.edit();
    DAMemDataTable.setText("CHECK", value ? "1" : "0");
  }
  if (DAMemDataTable.state() == platform::DataSet::State::Edit) DAMemDataTable.post();
}

void TPBFrameQueryBase::ClearResult() { DAMemDataTable.close(); }

void TPBFrameQueryBase::ShowStatusText(const std::string& text) const {
  if (rt::IModuleService* host = SharedHost().Host) host->ShowStatusText(text, false);
}

void TPBFrameQueryBase::ShowGridInfo() {
  const std::string text = platform::Format("节点名: %s %s功能码: %s", GridID(), "\r\n", FunctionCode);
  if (GridBuilder()) GridBuilder()->MessageBox(text, platform::MB_OK);
}

}  // namespace loanwell
