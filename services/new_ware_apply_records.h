/*
 * Keeps the five shared fields and their table in one template, so the two records differ only in
 * type and wire name.
 */
#pragma once
// Two records of one shape, registered with the library though no operation takes them.
#include <string>
#include <vector>

#include "services/string_record.h"

namespace services {

template <class Self>
struct NewWareApplyRecord : StringRecord<Self> {
  std::string FirmID, FirmName, LinkMan, LinkTel, WareName;

  // Self is still incomplete when the base is instantiated, but this body is compiled only on use,
  // when &Self::FirmID can be resolved.
  static std::vector<RecordField<Self>> declaredFields() {
    return {{"FirmID", &Self::FirmID},
            {"FirmName", &Self::FirmName},
            {"LinkMan", &Self::LinkMan},
            {"LinkTel", &Self::LinkTel},
            {"WareName", &Self::WareName}};
  }
};

struct TClientGPNewWareApplyRcd : NewWareApplyRecord<TClientGPNewWareApplyRcd> {
  static constexpr const char* kTypeName = "TClientGPNewWareApplyRcd";
};

struct TClientJJNewWareApplyRcd : NewWareApplyRecord<TClientJJNewWareApplyRcd> {
  static constexpr const char* kTypeName = "TClientJJNewWareApplyRcd";
};

}  // namespace services
