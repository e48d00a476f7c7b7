// The bytes the proxies put on the wire, and how proxies and types are found.
#include <gtest/gtest.h>

#include <regex>

#include "platform/rpc/tests/hex_bytes.h"
#include "platform/rpc/type_registry.h"
#include "services/cd_service.h"
#include "services/client_login_service.h"
#include "services/client_version.h"
#include "services/data_service.h"
#include "services/gp_service.h"
#include "services/jj_service.h"
#include "services/jq_service.h"
#include "services/new_ware_apply_records.h"
#include "services/rz_service.h"
#include "services/tests/middleware_fixture.h"

namespace services {
namespace {

using rpc_test::hexBytes;
using rpc_test::hexText;
using rpc_test::toBytes;

// The last 16 bytes are the fixture's kClientId. Its first three groups are stored with the low
// byte first, so 00112233 appears as 33 22 11 00, while the remaining eight bytes keep the order
// of the text.
constexpr const char* kHeader = "52 4F 31 30 37 00 00 00 00 00 00 00 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF";

class ServiceWire : public services_test::MiddlewareFixture {};

TEST_F(ServiceWire, LoginRequestMatchesItsGoldenBytesWithFieldsInAlphabeticalOrder) {
  // Strings travel as a four-byte length, low byte first, and then the bytes. The length counts
  // encoded bytes and not characters: "密码pw" has four characters but a length of 6, as each
  // Chinese character takes two bytes.
  TClientLoginRcd record;  // filled in declared order; the wire sorts by name
  record.aUserID = "T1001";
  record.aFirmID = "F001";
  record.aPassword = "密码pw";
  record.aClientVersion = "3.1.0.0";
  record.aComputerName = "交易终端";
  record.aMACAddress = "00-1A-2B-3C-4D-5E";
  std::string reply;
  EXPECT_TRUE(proxy<IClientLoginService>()->Login(&record, reply));
  EXPECT_EQ(reply, "aRtnMsg-值");
  // The service and operation names come first, then a 01 byte and the record's type name, then
  // the field texts. Field names are not sent, so the order alone tells the reader which text
  // belongs where.
  EXPECT_EQ(hexText(toBytes(lastRequest())),
            hexText(hexBytes(std::string(kHeader) +
                             "12 00 00 00 43 6C 69 65 6E 74 4C 6F 67 69 6E 53 65 72 76 69 63 65"  // ClientLoginService
                             "05 00 00 00 4C 6F 67 69 6E"                                        // Login
                             "01 0F 00 00 00 54 43 6C 69 65 6E 74 4C 6F 67 69 6E 52 63 64"      // TClientLoginRcd
                             "07 00 00 00 33 2E 31 2E 30 2E 30"                                  // aClientVersion
                             "08 00 00 00 BD BB D2 D7 D6 D5 B6 CB"                               // aComputerName
                             "04 00 00 00 46 30 30 31"                                           // aFirmID
                             "11 00 00 00 30 30 2D 31 41 2D 32 42 2D 33 43 2D 34 44 2D 35 45"    // aMACAddress
                             "06 00 00 00 C3 DC C2 EB 70 77"                                     // aPassword
                             "05 00 00 00 54 31 30 30 31")));                                    // aUserID
}

// A null pointer is sent as the single byte 00. An empty array is sent as 01 followed by a
// four-byte count of zero, so the receiver can tell "no list" from "a list with no items".
TEST_F(ServiceWire, ANilParameterListDiffersFromAnEmptyOne) {
  const auto data = proxy<IDataService>();
  Binary stream;
  std::string reply;
  // The part both requests share; what follows it is the function code, with its length, and then
  // the list.
  const std::string query = std::string(kHeader) +
                            "0B 00 00 00 44 61 74 61 53 65 72 76 69 63 65"  // DataService
                            "09 00 00 00 51 75 65 72 79 44 61 74 61";       // QueryData
  data->QueryData("71015", nullptr, stream, reply);
  EXPECT_EQ(hexText(toBytes(lastRequest())), hexText(hexBytes(query + "05 00 00 00 37 31 30 31 35  00")));
  const TStringArray empty;
  data->QueryData("71003", &empty, stream, reply);
  EXPECT_EQ(hexText(toBytes(lastRequest())),
            hexText(hexBytes(query + "05 00 00 00 37 31 30 30 33  01 00 00 00 00")));
  // The same stream variable served both calls, and it holds exactly one reply's bytes: the second
  // call replaced the content and did not append to it.
  EXPECT_EQ(stream, platform::rpc::Bytes(toBytes("bytes of aStream")));
}

TEST_F(ServiceWire, TheComponentMakesTheRegisteredProxyWhichSendsItsFixedServiceName) {
  // The plug-in's financing component carries the setting "DataService"; its proxy still sends "RzService".
  const platform::rpc::RemoteService rzProcess(message, channel, "DataService");
  const auto rz = rzProcess.queryInterface<IRzService>();
  ASSERT_TRUE(rz);
  std::string reply;
  rz->RZ_FinancingOrder("1", "20260102", "S01", "T1001", reply);
  const auto received = server.received();
  // Exactly one request shows that asking the component for the interface sent nothing by itself;
  // only the operation reached the server.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].request.service, "RzService");
  EXPECT_EQ(received[0].request.operation, "RZ_FinancingOrder");
  EXPECT_TRUE(proxy<IClientLoginService>() && proxy<IDataService>() && proxy<IJQService>() && proxy<ICDService>() &&
              proxy<IGPService>() && proxy<IJJService>());

  // A proxy made directly with a service name sends that name instead; this
  // middleware does not know it.
  TRzService_Proxy renamed(message, channel, "OtherRz");
  // The exception type tells an unknown service apart from other failures. The request did reach
  // the middleware, as the next check finds it in the received list.
  EXPECT_THROW(renamed.RZ_FinancingOrder("1", "20260102", "S01", "T1001", reply),
               platform::rpc::EROUnregisteredServerException);
  EXPECT_EQ(server.received().back().request.service, "OtherRz");
  // The two names are kept apart: the fixed one belongs to the class, the wire one is what this
  // instance sends.
  EXPECT_EQ(renamed.fixedServiceName(), "RzService");
  EXPECT_EQ(renamed.wireServiceName(), "OtherRz");
}

TEST_F(ServiceWire, AProxyAnswersItsOwnInterfaceIdOnly) {
  const auto data = proxy<IDataService>();
  // The query starts from the base interface, as it would for a caller that does not know the
  // concrete type. For its own id the object must answer with the same address as data.get().
  rt::IInterface* object = data.get();
  EXPECT_EQ(rt::Supports<IDataService>(object), data.get());
  EXPECT_EQ(rt::Supports<IRzService>(object), nullptr);
  // The registry keys the id the interface declares, in the same bytes as its text.
  EXPECT_EQ(platform::rpc::interfaceId<IDataService>(),
            *platform::rpc::Guid::fromText("{648BFECD-7A29-44CC-A3F5-7DA8ED8DA66B}"));
}

TEST(WireTypes, EveryTypeOfBothLibrariesCanBeCreatedByName) {
  for (const char* name : {"TClientLoginRcd", "TClientGPNewWareApplyRcd", "TClientJJNewWareApplyRcd",
                           "TManagerLoginRcd", "TBillNoListArray", "TStringArray", "TParams"}) {
    // Creation works from the text alone, so each type must be registered under exactly its
    // kTypeName; comparing typeName() catches one registered under another's name.
    const auto made = platform::rpc::TypeRegistry::instance().create(name);
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->typeName(), name);
  }
  // An unknown name gives an empty result and does not throw, so a caller has to test it before
  // use.
  EXPECT_FALSE(platform::rpc::TypeRegistry::instance().create("TNoSuchType"));
}

TEST(WireTypes, ARecordReadBackFromAMessageIsCreatedByItsName) {
  platform::rpc::BinMessage message(services_test::kClientId);
  TClientJJNewWareApplyRcd sent;
  sent.FirmID = "F1";
  sent.WareName = "螺纹钢";
  // A reply carrying the record, made by hand: names, then the record.
  message.initializeRequest("S", "O");
  message.writeStruct(&sent);
  const auto bytes = message.requestBytes();
  message.loadReply(bytes);
  const auto read = message.readStruct();
  // readStruct() picks the type from the name in the bytes, so the cast gives null if another
  // record was created. The object belongs to read, and record is valid only as long as that is.
  const auto* record = dynamic_cast<const TClientJJNewWareApplyRcd*>(read.get());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->FirmID, "F1");
  EXPECT_EQ(record->WareName, "螺纹钢");
}

TEST(ClientVersion, IsFourNumbersFixedAtBuildTime) {
  EXPECT_TRUE(std::regex_match(std::string(clientVersion()), std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << clientVersion();
  // Needed as a separate check because this text satisfies the pattern above.
  EXPECT_NE(clientVersion(), "65535.65535.65535.65535");
}

}  // namespace
}  // namespace services
