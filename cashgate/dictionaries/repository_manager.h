#pragma once
// The lookup lists that come from the fund server's database: which SQL
// fills a list, how it drops down and which columns it shows are rows of the
// server table sysRepositoryManager, keyed by CodeID. One manager for the
// library reads them once and builds each requested list on first use.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/lookup_combo/lookup_properties.h"
#include "platform/data/data_set.h"

namespace cashgate {

// One requested code; its item, list and SQL exist once it is built.
struct TRIData {
  std::string CodeID;  // upper case
  bool Built = false;
  std::string sqlString;
  std::string SqlInUse;
  std::unique_ptr<platform::DataSet> List;
  std::unique_ptr<TLookupComboProperties> Item;
  std::string DBID;
};

class TRepositoryManager {
 public:
  // Reads the definitions; a failure shows one message box and leaves none.
  TRepositoryManager();

  // The item of the code with the filter applied; nullptr when the code has
  // no usable definition (it is asked again next time).
  TLookupComboProperties* GetItem(std::string_view codeId, const std::string& filter);

  const platform::DataSet& Definitions() const { return definitions_; }
  const std::vector<std::unique_ptr<TRIData>>& Records() const { return records_; }

 private:
  // Builds the record's item from its definition; what a failed build made is
  // freed and the record stays unbuilt.
  void build(TRIData& record);

  platform::DataSet definitions_;
  std::vector<std::unique_ptr<TRIData>> records_;
};

// The library's manager, made on first use.
TRepositoryManager& RepositoryManager();
TLookupComboProperties* GetRepositoryItem(std::string_view codeId, const std::string& filter);
// Frees the manager and every item it built; the next use reads the definitions again.
void FreeRepositoryManager();

// The i-th item (from 0) of a ";"-separated list; empty when it has none.
std::string SemicolonItem(std::string_view list, size_t index);

}  // namespace cashgate
