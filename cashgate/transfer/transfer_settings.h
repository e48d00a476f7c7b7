#pragma once
// The transfer window's settings from Bank.ini, read once when it is set up.
#include <string>

namespace cashgate {

struct TransferSettings {
  bool PassOnlyNumber = true;  // password edits take digits only, else Latin letters too
  bool AutoQueryFlag = false;  // query the details after a transfer, exchange or application
  int MoneyPassMaxLen = 6;
  int BankPassMaxLen = 6;
  bool WindowOpenURL = false;  // web transfers in the library's browser window
  std::string PostCode = "UTF8";  // upper-cased; "UTF8" posts card-union form data in UTF-8
  int DefaultIOType = 0;          // the direction chosen at first: 0 out, 1 in
  std::string WebIONameEX;        // [system]: the web button's name after a bank pick
  std::string StartWebIONameEX;   // [LabelCaption]: its name when the window starts
  bool NetBank = false;           // bank type and address come with the accounts
};

TransferSettings ReadTransferSettings();

}  // namespace cashgate
