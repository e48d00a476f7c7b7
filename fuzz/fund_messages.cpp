// Fund-server replies as a request reads them from its connection: the
// length prefix, key packets and the scramble, the head, "more follows"
// packets, text rows (formatted as money, dates and times) and the binary
// data packet's chunks.
// Input: one byte that picks a text request or the data request, then what
// the server sends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_unit.h"
#include "cashgate/core/requests.h"
#include "cashgate/core/scramble.h"
#include "fuzz/support/loopback_peer.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Column names the seeds use, so the formatting of replies is reached.
  fuzz::writeScratchFile("Bank.ini",
                         "[system]\r\nTimeOut=2000\r\n"
                         "[Values]\r\nhn0004=无法读取\r\nhn0008=成功\r\nhn0009=失败:\r\n"
                         "[MoneyFieldsList]\r\n0=AMOUNT\r\n[DataFieldsList]\r\n0=TRADEDATE\r\n"
                         "[TimeFieldsList]\r\n0=TRADETIME\r\n");
  cashgate::setAppPath(fuzz::scratchFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::LoopbackPeer server(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  cashgate::BankUnit& unit = cashgate::bankUnit();
  unit.SessionKey = cashgate::kInitialSessionKey;
  unit.LoginInfo.Host = "127.0.0.1";
  unit.LoginInfo.Port = server.port();
  unit.LoginInfo.TimeOut = 2000;

  if (data[0] & 1) {
    cashgate::TGetSqlDataSet request;
    request.FileLogging = false;
    request.Execute();
  } else {
    cashgate::TQueryBankMoney request;
    request.FileLogging = false;
    request.FormatMode = 1 + (data[0] >> 1) % 8;  // 8: rows counted, values not stored
    request.Execute();
  }
  unit.MoneyClient.Disconnect();
  return 0;
}
