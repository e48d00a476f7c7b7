/*
 * Rebuilds the City dictionary from a query for one province, turning the reply into the
 * dictionary's text form: code, tab, name, with a line break between entries.
 */
#include "cashgate/signing/province_cities.h"

#include <stdexcept>

#include "cashgate/dictionaries/dic_store.h"
#include "cashgate/dictionaries/sql_data.h"

namespace cashgate {

void GetCityByProvince(const std::string& provinceCode) {
  DicStore& store = dicStore();
  // Removed before the request, so that a failure cannot leave another province's cities on offer.
  store.Remove("City");
  const SqlReply cities = GetSqlData(
      "Bank", "select ccode,cname from t_province a,t_city b where a.pcode=b.pcode and b.pcode=" + SqlQuoted(provinceCode));
  // A reply without the two columns asked for fails as a refused one does.
  if (!cities.ok || cities.packet.fields.size() < 2) throw std::runtime_error("GetCityByProvince取市信息失败!");
  std::string entries;
  for (const auto& row : cities.packet.rows) {
    // The separator goes before every entry but the first, so there is no trailing line break: two
    // rows give "1\tA\r\n2\tB".
    if (!entries.empty()) entries += "\r\n";
    entries += platform::cellText(row.at(0), cities.packet.fields.at(0).type) + "\t" +
               platform::cellText(row.at(1), cities.packet.fields.at(1).type);
  }
  store.AddDic("City", entries.empty() ? std::string("--\t请选择省") : entries);
}

}  // namespace cashgate
