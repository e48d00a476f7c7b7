/*
 * Builds the parameter objects and keeps one of each for the process. The TSelfParams constructor
 * sets the folders first, then the log name, the dictionary and the settings, because each step
 * uses results of the ones before it. GetSelfParams takes its user record from GetParams, so both
 * objects share one TUserClass, and its word replacer calls GetWordReplace each time it runs.
 */
#include "plugins/financing/core/params.h"

#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "plugins/financing/core/commons.h"
#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

bool fileExists(const std::string& path) {
  std::error_code failed;
  return std::filesystem::is_regular_file(path, failed);
}

}  // namespace

TParams::TParams(rt::IModuleService* host, std::shared_ptr<TUserClass> user)
    : User(std::move(user)),
      Paths(GetModulePath(), kModuleName),
      SysTime{platform::Now(), platform::tickMs()},
      host_(host) {}

std::string TParams::GetClientVersion() const {
  std::string version;
  if (host_) host_->GetVersion(version);
  return version;
}

TSelfParams::TSelfParams(rt::IModuleService* host, std::shared_ptr<TUserClass> user, TWordReplacer replace)
    : TParams(host, std::move(user)) {
  std::string pluginsPath, userPath;
  if (host) {
    host->GetPluginsPath(pluginsPath);
    host->GetUserPath(userPath);
  }
  // With no host both roots are empty, so no tree is built and the file lookups fall back to
  // BaseFolder.
  Paths.SetRoots(pluginsPath, userPath);
  Paths.SetModuleName(kModuleName);
  // Must come before ReadStrings, which may already write to the log.
  Logs.FileName = Paths.GetLogFile();

  const std::string shipped = ShippedDictionary();
  const std::string dictionary = ReadStrings(shipped, replace);
  GridXML = std::make_unique<TGridXML>(dictionary, replace);
  // The names differ only when the user's copy was read. That copy may stand alone, so the shipped
  // file is opened only if it exists; otherwise a missing one would raise although the texts are
  // already there.
  if (dictionary != shipped && fileExists(shipped)) {
    StringXML->SetFallback(std::make_unique<TStringXML>(shipped, replace));
    AddShippedGrids(dictionary, shipped, replace);
  }
  FunctionCodeXML = std::make_unique<TFunctionCodeXML>(dictionary, replace);
  // These objects are built over *StringXML, so they must follow ReadStrings, which makes it and
  // may make it a second time from the shipped file.
  Message = std::make_unique<TMessageClass>(*StringXML, MessBox);
  Values = std::make_unique<TValuesClass>(*StringXML);
  Conts = std::make_unique<TCountClass>(*StringXML);
  Code = std::make_unique<TCodeClass>(*StringXML);
  OnOFF = std::make_unique<TSwitchClass>(*StringXML);
  System = std::make_unique<TSystemClass>(*StringXML);

  const std::string defaultConfig = Paths.DefaultTree ? Paths.DefaultTree->Root + "Config.ini" : "";
  const std::string userConfig = Paths.UserTree ? Paths.UserTree->Root + "Config.ini" : "";
  Config = std::make_unique<TConfig>(defaultConfig, userConfig);
  LogsTactic = std::make_unique<TLogsTactic>(defaultConfig, userConfig);
  Switches = std::make_unique<TSwitches>(defaultConfig, userConfig);
}

// Uses the same fallback to BaseFolder as GetDataFile, so without a user copy both give the same
// string; the comparisons with the shipped name rely on that.
std::string TSelfParams::ShippedDictionary() const {
  return (Paths.DefaultTree ? Paths.DefaultTree->Root : Paths.BaseFolder) + Paths.GetModuleFileName(".dat");
}

std::string TSelfParams::ReadStrings(const std::string& shipped, const TWordReplacer& replace) {
  const std::string dictionary = Paths.GetDataFile("");
  try {
    StringXML = std::make_unique<TStringXML>(dictionary, replace);
    return dictionary;
  } catch (const EDictionaryError& error) {
    // The shipped file itself failed, so there is nothing left to fall back on and the error goes
    // to the caller.
    if (dictionary == shipped) throw;
    Logs.WriteLog(platform::Format("用户配置文件[%s]不可用,改用默认配置文件[%s],原因:%s", dictionary, shipped,
                                   error.what()));
    MessBox.ShowWarning(platform::Format(kDamagedUserDictionaryText, dictionary));
  }
  StringXML = std::make_unique<TStringXML>(shipped, replace);
  return shipped;
}

void TSelfParams::AddShippedGrids(const std::string& copy, const std::string& shipped, const TWordReplacer& replace) {
  const std::vector<std::string> added = GridXML->AddMissingGrids(TGridXML(shipped, replace));
  if (added.empty()) return;
  std::string ids;
  // Ids "12" and "15" give "12,15": no comma goes before the first.
  for (const std::string& id : added) ids += (ids.empty() ? "" : ",") + id;
  Logs.WriteLog(platform::Format("用户配置文件[%s]缺少表格[%s],改用默认配置文件[%s]中的设置", copy, ids, shipped));
  MessBox.ShowInfo(platform::Format(kUserDictionaryLacksGridsText, copy, static_cast<int>(added.size())));
}

namespace {

struct TParamsSingletons {
  std::unique_ptr<TParams> params;
  std::unique_ptr<TSelfParams> selfParams;
  std::unique_ptr<TWordReplaceClass> words;
};

// Never freed while the plug-in runs: windows and services keep references.
TParamsSingletons& singletons() {
  static TParamsSingletons* objects = new TParamsSingletons;
  return *objects;
}

}  // namespace

TParams& GetParams() {
  auto& params = singletons().params;
  if (!params) params = std::make_unique<TParams>(SharedHost().Host, std::make_shared<TUserClass>());
  return *params;
}

TSelfParams& GetSelfParams() {
  auto& params = singletons().selfParams;
  // If the constructor throws, the pointer stays empty. The replacer may run during construction;
  // it touches only the words object, so it does not re-enter this function.
  if (!params)
    params = std::make_unique<TSelfParams>(SharedHost().Host, GetParams().User,
                                           [](const std::string& text) { return GetWordReplace().Replace(text); });
  return *params;
}

TWordReplaceClass& GetWordReplace() {
  auto& words = singletons().words;
  if (!words) {
    std::string hostFolder;
    if (rt::IModuleService* host = SharedHost().Host) host->GetAppPath(hostFolder);
    words = std::make_unique<TWordReplaceClass>(GetModulePath(), hostFolder);
  }
  return *words;
}

// Every reference handed out earlier is dead after this. The words go last because the replacer
// given to TSelfParams would make them anew if it were called.
void ReleaseParams() {
  TParamsSingletons& objects = singletons();
  objects.selfParams.reset();
  objects.params.reset();
  objects.words.reset();
}

// The first call may build the whole TSelfParams, so it can raise EDictionaryError too.
bool GetSwitch(int index) { return GetSelfParams().GetSwitch(index); }

}  // namespace loanwell
