/*
 * Collects the window's settings into one plain struct, passing a default with each read for a
 * missing entry. The values are returned as read, without range checks, so users of a length or an
 * index must check it.
 */
#include "cashgate/transfer/transfer_settings.h"

#include "cashgate/core/bank_ini.h"
#include "platform/core/gbk.h"

namespace cashgate {

TransferSettings ReadTransferSettings() {
  TransferSettings s;
  s.PassOnlyNumber = ReadIniBool("system", "PassOnlyNumber", true);
  s.AutoQueryFlag = ReadIniBool("system", "AutoQueryFlag", false);
  s.MoneyPassMaxLen = ReadIniInteger("system", "MoneyPassMaxLen", 6);
  s.BankPassMaxLen = ReadIniInteger("system", "BankPassMaxLen", 6);
  s.WindowOpenURL = ReadIniBool("system", "WindowOpenURL", false);
  // Upper-casing lets "utf8" in the file match "UTF8" when the code is compared.
  s.PostCode = platform::asciiUpper(ReadIniString("system", "Post_Code", "UTF8"));
  s.DefaultIOType = ReadIniInteger("system", "DefaultIOType", 0);
  s.WebIONameEX = ReadIniString("system", "WebIONameEX", "");
  s.StartWebIONameEX = ReadLabelCaption("WebIONameEX", "");
  s.NetBank = ReadIniBool("system", "NetBank", false);
  return s;
}

}  // namespace cashgate
