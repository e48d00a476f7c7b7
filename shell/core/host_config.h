#pragma once
// The host's configuration: section System of "Config.ini" and the six
// command-line parameters, and the two writers for what the user changes
// while the program runs.
#include "platform/core/ini_file.h"
#include "runtime/contract/records.h"
#include "runtime/contract/system_config.h"

#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kConfigFileName = "Config.ini";
inline constexpr const char* kSystemSection = "System";

// Text, or the text after its first "=" trimmed when it holds one.
std::string ParseParamValue(const std::string& text);

// The command-line parameters after the program name, by position; missing
// ones stay empty (Mode and FirstFrame 0).
rt::TRunParams ReadRunParams(const std::vector<std::string>& parameters);

// Reads section System into config. With a parent window the mode keys are not
// read: SingleModeFlag becomes true and the other four false. Both mode flags
// set in the file cancel each other. Answers the host's own ShowSwitchAppMode.
bool ReadSystemConfig(const platform::IniFile& ini, bool hasParentWindow, rt::TSystemConfig& config);

// A command-line mode adds to what the file said.
void ApplyRunMode(const rt::TRunParams& params, rt::TSystemConfig& config);

// The trace line of the run parameters; the password never shows in it.
std::string RunParamsTrace(const rt::TRunParams& params);

// In single-order mode only, the window bounds. False when the file could not be written.
bool SaveWindowBounds(platform::IniFile& ini, const rt::TSystemConfig& config);
// AutoLockScreenFlag and LockScreenTime.
bool SaveLockSettings(platform::IniFile& ini, const rt::TSystemConfig& config);
// The mode flags when the program was not started in a mode, the lock
// settings always, the active module in single-quote mode.
bool SaveSystemFlags(platform::IniFile& ini, const rt::TSystemConfig& config, const rt::TRunParams& params);

}  // namespace shell
