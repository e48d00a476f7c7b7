#pragma once
// State the fund-server requests share for the life of the library: the one
// connection, the login reply rows, the session key and the current login.
// Used from the window thread only.
#include <string>

#include "platform/data/data_set.h"
#include "runtime/proxy/proxy_tcp_client.h"
#include "runtime/proxy/socks_param.h"

namespace cashgate {

class TBankTransfer;

struct TLoginInfo {
  std::string Host;
  int Port = 0;
  std::string TraderID;
  std::string Reserved;  // nothing sets it
  int TimeOut = 0;       // milliseconds
};

struct BankUnit {
  BankUnit();
  BankUnit(const BankUnit&) = delete;
  BankUnit& operator=(const BankUnit&) = delete;

  rt::TProxyTCPClient MoneyClient;
  platform::DataSet BankListData;
  std::string SessionKey;
  TLoginInfo LoginInfo;
  bool ConnectStyle = false;
  // From Bank.ini [SocksParam]; handed to each client by value.
  rt::TSocksParam SocksParam;
  // The request that gets the connection's events: the last one made, until it is destroyed.
  TBankTransfer* EventReceiver = nullptr;
};

BankUnit& bankUnit();

// Reads Bank.ini [SocksParam] into the unit's record (the login window does
// before it connects). Never Proxy.ini: the library has its own proxy.
void LoadBankSocksParam();

}  // namespace cashgate
