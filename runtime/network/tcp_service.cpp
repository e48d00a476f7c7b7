#include "runtime/network/tcp_service.h"

#include <algorithm>
#include <cstring>

#include "platform/core/clock.h"
#include "platform/core/gbk.h"
#include "platform/loop/main_loop.h"
#include "runtime/contract/error.h"
#include "runtime/contract/service_module_interfaces.h"
#include "runtime/core/debug_trace.h"
#include "runtime/core/packet_pool.h"
#include "runtime/core/protocol_family.h"
#include "runtime/core/socket_packet.h"
#include "runtime/network/group_race.h"
#include "runtime/network/packet_handler.h"
#include "runtime/network/proxy_connector.h"
#include "runtime/network/receive_buffers.h"
#include "runtime/network/reply_wait.h"
#include "runtime/network/wire_header.h"

namespace rt {

// The keep-alive timer lives on the main loop; it is started and stopped there
// only. A tick runs under the lock, so once stopped is set no tick touches the
// service, even when the loop could no longer remove the timer.
struct KeepAliveTimer {
  std::mutex m;
  platform::TimerId id = 0;  // main thread only
  bool stopped = false;
};

namespace {

constexpr uint32_t kMessageServerActivity = 0x500;
constexpr int kStepMs = 50;
// A keep-alive is due only after KeepOnLine of silence: a peer that cannot
// take its few bytes within a second has stopped reading.
constexpr int kKeepAliveWriteMs = 1000;

// The text of the exception being handled: a service module may throw
// something that is no standard exception, which must not end a thread.
std::string currentErrorText() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "未知异常";
  }
}

double toDateTime(const platform::LocalTime& t);

}  // namespace

TTCPService::TTCPService(TNetworkService* owner, TPacketPool& pool, TServerItem& item, TcpServiceEnvironment environment)
    : owner_(owner), pool_(pool), item_(item), env_(std::move(environment)), wait_(std::make_unique<ReplyWait>()) {
  if (!env_.connector) env_.connector = proxyConnector(env_.proxyIni);
  item_.InUse = true;
  item_.Connected = false;
  const uint32_t now = platform::tickMs();
  item_.LastSendTime = now - 10000;
  item_.LastRecvTime = now - 10000;
  serverTimeBase_ = toDateTime(platform::clock().localNow());
  serverTimeTick_ = now;
  buffers_ = std::make_unique<ReceiveBuffers>(
      ReceiveBuffers::Hooks{[this](uint16_t protocol) { return GetRecordSize(protocol); },
                            [this](TSocketPacket* packet) { DispatchPacket(packet); },
                            [this](const std::string& text) { logError(text); }},
      item_.Name);
  startKeepAliveTimer();
  thread_ = std::thread(&TTCPService::Execute, this);
}

TTCPService::~TTCPService() {
  terminated_ = true;
  connectRequest_.set();
  if (auto open = connection()) open->shutdown();  // also ends a keep-alive write blocked on a full peer
  stopKeepAliveTimer();
  thread_.join();
  {
    std::lock_guard lock(handlersMx_);
    handlers_.clear();
  }
  buffers_.reset();
}

int32_t TTCPService::QueryInterface(const Guid& iid, void** out) {
  if (iid == IInterface::IID || iid == ITCPService::IID) {
    *out = static_cast<ITCPService*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

// ---- service modules and state ----------------------------------------------

// The list as it stands: a module may add or remove modules from its call.
std::shared_ptr<const TTCPService::ModuleList> TTCPService::serviceModules() {
  std::lock_guard lock(modulesListMx_);
  return serviceModules_;
}

template <class I, class F>
void TTCPService::forEachServiceModule(F&& call) {
  std::lock_guard lock(modulesMx_);
  const auto modules = serviceModules();
  for (IInterface* module : *modules)
    if (I* found = Supports<I>(module)) call(found);
}

template <class I, class F>
TTCPService::SendResult TTCPService::buildThenSend(F&& build, int writeTimeOutMs, SendWhen when) {
  std::vector<TSocketPacket*> built;
  std::exception_ptr failure;
  try {
    forEachServiceModule<I>([&](I* module) {
      TSocketPacket* packet = pool_.GetPacket(0);
      built.push_back(packet);
      if (!build(module, packet)) {
        built.pop_back();
        packet->Release();
      }
    });
  } catch (...) {
    failure = std::current_exception();
  }
  SendResult result = SendResult::Sent;
  for (TSocketPacket* packet : built) {
    // A busy line or a write that failed ends the round.
    if (result == SendResult::Sent || result == SendResult::Refused) result = send(packet, writeTimeOutMs, when);
    packet->Release();
  }
  if (failure) std::rethrow_exception(failure);
  return result;
}

bool TTCPService::AddServiceModule(IInterface* module) {
  IInterface* object = CanonicalObject(module);
  std::lock_guard lock(modulesListMx_);
  if (std::find(serviceModules_->begin(), serviceModules_->end(), object) != serviceModules_->end()) return true;
  auto grown = std::make_shared<ModuleList>(*serviceModules_);
  grown->push_back(object);
  serviceModules_ = std::move(grown);
  return true;
}

void TTCPService::RemoveServiceModule(IInterface* module) {
  IInterface* object = CanonicalObject(module);
  std::lock_guard lock(modulesListMx_);
  auto kept = std::make_shared<ModuleList>(*serviceModules_);
  std::erase(*kept, object);
  serviceModules_ = std::move(kept);
}

void TTCPService::NotifyState(uint8_t state, const std::string& text) {
  forEachServiceModule<ITCP_StateNotify>([&](ITCP_StateNotify* sink) { sink->StateChanged(state, text); });
}

int32_t TTCPService::GetRecordSize(int32_t protocol) {
  int32_t answer = -1;
  forEachServiceModule<ITCP_PacketSize>([&](ITCP_PacketSize* size) {
    if (answer == -1) answer = size->GetRecordSize(protocol);
  });
  return answer;
}

std::string TTCPService::GetLastError() {
  std::lock_guard lock(stateMx_);
  return lastError_;
}

void TTCPService::setLastError(const std::string& text) {
  std::lock_guard lock(stateMx_);
  lastError_ = text;
}

double TTCPService::GetServerTime() {
  std::lock_guard lock(stateMx_);
  return serverTimeBase_ + static_cast<double>(platform::tickMs() - serverTimeTick_) / 86400000.0;
}

void TTCPService::SetServerTime(double value) {
  std::lock_guard lock(stateMx_);
  serverTimeBase_ = value;
  serverTimeTick_ = platform::tickMs();
}

bool TTCPService::GetAutoReconnect() { return autoReconnect_; }

void TTCPService::SetAutoReconnect(bool value) {
  autoReconnect_ = value && item_.AutoConnectTime > 0;
  if (autoReconnect_) connectRequest_.set();
}

void TTCPService::post0x500(intptr_t activity) {
  if (item_.ShowTray && env_.postToMainWindow) env_.postToMainWindow(kMessageServerActivity, item_.ID, activity);
}

void TTCPService::logError(const std::string& text) {
  if (env_.logError) env_.logError(text);
}

std::shared_ptr<Connection> TTCPService::connection() {
  std::lock_guard lock(connMx_);
  return conn_;
}

// ---- connecting -------------------------------------------------------------

void TTCPService::ensureHeaderSize() {
  if (headerSize_ > 0) return;
  int32_t answer = 0;
  forEachServiceModule<ITCP_PacketSize>([&](ITCP_PacketSize* size) {
    if (answer <= 0) answer = size->GetHeaderSize();
  });
  if (answer > 0) {
    // The header must hold Length and Protocol and fit the 32-byte header.
    if (answer < 4 || answer > kWireHeaderSize)
      throw Error("[" + item_.Name + "]包头长度" + std::to_string(answer) + "无效,必须在4到32之间,不能进行连接!");
    headerSize_ = answer;
    return;
  }
  throw Error("[" + item_.Name + "]未找到实现<RED>ITCP_PacketSize</C>接口的模块,不能进行连接!");
}

bool TTCPService::Connect(bool wait) {
  if (GetConnected()) return true;
  ensureHeaderSize();
  const uint32_t racesBefore = racesStarted_;
  connectRequest_.set();
  if (!wait) return true;
  auto& loop = platform::mainLoop();
  const uint32_t start = platform::tickMs();
  while (platform::ticksSince(start) <= static_cast<uint32_t>(item_.ConnectTimeOut)) {
    if (loop.isMainThread()) loop.processPending();
    // The event wakes one waiter only; another caller sees the connection itself.
    if (connected_.wait(kStepMs) || GetConnected()) break;
    if (terminated_ || loop.terminating()) return false;
    // A race begun after the request ended: won (its connection may be lost
    // again already), or lost with no reconnect to follow.
    if (lastWonRace_ > racesBefore) break;
    if (!autoReconnect_ && lastFailedRace_ > racesBefore) break;
  }
  return GetConnected();
}

bool TTCPService::GetConnected() {
  auto open = connection();
  return open && open->connected();
}

void TTCPService::Disconnect() {
  logError("[" + item_.Name + "]:主动断开与服务器的连接");
  setLastError("主动断开与[<RED>" + item_.Name + "</C>]的连接!");
  if (auto open = connection()) {
    localClose_ = true;
    open->shutdown();  // the service thread sees the close and runs the disconnect path
  }
}

void TTCPService::Execute() {
  while (!terminated_) {
    try {
      if (auto open = connection()) {
        if (open->connected()) {
          receiveOne(open);
        } else {
          connectionLost(open);  // closed before the read loop saw it: the same path, once
        }
        continue;
      }
      if (!waitBeforeRace()) return;
      DoConnect();
    } catch (...) {
      // A service module that throws from a state sink or a login builder must
      // not end the group's thread: the next request or reconnect races again.
      const std::string message = currentErrorText();
      setLastError(message);
      logError("[" + item_.Name + "].Execute.Except:" + message);
    }
  }
}

// The pause before a race: AutoConnectTime after a loss, or until someone asks.
bool TTCPService::waitBeforeRace() {
  if (autoReconnect_) {
    const uint32_t start = platform::tickMs();
    const uint32_t pause = static_cast<uint32_t>((item_.AutoConnectTime / kStepMs + 1) * kStepMs);
    while (platform::ticksSince(start) < pause) {
      if (terminated_) return false;
      connectRequest_.wait(kStepMs);  // only wakes us early on termination
    }
  } else {
    connectRequest_.wait();
  }
  return !terminated_;
}

void TTCPService::DoConnect() {
  if (GetConnected()) return;
  // SetAutoReconnect may start a race before any Connect asked for the header
  // size; reading with none would frame nothing.
  try {
    ensureHeaderSize();
  } catch (const std::exception& error) {
    setLastError(error.what());
    NotifyState(kStateFailure, error.what());
    return;
  }
  const uint32_t raceNumber = ++racesStarted_;
  NotifyState(kStateConnecting, "");
  {
    std::lock_guard lock(connMx_);
    conn_.reset();
  }
  loginRoundOver_ = false;
  ++item_.LinkTag;
  item_.ActiveHost = -1;
  item_.ActiveCount = 0;
  item_.FailedCount = 0;
  item_.FirstLinkOrder = -1;
  const std::string way = env_.defaultWay ? env_.defaultWay() : std::string();
  setLastError("连接[<RED>" + item_.Name + "</C>]超时");

  ConnectRace race(raceHostsOf(item_, way, true), raceOptionsOf(item_), env_.connector);
  auto mirror = [&] {
    item_.ActiveCount = race.activeCount();
    item_.FailedCount = race.failedCount();
    item_.FirstLinkOrder = race.firstLinkOrder();
  };
  RaceHooks hooks;
  hooks.abort = [this] { return terminated_.load(); };
  hooks.betweenPolls = mirror;
  RaceResult result = race.run(hooks);
  mirror();
  if (terminated_) return;

  item_.Connected = result.connection != nullptr;
  if (result.connection) {
    item_.ActiveHost = result.hostIndex;
    localClose_ = false;
    {
      std::lock_guard lock(connMx_);
      conn_ = std::move(result.connection);
    }
    tryCount_ = 0;  // only races that found no host count as failed attempts
    lastWonRace_ = raceNumber;
    connected_.set();
    NotifyState(kStateConnected, "");
    SendLoginPackets();
  } else {
    if (!result.linkError.empty()) setLastError(result.linkError);
    lastFailedRace_ = raceNumber;
    connected_.reset();
    wait_->disconnected();
    NotifyState(kStateFailure, GetLastError());
    if (countFailedReconnect()) return;
  }
  post0x500(0);
}

// True when the attempts after a loss passed TryLoginTime: the status bar says so.
bool TTCPService::countFailedReconnect() {
  if (firstConnect_ || !autoReconnect_) return false;
  ++tryCount_;
  DebugTrace("正在尝试第" + std::to_string(tryCount_) + "次登录" + item_.Name);
  if (tryCount_ <= item_.TryLoginTime) return false;
  try {
    if (env_.showStatusError) env_.showStatusError(item_.Name + "断开,请检查网络连接!");
  } catch (...) {
    // A failing status bar must not stop the reconnect attempts.
  }
  return true;
}

void TTCPService::SendLoginPackets() {
  // Over also when a module throws: the connection stays and is kept alive.
  struct RoundOver {
    TTCPService& service;
    ~RoundOver() {
      service.loginRoundEnd_ = platform::tickMs();
      service.loginRoundOver_ = true;
    }
  } over{*this};
  buildThenSend<ITCP_LoginPacket>(
      [](ITCP_LoginPacket* login, TSocketPacket* packet) { return login->BuildLoginPacket(packet); }, -1,
      SendWhen::InTurn);
}

void TTCPService::connectionLost(const std::shared_ptr<Connection>& open) {
  open->shutdown();
  {
    std::lock_guard lock(connMx_);
    if (conn_ == open) conn_.reset();
  }
  DoDisconnected();
}

void TTCPService::DoDisconnected() {
  connected_.reset();
  wait_->disconnected();
  item_.Connected = false;
  firstConnect_ = false;
  buffers_->MarkStale();
  NotifyState(kStateDisconnected, GetLastError());
}

// ---- keep-alive -------------------------------------------------------------

void TTCPService::startKeepAliveTimer() {
  timer_ = std::make_shared<KeepAliveTimer>();
  auto start = [this, timer = timer_] {
    std::lock_guard lock(timer->m);
    if (timer->stopped) return;
    timer->id = platform::mainLoop().startTimer(1000, [this, timer] {
      std::lock_guard tick(timer->m);
      if (!timer->stopped) keepAlive();
    });
  };
  auto& loop = platform::mainLoop();
  if (loop.isMainThread()) {
    start();
  } else {
    loop.post(start);
  }
}

void TTCPService::stopKeepAliveTimer() {
  {
    std::lock_guard lock(timer_->m);  // waits for a tick in progress
    timer_->stopped = true;
  }
  auto remove = [timer = timer_] {
    if (timer->id) platform::mainLoop().stopTimer(timer->id);
  };
  auto& loop = platform::mainLoop();
  if (loop.isMainThread()) {
    remove();
  } else {
    loop.invokeAndWait(remove);  // a terminating loop refuses: the stopped timer stays inert
  }
}

void TTCPService::keepAlive() {
  try {
    if (!GetConnected() || !loginRoundOver_) return;
    const uint32_t idle = std::min({platform::ticksSince(item_.LastRecvTime), platform::ticksSince(item_.LastSendTime),
                                    platform::ticksSince(loginRoundEnd_)});
    if (idle < static_cast<uint32_t>(item_.KeepOnLine)) return;
    // A send under way keeps the line busy: no keep-alive is due, and the main
    // thread must not wait for a write that may never end.
    const SendResult result = buildThenSend<ITCP_KeepOnLine>(
        [](ITCP_KeepOnLine* keep, TSocketPacket* packet) {
          keep->BuildKeepOnLinePacket(packet);
          return true;
        },
        kKeepAliveWriteMs, SendWhen::Idle);
    // Part of a packet may be on the wire: the framing is lost either way.
    if (result == SendResult::WriteFailed) Disconnect();
  } catch (...) {
    // Keep-alive errors are left to the next tick.
  }
}

// ---- sending and waiting ----------------------------------------------------

TSocketPacket* TTCPService::GetPacket(int32_t size) { return pool_.GetPacket(size); }

bool TTCPService::SendPacket(TSocketPacket* packet) {
  return send(packet, -1, SendWhen::InTurn) == SendResult::Sent;
}

TTCPService::SendResult TTCPService::send(TSocketPacket* packet, int writeTimeOutMs, SendWhen when) {
  auto open = connection();
  if (!open || !open->connected()) {
    Connect(false);  // the race runs in the background; this packet is not sent
    setLastError("与[<GREEN>" + item_.Name + "</C>]的连接已被断开!");
    return SendResult::Refused;
  }
  std::string failure;
  SendResult result = SendResult::Refused;
  try {
    std::unique_lock sending(sendMx_, std::defer_lock);
    if (when == SendWhen::InTurn) {
      sending.lock();
    } else if (!sending.try_lock()) {
      return SendResult::Busy;
    }
    bool passed = true;
    const auto modules = serviceModules();
    for (IInterface* module : *modules) {
      ITCP_PacketFilter* filter = Supports<ITCP_PacketFilter>(module);
      if (filter && !filter->FilterSendPacket(packet)) {
        passed = false;
        break;
      }
    }
    if (!passed) {
      setLastError("包过滤失败");
      return SendResult::Refused;
    }
    const std::string wire = wirePacket(*packet);
    ++item_.SendCount;
    item_.SendBytes += packet->GetBodySize();
    result = SendResult::WriteFailed;
    open->writeAll(wire.data(), wire.size(), writeTimeOutMs);
    item_.LastSendTime = platform::tickMs();
    result = SendResult::Sent;
  } catch (...) {
    failure = currentErrorText();
  }
  if (result != SendResult::Sent) {
    // State sinks are told outside the send lock: they may send themselves.
    setLastError(failure);
    NotifyState(kStateFailure, failure);
    return result;
  }
  post0x500(1);
  return SendResult::Sent;
}

bool TTCPService::SendAndWait(TSocketPacket* request, TSocketPacket* reply) {
  // One waiter at a time: a second would take over the awaited protocol and
  // either waiter could end with the other's reply.
  std::lock_guard oneWaiter(waitersMx_);
  // A multi-packet reply may take longer than the pool's 30 s: the caller's
  // packets must not be handed to anyone else meanwhile.
  const ScopedPin requestPin(request), replyPin(reply);
  wait_->begin(request->GetProtocol());
  struct EndWait {
    ReplyWait& wait;
    ~EndWait() { wait.end(); }
  } endWait{*wait_};
  if (!SendPacket(request)) return false;
  const uint32_t readTimeOut = static_cast<uint32_t>(item_.ReadTimeOut);
  for (;;) {
    if (terminated_) return false;
    if (wait_->idleMs() > readTimeOut) {
      setLastError("接收[<GREEN>" + item_.Name + "</C>]数据<RED>超时</C>!");
      NotifyState(kStateReplyTimeOut, "");
      return false;
    }
    TSocketPacket* received = nullptr;
    switch (wait_->waitStep(kStepMs, received)) {
      case ReplyWait::Outcome::Cancelled:
        setLastError("手工中断对[<GREEN>" + item_.Name + "</C>]的反馈等待");
        return false;
      case ReplyWait::Outcome::Disconnected:
        setLastError("与[<GREEN>" + item_.Name + "</C>]的连接已被断开!");
        return false;
      case ReplyWait::Outcome::Replied: {
        struct GiveBack {
          TSocketPacket* packet;
          ~GiveBack() {
            packet->Unpin();
            packet->Release();
          }
        } giveBack{received};
        const std::string code = retCodeOf(*received);
        if (code == "00000") {
          setLastError("");
          if (reply) reply->Assign(*received);
          return true;
        }
        // Read in place: the receivers may be reading the same packet on the main thread.
        const std::string body(reinterpret_cast<const char*>(received->GetBody()),
                               static_cast<std::size_t>(received->GetBodySize()));
        setLastError("[" + code + "]" + platform::fromGbk(body));  // the wire's GBK ends here
        return false;
      }
      case ReplyWait::Outcome::Pending:
        break;
    }
  }
}

void TTCPService::CancelWait() { wait_->cancel(); }

// ---- receiving and dispatching ----------------------------------------------

void TTCPService::receiveOne(const std::shared_ptr<Connection>& open) {
  TSocketPacket* packet = nullptr;
  try {
    WireHeader header;
    open->readExact(header.bytes, static_cast<std::size_t>(headerSize_.load()));
    item_.LastRecvTime = platform::tickMs();
    post0x500(2);
    packet = pool_.GetPacket(header.bodyLength());
    {
      // A peer may stall mid-body past the pool's 30 s: the packet stays ours.
      const ScopedPin reading(packet);
      header.copyInto(*packet, headerSize_);
      open->readExact(packet->GetBody(), static_cast<std::size_t>(header.bodyLength()));
    }
    wait_->touch(packet->GetProtocol());
    bool passed = true;
    forEachServiceModule<ITCP_PacketFilter>([&](ITCP_PacketFilter* filter) {
      if (passed && !filter->FilterRecvPacket(packet)) passed = false;
    });
    if (!passed) {
      packet->Release();
      return;
    }
    TSocketPacket* received = packet;
    packet = nullptr;
    try {
      buffers_->Add(received, static_cast<uint32_t>(item_.RecvMultiPacketTimeOut));
    } catch (...) {
      const std::string message = currentErrorText();
      logError("[" + item_.Name + "].AddPacketToBuffer:" + message);
      setLastError(message);
    }
  } catch (const ConnectionLost& error) {
    if (packet) packet->Release();
    if (terminated_) return;  // the service is going: its modules may be gone
    if (!localClose_) setLastError(error.what());
    logError("[" + item_.Name + "].Execute.Except:" + error.what());
    // The peer closed or the socket failed: the group closes its side as
    // Disconnect does, with its log line and its text.
    if (open->connected()) Disconnect();
    connectionLost(open);
  } catch (...) {
    if (packet) packet->Release();
    const std::string message = currentErrorText();
    setLastError(message);
    logError("[" + item_.Name + "].Execute.Except:" + message);
  }
}

void TTCPService::DispatchPacket(TSocketPacket* packet) {
  packet->Seek(0, SeekOrigin::Beginning);
  const uint16_t protocol = packet->GetProtocol();
  wait_->offer(packet, protocol);
  {
    std::lock_guard lock(handlersMx_);
    for (auto& handler : handlers_)
      if (handler->family() == ProtocolFamily(protocol)) handler->AddPacket(packet);
  }
  packet->Release();
}

void TTCPService::PostLocalPacket(TSocketPacket* packet) {
  packet->Local = true;
  packet->AddRef();
  DispatchPacket(packet);
}

void TTCPService::RegisterProtocols(IInterface* module, const uint16_t* protocols, int32_t count) {
  for (int32_t i = 0; i < count; ++i) RegisterProtocol(module, protocols[i]);
}

void TTCPService::RegisterProtocol(IInterface* module, uint16_t protocol) {
  PacketHandler* handler = nullptr;
  {
    std::lock_guard lock(handlersMx_);
    const uint8_t family = ProtocolFamily(protocol);
    for (auto& existing : handlers_)
      if (existing->family() == family) handler = existing.get();
    if (!handler) {
      handlers_.push_back(std::make_unique<PacketHandler>(family, item_, [this](const std::string& text) { logError(text); }));
      handler = handlers_.back().get();
    }
  }
  handler->RegisterModule(module, &protocol, 1);
}

void TTCPService::UnregisterModule(IInterface* module) {
  std::vector<PacketHandler*> handlers;
  {
    std::lock_guard lock(handlersMx_);
    for (auto& handler : handlers_) handlers.push_back(handler.get());
  }
  // Handlers live as long as the service; their item locks are never taken under the handler lock.
  for (PacketHandler* handler : handlers) handler->UnregisterModule(module);
}

namespace {

double toDateTime(const platform::LocalTime& t) {
  // Days since 30 December 1899, the time of day as the fraction.
  auto daysFromCivil = [](int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int>(doe) - 719468;
  };
  const int days = daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) -
                   daysFromCivil(1899, 12, 30);
  const double fraction = (t.hour * 3600000.0 + t.minute * 60000.0 + t.second * 1000.0 + t.millisecond) / 86400000.0;
  return days + fraction;
}

}  // namespace

}  // namespace rt
