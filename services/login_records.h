/*
 * Defines the two login records as plain strings plus a table that pairs each wire name with its
 * member, which lets the shared base handle fields without knowing the concrete record.
 */
#pragma once
// The records the middleware's login operations take.
#include <string>
#include <vector>

#include "services/string_record.h"

namespace services {

struct TClientLoginRcd : StringRecord<TClientLoginRcd> {
  static constexpr const char* kTypeName = "TClientLoginRcd";
  std::string aUserID, aFirmID, aPassword, aClientVersion, aComputerName, aMACAddress;

  // A new string needs an entry here as well as a member, since this list is what names the
  // fields.
  static std::vector<RecordField<TClientLoginRcd>> declaredFields() {
    return {{"aUserID", &TClientLoginRcd::aUserID},           {"aFirmID", &TClientLoginRcd::aFirmID},
            {"aPassword", &TClientLoginRcd::aPassword},       {"aClientVersion", &TClientLoginRcd::aClientVersion},
            {"aComputerName", &TClientLoginRcd::aComputerName}, {"aMACAddress", &TClientLoginRcd::aMACAddress}};
  }
};

struct TManagerLoginRcd : StringRecord<TManagerLoginRcd> {
  static constexpr const char* kTypeName = "TManagerLoginRcd";
  std::string aUserID, aPassword;

  // Only two fields: unlike the client record, it carries no firm, version or computer details.
  static std::vector<RecordField<TManagerLoginRcd>> declaredFields() {
    return {{"aUserID", &TManagerLoginRcd::aUserID}, {"aPassword", &TManagerLoginRcd::aPassword}};
  }
};

}  // namespace services
