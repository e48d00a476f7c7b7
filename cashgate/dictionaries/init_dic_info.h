#pragma once
// Loading the dictionaries the signing wizard needs, in six steps under a
// status window: the signable banks and certificate kinds from the fund
// server, the code tables of the calling program's XML folder, the
// required-field rules and the bank branch numbers.
namespace cashgate {

// Each step answers false after it has shown its own message box; a failed
// request or an unreadable table throws.
bool InitBankList();
bool InitCountryDic();
bool InitMoneyTypeDics();
bool InitAreaDics();
bool InitPtlNeedDic();
bool InitRelBankDic();

// Runs the steps in order and stops at the first that fails; true when all
// succeeded. An exception is shown with the step's name and a second box
// saying the system cannot run.
bool InitDicInfo();

}  // namespace cashgate
