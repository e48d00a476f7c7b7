/*
 * Logs the trader in over the Trade group and keeps the clocks in step. Init must come first: it
 * attaches a service module to each configured group and remembers the Trade service. Login then
 * gets credentials, connects and runs the exchange, whose success publishes the login data, sets
 * the clocks and stores the credentials that the service modules share. Later login and heartbeat
 * replies arrive in RecvPacket and set the clocks again.
 */
#include "testbed/corebay/corebay_module.h"

#include <cstdlib>
#include <utility>

#include "platform/core/gbk.h"

#include "runtime/core/socket_packet.h"
#include "testbed/corebay/login_reply.h"
#include "testbed/market/market_login.h"

namespace corebay {

namespace {

// The host's wait window for as long as it lives.
class WaitShown {
 public:
  WaitShown(rt::IModuleService& host, const std::string& text) : host_(host) { host_.ShowWait(text, -1); }
  // Passing false ends just the level this object began, so two of them can nest, as in Login.
  ~WaitShown() { host_.HideWait(false); }
  WaitShown(const WaitShown&) = delete;
  WaitShown& operator=(const WaitShown&) = delete;

 private:
  rt::IModuleService& host_;
};

// Packets of the pool go back to it whichever way the exchange ends.
struct PooledPacket {
  rt::TSocketPacket* packet;
  ~PooledPacket() { packet->Release(); }
};

}  // namespace

void TCorebayModule::Init(rt::IModuleService* host, AskCredentialsProc ask) {
  host_ = host;
  ask_ = std::move(ask);
  host_->RegisterModule(static_cast<rt::IModule*>(this));
  for (const char* kind : kGroupKinds) {
    rt::ITCPService* service = nullptr;
    host_->GetTCPService(kind, service);
    if (!service) continue;  // a group the configuration does not have
    // The module owns these objects, while services_ holds plain pointers to services of the host.
    serviceModules_.push_back(std::make_unique<TServiceModule>(*host_, kind, credentials_));
    service->AddServiceModule(serviceModules_.back()->Object());
    services_.push_back(service);
    // kind is a char pointer; without the string, == would compare addresses.
    if (std::string(kind) == "Trade") trade_ = service;
  }
  if (trade_) {
    trade_->RegisterProtocol(static_cast<rt::IModule*>(this), testbed::kLoginProtocol);
    trade_->RegisterProtocol(static_cast<rt::IModule*>(this), testbed::kHeartbeatProtocol);
  }
}

std::optional<TCredentials> TCorebayModule::credentials(const std::string& refusal) {
  rt::TRunParams params;
  host_->GetRunParams(params);
  // exchange returns the old flag and sets it, so the command line counts on the first try alone.
  // With a user but no password there, even that try opens the dialog, with the user filled in.
  const bool first = !std::exchange(tried_, true);
  if (first && !params.User.empty() && !params.Pass.empty()) return TCredentials{params.User, params.Pass};
  return ask_(lastUser_.empty() ? params.User : lastUser_, refusal);
}

// Returns false in every case, so a caller can store the reason and leave Login in one statement.
bool TCorebayModule::fail(std::string error, bool fatal) {
  error_ = std::move(error);
  fatal_ = fatal;
  return false;
}

bool TCorebayModule::Login() {
  // Takes the last failure's text out for the dialog and leaves error_ empty for this try.
  const std::string refusal = std::exchange(error_, {});
  fatal_ = false;
  if (!trade_) return fail("未配置交易服务器[Trade],无法登录!", true);
  const std::optional<TCredentials> entered = credentials(refusal);
  if (!entered) {
    // The host's login loop never gives up on its own: Cancel ends the program.
    host_->LogError("用户取消登录,系统退出");
    // quick_exit runs no destructors, neither of static objects nor of those on the stack.
    std::quick_exit(0);
  }
  lastUser_ = entered->user;
  try {
    // The connect and the exchange may wait long for a silent server: the user sees why.
    WaitShown connecting(*host_, "正在连接<BLUE>交易服务器</C>,请稍候...");
    if (!trade_->Connect(true)) return fail(trade_->GetLastError(), false);
    WaitShown loggingIn(*host_, "正在登录,请稍候...");
    // On return, the exchange's packets are released first, then both wait levels end in reverse
    // order.
    return exchange(*trade_, *entered);
  } catch (const std::exception& error) {
    return fail(error.what(), true);
  }
}

bool TCorebayModule::exchange(rt::ITCPService& trade, const TCredentials& credentials) {
  PooledPacket request{trade.GetPacket(0)};
  PooledPacket reply{trade.GetPacket(0)};
  WriteLoginRequest(*request.packet, credentials);
  if (!trade.SendAndWait(request.packet, reply.packet)) {
    const std::string lastError = trade.GetLastError();
    const std::optional<std::string> refusal = ReadRefusal(lastError);
    // A refusal read from the error text is fatal; any other failure, such as a broken connection,
    // is not.
    return refusal ? fail(*refusal, true) : fail(lastError, false);
  }
  reply.packet->Seek(0, rt::SeekOrigin::Beginning);
  const std::optional<TLoginReply> answer = ReadLoginReply(reply.packet->GetBodyText());
  if (!answer) return fail("登录应答格式错误!", true);

  FillLoginRecord(record_, answer->firmId, answer->firmName, answer->traderName);
  host_->SetParam("Trade.TraderID", credentials.user);
  host_->SetParam("Trade.Password", credentials.password);
  rt::TDataInfo info;
  info.Flags = rt::kDataPointer;
  // The host gets a pointer into record_, a member, so the data outlives this call; a local record
  // would not.
  info.PtrValue = record_.data();
  host_->SetData("Trade.LoginRet", info);
  setClocks(answer->serverTime);
  credentials_.Set(credentials);  // from now on every reconnect logs in again
  // Switched on after the credentials are stored, so a reconnect it starts finds them.
  trade.SetAutoReconnect(true);
  return true;
}

void TCorebayModule::setClocks(double serverTime) {
  host_->SetTradeDateTime(serverTime);
  // Each served group is told the time, not only Trade, whose reply brought it.
  for (rt::ITCPService* service : services_) service->SetServerTime(serverTime);
}

void TCorebayModule::RecvPacket(rt::TSocketPacket* packet) {
  const std::string code(reinterpret_cast<const char*>(packet->GetHeader()) + 4, 5);  // RetCode
  packet->Seek(0, rt::SeekOrigin::Beginning);
  const std::string body = packet->GetBodyText();
  if (code != "00000") {
    host_->LogError("[Trade]重新登录失败:[" + code + "]" + platform::fromGbk(body));
    return;
  }
  std::optional<double> time;
  if (packet->GetProtocol() == testbed::kHeartbeatProtocol) {
    time = ReadServerTime(body);
  } else if (auto answer = ReadLoginReply(body)) {
    time = answer->serverTime;
  }
  // A body that cannot be read leaves time empty and the clocks as they were.
  if (time) setClocks(*time);
}

}  // namespace corebay
