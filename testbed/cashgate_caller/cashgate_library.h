#pragma once
// Cashgate.so loaded the way an outside program loads it: by file name, its
// exports looked up by name.
#include <filesystem>
#include <string>

#include "cashgate/entry/cashgate_api.h"

namespace testbed {

class CashgateLibrary {
 public:
  // Throws std::runtime_error when the file or an export cannot be loaded.
  explicit CashgateLibrary(const std::filesystem::path& file);
  // The library stays loaded, as callers keep it.
  CashgateLibrary(const CashgateLibrary&) = delete;
  CashgateLibrary& operator=(const CashgateLibrary&) = delete;

  // Texts are UTF-8 here and handed over in GBK.
  void OpenCashgate(uintptr_t appHandle, const std::string& serverIp, int32_t port, const std::string& traderId) const;
  void OpenCashgateEx(uintptr_t appHandle, const std::string& traderId) const;
  void SetCashgateVerify(uintptr_t verifyWnd, const std::string& verifyText) const;
  uintptr_t CreateCashgateVerifyWindow(cashgate::CashgateWindowProc proc, void* context) const {
    return createVerifyWindow_(proc, context);
  }
  // The export itself, for a caller that hands over its own GBK buffer.
  cashgate::SetCashgateVerifyProc setCashgateVerifyExport() const { return setVerify_; }

 private:
  cashgate::OpenCashgateProc open_;
  cashgate::OpenCashgateExProc openEx_;
  cashgate::SetCashgateVerifyProc setVerify_;
  cashgate::CreateCashgateVerifyWindowProc createVerifyWindow_;
};

}  // namespace testbed
