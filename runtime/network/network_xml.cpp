/*
 * Reads the group file into records that own their hosts. Each element under the root becomes a
 * group, whose own settings are read first because its hosts inherit them. Missing or unreadable
 * numbers get a default, and some are then raised to a floor. The lines named by hosts are
 * gathered into the caller's list along the way.
 */
#include "runtime/network/network_xml.h"

#include <pugixml.hpp>

#include "platform/core/base64.h"
#include "platform/core/gbk.h"
#include "platform/core/string_list.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"
#include "platform/core/xml_document.h"

namespace rt {
namespace {

// A number attribute: its default when absent or not a number, then raised to the floor.
int32_t number(const pugi::xml_node& node, const char* name, int32_t defaultValue, int32_t floor = INT32_MIN) {
  pugi::xml_attribute attribute = node.attribute(name);
  int32_t value = attribute ? platform::StrToIntDef(attribute.value(), defaultValue) : defaultValue;
  // The floor comes last, so with default 15000 and floor 3000, "500" gives 3000 and "abc" gives
  // 15000.
  return value < floor ? floor : value;
}

// A Boolean attribute is true only for "True", case ignored.
bool flag(const pugi::xml_node& node, const char* name, const char* defaultText) {
  pugi::xml_attribute attribute = node.attribute(name);
  return platform::sameTextAscii(attribute ? attribute.value() : defaultText, "True");
}

std::string text(const pugi::xml_node& node, const char* name, const std::string& defaultValue = {}) {
  pugi::xml_attribute attribute = node.attribute(name);
  // An attribute that is present but empty yields empty text, not the default; ShortName=""
  // therefore does not fall back to Name.
  return attribute ? attribute.value() : defaultValue;
}

std::string paramsOf(const pugi::xml_node& group) {
  pugi::xml_node params = group.child("Params");
  if (!params) return {};
  std::string value = params.text().get();
  if (!flag(params, "Encrypt", "False")) return value;
  // Text that is not Base64 gives no parameters rather than garbage. The
  // decoded bytes are GBK like every text the file's writer made.
  return platform::fromGbk(platform::base64Decode(value).value_or(std::string()));
}

THostItem hostOf(const pugi::xml_node& node, const TServerItem& group, int32_t groupPort) {
  THostItem host;
  host.Kind = group.Kind;
  host.Name = group.Name;
  host.ShortName = group.ShortName;
  host.ShowTray = group.ShowTray;
  host.Params = group.Params;
  host.WAY = text(node, "WAY");
  host.IP = text(node, "IP");
  host.URL = text(node, "URL");
  host.Port = GetPortFromURL(host.URL).value_or(number(node, "Port", groupPort));
  // Here and below, the group's value stands in only for an absent attribute. One that is present
  // but not a number gets the fixed default, whatever the group says.
  host.ConnectTimeOut = node.attribute("ConnectTimeOut") ? number(node, "ConnectTimeOut", 15000, 3000) : group.ConnectTimeOut;
  host.ReadTimeOut = node.attribute("ReadTimeOut") ? number(node, "ReadTimeOut", 30000, 3000) : group.ReadTimeOut;
  host.KeepOnLine = node.attribute("KeepOnLine") ? number(node, "KeepOnLine", 15000, 5000) : group.KeepOnLine;
  host.RecvPacketTimeOut =
      node.attribute("RecvPacketTimeOut") ? number(node, "RecvPacketTimeOut", 10000) : group.RecvMultiPacketTimeOut;
  host.HostEncrypt = node.attribute("HostEncrypt") ? flag(node, "HostEncrypt", "False") : group.HostEncrypt;
  return host;
}

std::unique_ptr<TServerItem> groupOf(const pugi::xml_node& node, int32_t id, platform::StringList& wayList) {
  auto item = std::make_unique<TServerItem>();
  item->ID = id;
  item->Kind = text(node, "Kind");
  item->Name = text(node, "Name");
  item->ShortName = text(node, "ShortName", item->Name);
  item->RandomTimeOut = number(node, "RandomTimeOut", 200, 0);
  item->SelectMode = number(node, "SelectMode", 1);
  item->RandomWaitTimeOut = number(node, "RandomWaitTimeOut", 2000);
  // The effective minimum is 3000: "500" is raised to 1000 by the floor and then to 3000 by max.
  item->AutoConnectTime = std::max(number(node, "AutoConnectTime", 5000, 1000), 3000);
  item->ConnectTimeOut = number(node, "ConnectTimeOut", 15000, 3000);
  item->ReadTimeOut = number(node, "ReadTimeOut", 30000, 3000);
  item->KeepOnLine = number(node, "KeepOnLine", 15000, 5000);
  item->RecvMultiPacketTimeOut = number(node, "RecvMultiPacketTimeOut", 10000, 5000);
  item->HostEncrypt = flag(node, "HostEncrypt", "False");
  item->ShowTray = flag(node, "ShowTray", "False");
  item->TryLoginTime = number(node, "TryLoginTime", 3);
  item->Params = paramsOf(node);
  // Not stored in the group's record; it is only the fallback port for the hosts read below.
  const int32_t groupPort = number(node, "Port", 0);

  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element || !platform::sameTextAscii(child.name(), "Host")) continue;
    // Copies from item, so the group's settings must all be set before this loop.
    THostItem host = hostOf(child, *item, groupPort);
    // Blank lines are left out, but others are added untrimmed, in order of first appearance.
    if (!platform::Trim(host.WAY).empty() && wayList.indexOf(host.WAY) < 0) wayList.add(host.WAY);
    item->Hosts.push_back(std::move(host));
  }
  item->HostCount = static_cast<int32_t>(item->Hosts.size());
  // A group with exactly one host has nothing to draw from, so its RandomMode attribute is
  // ignored. This needs HostCount set first.
  item->RandomMode = item->HostCount != 1 && flag(node, "RandomMode", "True");
  return item;
}

}  // namespace

std::optional<int32_t> GetPortFromURL(const std::string& url) {
  const std::string trimmed = platform::Trim(url);
  size_t slash = trimmed.find('/');
  if (trimmed.empty() || slash == std::string::npos || slash + 2 > trimmed.size()) return std::nullopt;
  std::string authority = trimmed.substr(slash + 2);
  authority = authority.substr(0, authority.find('/'));
  size_t colon = authority.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return platform::StrToIntDef(authority.substr(colon + 1), kUrlPortDefault);
}

ServerItems LoadServerItems(const std::filesystem::path& fileName, platform::StringList& wayList) {
  pugi::xml_document document;
  platform::loadXmlFile(document, fileName);
  ServerItems items;
  for (pugi::xml_node group : document.document_element().children()) {
    if (group.type() != pugi::node_element) continue;
    // The ID is the number of groups read so far, so IDs run 0, 1, 2 in file order, and comments
    // between groups leave no gaps.
    items.push_back(groupOf(group, static_cast<int32_t>(items.size()), wayList));
  }
  return items;
}

}  // namespace rt
