#pragma once
// The one parameter object through which the plug-in's windows, frames and
// services reach its folders, dictionary texts, settings, the machine facts
// and the trader's login data.
#include <cstdint>
#include <memory>
#include <string>

#include "plugins/financing/core/config_sections.h"
#include "plugins/financing/core/dict_xml.h"
#include "plugins/financing/core/function_code_xml.h"
#include "plugins/financing/core/grid_xml.h"
#include "plugins/financing/core/logs_class.h"
#include "plugins/financing/core/message_box.h"
#include "plugins/financing/core/paths.h"
#include "plugins/financing/core/system_info.h"
#include "plugins/financing/core/tactic.h"
#include "plugins/financing/core/user_record.h"
#include "plugins/financing/core/word_replace.h"

namespace rt {
struct IModuleService;
}

namespace loanwell {

inline constexpr const char* kModuleName = "Loanwell";
// What the trader is told when the copy of the dictionary that a layout save
// wrote cannot be read; %s: that file.
inline constexpr const char* kDamagedUserDictionaryText =
    "表格布局文件[%s]已损坏,<BR>已改用<RED>系统默认</C>的表格设置!";

// What the trader is told when that copy lacks grids of the shipped
// dictionary (saved before an update added them); %s: the copy, %d: how many.
inline constexpr const char* kUserDictionaryLacksGridsText =
    "表格布局文件[%s]缺少%d个表格的设置,<BR>这些表格已改用<RED>系统默认</C>的设置;<BR>保存任一表格布局后不再提示。";

// When the parameters were made.
struct TsysTime {
  double DateTime = 0;
  uint32_t Tick = 0;
};

// The parts that need no folder tree: the user record, paths without trees,
// the message box, the log, the start time and the machine facts.
class TParams {
 public:
  TParams(rt::IModuleService* host, std::shared_ptr<TUserClass> user);
  virtual ~TParams() = default;
  TParams(const TParams&) = delete;
  TParams& operator=(const TParams&) = delete;

  // The host program's version text.
  std::string GetClientVersion() const;

  std::shared_ptr<TUserClass> User;
  TPathFiles Paths;
  TMessBoxClass MessBox;
  TLogsClass Logs;
  TsysTime SysTime;
  TSystemInfo SystemInfo;

 protected:
  rt::IModuleService* host_;
};

class TSelfParams : public TParams {
 public:
  // Builds the default tree under the host's plug-in folder and the user tree
  // under its user folder (so make it only once the trader is known), reads
  // the dictionary file (the user tree's copy first) and Config.ini of both
  // trees. A user copy that cannot be read is logged, the trader is told, and
  // the shipped one is read; texts and grids a user copy lacks are read from
  // the shipped one (the trader is told of the grids once). Raises
  // EDictionaryError when the dictionary is missing or bad.
  TSelfParams(rt::IModuleService* host, std::shared_ptr<TUserClass> user, TWordReplacer replace);

  bool GetSwitch(int index) const { return Switches->Get(index); }

  std::unique_ptr<TStringXML> StringXML;
  std::unique_ptr<TGridXML> GridXML;
  std::unique_ptr<TFunctionCodeXML> FunctionCodeXML;
  std::unique_ptr<TMessageClass> Message;
  std::unique_ptr<TValuesClass> Values;
  std::unique_ptr<TCountClass> Conts;
  std::unique_ptr<TCodeClass> Code;
  std::unique_ptr<TSwitchClass> OnOFF;
  std::unique_ptr<TSystemClass> System;
  std::unique_ptr<TConfig> Config;
  std::unique_ptr<TLogsTactic> LogsTactic;
  std::unique_ptr<TSwitches> Switches;

 private:
  // The default tree's dictionary file.
  std::string ShippedDictionary() const;
  // Reads StringXML from the user tree's copy, or from the shipped file when
  // that copy cannot be read (logged, and the trader told); the file read.
  std::string ReadStrings(const std::string& shipped, const TWordReplacer& replace);
  // The grids of the shipped file that the user's copy lacks go into GridXML;
  // logged with their ids, and the trader told.
  void AddShippedGrids(const std::string& copy, const std::string& shipped, const TWordReplacer& replace);
};

// The process-wide objects, made on first use over the bound host and never
// freed. A GetSelfParams that raises leaves nothing behind: the next call
// tries the whole creation again.
TParams& GetParams();
TSelfParams& GetSelfParams();
TWordReplaceClass& GetWordReplace();
// GetSelfParams().GetSwitch.
bool GetSwitch(int index);
// Forgets the three objects, so a new host binding makes them anew (tests bind one host per case).
void ReleaseParams();

}  // namespace loanwell
