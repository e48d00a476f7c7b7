#include "shell/startup/module_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/format.h"
#include "platform/core/gbk.h"
#include "platform/core/paths.h"
#include "platform/core/string_list.h"
#include "platform/core/trim.h"
#include "platform/core/xml_document.h"
#include "runtime/contract/error.h"
#include "runtime/contract/module_entry.h"
#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"
#include "shell/core/process_exit.h"
#include "shell/startup/plugin_files.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotAModule = "<RED>%s</C>不是有效的模块!";

// The attributes of a Module element, spelt as the list's writers spell them.
constexpr std::array<const char*, 4> kModuleAttributes = {"Name", "ModuleRole", "Kind", "ShortName"};

bool exists(const std::string& path) {
  std::error_code failed;
  return fs::exists(path, failed);
}

std::string attribute(const pugi::xml_node& node, const char* name, const char* fallback) {
  const pugi::xml_attribute found = node.attribute(name);
  return found ? found.value() : fallback;
}

// One Module element of the list, as the loader reads it: an empty name is
// skipped, and an empty file means there is nothing to load.
struct ListedModule {
  std::string name;
  std::string kind;
  std::string folder;
  std::string file;
  bool plainName = true;
};

ListedModule readListedModule(const pugi::xml_node& node, const std::string& modulesPath, bool singleMode) {
  ListedModule listed;
  listed.name = attribute(node, "Name", "");
  if (listed.name.empty()) return listed;
  if (singleMode && platform::sameTextAscii(attribute(node, "ModuleRole", "0"), "0")) return {};
  listed.plainName = platform::isPlainName(listed.name);
  if (!listed.plainName) return listed;
  listed.kind = attribute(node, "Kind", "Dll");
  listed.folder = modulesPath + listed.name;
  const std::string file = listed.folder + "/" + platform::localFileName(listed.name + "." + listed.kind);
  if (exists(listed.folder) && exists(file)) listed.file = file;
  return listed;
}

bool isModuleElement(const pugi::xml_node& node) {
  return node.type() == pugi::node_element && platform::sameTextAscii(node.name(), "Module");
}

// A failure line: its lead, then the reason in red. A reason that opens in
// red itself keeps its own markup rather than nesting a second "<RED>".
std::string failureLine(const std::string& lead, const std::string& reason) {
  return lead + (platform::sameTextAscii(reason.substr(0, 5), "<RED>") ? "" : "<RED>") + reason;
}

}  // namespace

std::string SystemModuleFile(const std::string& appPath) { return appPath + platform::localFileName("Corebay.dll"); }

std::vector<std::string> ModuleFilesToLoad(const std::string& appPath, const std::string& modulesPath,
                                           const std::string& pluginsPath, bool singleMode) {
  std::vector<std::string> files;
  if (const std::string system = SystemModuleFile(appPath); exists(system)) files.push_back(platform::Trim(system));
  const std::string listFile = modulesPath + "Modules.xml";
  pugi::xml_document document;
  try {
    if (exists(listFile)) platform::loadXmlFile(document, listFile);
  } catch (const platform::XmlError&) {
    // Reported when the list is loaded.
  }
  pugi::xml_node root = document.document_element();
  if (!platform::sameTextAscii(root.name(), "Modules")) root = pugi::xml_node();
  for (const pugi::xml_node& node : root.children()) {
    if (!isModuleElement(node)) continue;
    const ListedModule listed = readListedModule(node, modulesPath, singleMode);
    if (!listed.file.empty() && platform::sameTextAscii(listed.kind, "DLL"))
      files.push_back(platform::Trim(listed.file));
  }
  for (const std::string& path : CollectPluginFiles(pluginsPath)) files.push_back(platform::Trim(path));
  return files;
}

TModuleLoader::TModuleLoader(TModuleService& host, std::string appPath, TModuleCheck check)
    : host_(host), appPath_(std::move(appPath)), checks_(std::move(check)) {}

bool TModuleLoader::LoadModule(const std::string& path, const std::string& kind, bool isSystem) {
  const std::string fileName = fs::path(path).filename().string();
  host_.SetCurrentModuleFileName(fileName);
  if (!platform::sameTextAscii(kind, "DLL")) {
    reason_ = platform::Format(kNotAModule, fileName);
    return false;
  }
  const std::string file = platform::Trim(path);
  // A static constructor that throws or crashes would end this process: it
  // may do so in the check's instead.
  if (std::string refused = checks_.Result(file); !refused.empty()) {
    reason_ = std::move(refused);
    return false;
  }
  void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // The loader's own words: a reason left from an earlier step would mislead.
    const char* error = ::dlerror();
    reason_ = error ? error : platform::Format(kNotAModule, fileName);
    return false;
  }
  try {
    return bind(library, fileName, isSystem);
  } catch (const std::exception& error) {
    reason_ = error.what();
  } catch (...) {
    reason_ = platform::Format("<RED>%s</C>初始化时发生未知错误!", fileName);
  }
  return false;
}

// A failure is not logged here: whoever reports it logs it once, with the
// module's name.
bool TModuleLoader::bind(void* library, const std::string& fileName, bool isSystem) {
  auto version = reinterpret_cast<rt::InterfaceVersionProc>(::dlsym(library, "InterfaceVersion"));
  if (!version) {
    reason_ = platform::Format(kNotAModule, fileName);
    ::dlclose(library);
    return false;
  }
  const char* text = version();
  const std::string moduleVersion = text ? text : "";
  if (moduleVersion != rt::kInterfaceVersion) {
    // Stays loaded: the module may already have started something.
    reason_ = platform::Format("模块接口版本号与框架接口版本号不符!<BR>框架:%s 模块:%s", rt::kInterfaceVersion,
                               moduleVersion);
    return false;
  }
  auto init = reinterpret_cast<rt::InitModuleProc>(::dlsym(library, isSystem ? "InitCorebay" : "InitModule"));
  if (!init) {
    reason_ = platform::Format(kNotAModule, fileName);
    ::dlclose(library);
    return false;
  }
  int32_t cell = 0;
  init(&host_, &cell);
  libraries_.push_back(library);
  return true;
}

bool TModuleLoader::LoadModules(const std::string& modulesPath) {
  // The checks run side by side; each load still takes its answer in turn.
  // Those that no load asks for end with the loading, however it ends: a
  // refused start waits for the user with none left running.
  struct DropChecks {
    TModuleChecks& checks;
    ~DropChecks() { checks.Drop(); }
  } dropChecks{checks_};
  reason_ = "缺少系统模块,系统无法正常启动!";
  const std::string system = SystemModuleFile(appPath_);
  if (!exists(system)) throw rt::Error(reason_);
  std::string plugins;
  host_.GetPluginsPath(plugins);
  checks_.Start(ModuleFilesToLoad(appPath_, modulesPath, plugins, host_.GetSystemConfig()->SingleModeFlag));
  if (!LoadSystemModule(system, "Dll")) throw rt::Error(failureLine("加载系统模块<RED>失败</C>!原因:<BR>", reason_));

  loadListedModules(modulesPath);
  const bool result = LoadPlugins();
  checkSingleOrderMode();
  return result;
}

void TModuleLoader::loadListedModules(const std::string& modulesPath) {
  reason_ = "加载模块列表失败,系统无法正常启动,请重新安装客户端!";
  const std::string listFile = modulesPath + "Modules.xml";
  if (!exists(listFile)) throw rt::Error(reason_);
  pugi::xml_document document;
  try {
    platform::loadXmlFile(document, listFile);
  } catch (const platform::XmlError& error) {
    host_.LogError(error.what());
    throw rt::Error(reason_);
  }
  const pugi::xml_node root = document.document_element();
  if (!platform::sameTextAscii(root.name(), "Modules")) throw rt::Error(reason_);

  rt::TSystemConfig* config = host_.GetSystemConfig();
  int position = 0;
  for (const pugi::xml_node& node : root.children()) {
    if (!isModuleElement(node)) continue;
    reportUnknownAttributes(node, ++position);
    const ListedModule listed = readListedModule(node, modulesPath, config->SingleModeFlag);
    if (listed.name.empty()) continue;
    const std::string lead = platform::Format("加载模块[<BLUE>%s</C>]<RED>失败</C>!原因:<BR>", listed.name);
    if (!listed.plainName) {
      // The name is a folder and a file under the modules folder; it must not lead elsewhere.
      reason_ = "模块名不能含有路径分隔符,也不能是\".\"或\"..\"";
      host_.Refuse(failureLine(lead, reason_));
      continue;
    }
    if (listed.file.empty()) continue;
    const std::string shortName = attribute(node, "ShortName", "");
    if (!platform::Trim(shortName).empty()) config->ShortNameList->add(shortName + "=" + listed.folder + "/");
    if (!LoadModule(listed.file, listed.kind, false)) host_.Refuse(failureLine(lead, reason_));
  }
}

void TModuleLoader::reportUnknownAttributes(const pugi::xml_node& module, int position) {
  for (const pugi::xml_attribute& found : module.attributes()) {
    const bool known = std::any_of(kModuleAttributes.begin(), kModuleAttributes.end(),
                                   [&](const char* name) { return std::string_view(found.name()) == name; });
    if (!known)
      host_.LogError(platform::Format("Modules.xml第%d个Module元素的属性<RED>%s</C>无法识别,已忽略", position,
                                      std::string(found.name())));
  }
}

bool TModuleLoader::LoadPlugins() {
  std::string folder;
  host_.GetPluginsPath(folder);
  for (const std::string& path : CollectPluginFiles(folder)) {
    if (!exists(path)) continue;
    if (!LoadModule(path, "DLL", false))
      host_.LogError(failureLine(platform::Format("加载插件模块[<BLUE>%s</C>]<RED>失败</C>!原因:<BR>", path), reason_));
  }
  return true;
}

void TModuleLoader::checkSingleOrderMode() {
  rt::TSystemConfig* config = host_.GetSystemConfig();
  if (!config->SingleModeFlag || !platform::Trim(config->ShortNameList->value("JQ")).empty()) return;
  config->SingleModeFlag = false;
  host_.SaveSystemFlags();
  reason_ = "系统参数设置错误,单独下单模式下必须启用即期交易!";
  host_.Refuse(failureLine("加载模块失败!原因:<BR>", reason_));
  EndProcessNow(1);  // a refused start is no success
}

}  // namespace shell
