// The market's login desk: who gets in, what a refusal says, and the heartbeat's time.
#include <gtest/gtest.h>

#include "platform/core/gbk.h"
#include "testbed/market/market_login.h"

namespace testbed {
namespace {

// The login row and the heartbeat row below spell this moment out as 2026-12-12 09:30:05, so a
// change here must be repeated in both.
const platform::LocalTime kNow{2026, 12, 12, 9, 30, 5, 0};

// The code and the flag stay fixed, so the cases differ just in protocol and body.
MarketPacket request(uint16_t protocol, const std::string& body) { return {protocol, "00000", 'N', body}; }

TEST(MarketLogin, AnswersEachRequestAsTheProtocolSays) {
  const MarketLogin desk({{"trader1", "pw1", "F001", "测试会员一", "张三"}});
  const std::string sep(1, kFieldSeparator);
  struct Case {
    const char* name;
    MarketPacket in;
    const char* code;
    std::string body;  // UTF-8
  } cases[] = {
      {"known trader", request(kLoginProtocol, "trader1" + sep + "pw1"), "00000",
       "F001" + sep + "测试会员一" + sep + "张三" + sep + "2026-12-12 09:30:05" + sep + "2026-12-12"},
      {"wrong password", request(kLoginProtocol, "trader1" + sep + "pw2"), kLoginRefused, "用户名或密码错误!"},
      {"unknown trader", request(kLoginProtocol, "nobody" + sep + "pw1"), kLoginRefused, "用户名或密码错误!"},
      {"no separator", request(kLoginProtocol, "trader1pw1"), kLoginMalformed, "登录请求格式错误!"},
      {"heartbeat", request(kHeartbeatProtocol, ""), "00000", "2026-12-12 09:30:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto answer = desk.answer(c.in, kNow);
    // An empty optional must stop the test here, because the lines below dereference the answer.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->protocol, c.in.protocol);
    EXPECT_EQ(answer->retCode, c.code);
    // The desk's body is GBK while the table is written in UTF-8, so it is converted before
    // comparing.
    EXPECT_EQ(platform::fromGbk(answer->body), c.body);
  }
  // A protocol the desk does not handle yields no answer at all, rather than a refusal.
  EXPECT_FALSE(desk.answer(request(0x0101, "x"), kNow).has_value());
}

}  // namespace
}  // namespace testbed
