// The round trip of SendAndWait with a small packet and the rate of packets a
// group's service hands to a receiver on the Qt main thread, each beside a bare
// blocking socket against the same loopback market server in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/bare_socket.h"
#include "platform/loop/qt_main_loop.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/receiver_interfaces.h"
#include "runtime/core/packet_pool.h"
#include "runtime/core/socket_packet.h"
#include "runtime/network/proxy_connector.h"
#include "runtime/network/tcp_service.h"
#include "testbed/market/market_server.h"
#include "testbed/market/test_service_module.h"

namespace bench {
namespace {

constexpr uint16_t kEcho = 0x0101;         // answered with a copy of itself
constexpr uint16_t kBurstRequest = 0x0901;  // answered with kBurst packets of kBurstProtocol
constexpr uint16_t kBurstProtocol = 0x0902;
constexpr int kBurst = 1000;
const std::string kSmallBody(16, 'q');

class CountingReceiver : public rt::Implements<rt::TInterfaceModule, rt::ITCP_RecvNotify> {
 public:
  void RecvPacket(rt::TSocketPacket*) override { ++count; }
  long count = 0;  // main thread only
};

// The server, the Qt main loop and one connected group, for the whole run.
struct Rig {
  Rig() {
    server.echoUnscripted(true);
    std::vector<testbed::MarketStep> burst;
    for (int i = 0; i < kBurst; ++i)
      burst.push_back(testbed::MarketStep::reply({kBurstProtocol, "00000", 'N', kSmallBody}));
    server.script(kBurstRequest, burst);

    item.Kind = "Bench";
    item.Name = "Bench";
    item.ConnectTimeOut = 3000;
    item.ReadTimeOut = 3000;
    item.RecvMultiPacketTimeOut = 5000;
    item.KeepOnLine = 60000;
    rt::THostItem host;
    host.IP = "127.0.0.1";
    host.Port = server.port();
    host.ConnectTimeOut = 3000;
    item.Hosts.push_back(host);
    item.HostCount = 1;
    rt::TcpServiceEnvironment environment;
    environment.connector = rt::proxyConnector("/nonexistent/Proxy.ini");  // direct
    service = std::make_unique<rt::TTCPService>(nullptr, pool, item, environment);
    service->AddServiceModule(module.object());
    if (!service->Connect(true)) throw std::runtime_error("the service did not connect: " + service->GetLastError());
    service->RegisterProtocol(&receiver, kBurstProtocol);
  }
  ~Rig() { service.reset(); }

  platform::QtMainLoop loop;
  platform::ScopedMainLoop scopedLoop{loop};
  testbed::MarketServer server;
  rt::TPacketPool pool;
  rt::TServerItem item;
  testbed::TestServiceModule module;
  CountingReceiver receiver;
  std::unique_ptr<rt::TTCPService> service;
};

Rig* rig = nullptr;

// Each iteration times the bare baseline and the service one after the other,
// so the load of a shared machine weighs on both alike.
class PairTimer {
 public:
  template <class F>
  void bare(F&& work) { bareNs_ += timed(work); }
  template <class F>
  void service(F&& work) { serviceNs_ += timed(work); }
  // Microseconds per iteration, as counters the summary reads.
  void report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareNs_ / 1000.0 / n;
    state.counters["service_us"] = serviceNs_ / 1000.0 / n;
  }

 private:
  template <class F>
  static double timed(F& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  double bareNs_ = 0, serviceNs_ = 0;
};

// SendAndWait with a small packet beside a ping-pong on a bare socket.
void BM_RoundTrip(benchmark::State& state) {
  BareSocket socket(rig->server.port());
  const std::string bareRequest = frame(kEcho, kSmallBody);
  rt::TSocketPacket* request = rig->service->GetPacket(0);
  request->SetProtocol(kEcho);
  request->Write(kSmallBody.data(), static_cast<int32_t>(kSmallBody.size()));
  rt::TSocketPacket* reply = rig->service->GetPacket(0);
  PairTimer timer;
  bool answered = true;
  for (auto _ : state) {
    timer.bare([&] {
      socket.write(bareRequest);
      benchmark::DoNotOptimize(socket.readPacket());
    });
    timer.service([&] { answered = rig->service->SendAndWait(request, reply); });
    if (!answered) {
      state.SkipWithError(rig->service->GetLastError().c_str());
      break;
    }
  }
  timer.report(state);
  request->Release();
  reply->Release();
}

// A burst of kBurst packets handed to a receiver on the Qt main thread, beside
// the same burst read in a plain loop on a bare socket.
void BM_DispatchRate(benchmark::State& state) {
  BareSocket socket(rig->server.port());
  const std::string bareRequest = frame(kBurstRequest, {});
  rt::TSocketPacket* request = rig->service->GetPacket(0);
  request->SetProtocol(kBurstRequest);
  PairTimer timer;
  bool sent = true;
  for (auto _ : state) {
    timer.bare([&] {
      socket.write(bareRequest);
      for (int i = 0; i < kBurst; ++i) benchmark::DoNotOptimize(socket.readPacket());
    });
    timer.service([&] {
      const long target = rig->receiver.count + kBurst;
      sent = rig->service->SendPacket(request);
      while (sent && rig->receiver.count < target) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    if (!sent) {
      state.SkipWithError(rig->service->GetLastError().c_str());
      break;
    }
  }
  timer.report(state);
  request->Release();
}

BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DispatchRate)->Unit(benchmark::kMicrosecond)->UseRealTime();

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With --benchmark_repetitions the median stands for the run.
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") counters[run.run_name.function_name] = run.counters;
  }
  std::map<std::string, benchmark::UserCounters> counters;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench::CollectingReporter reporter;
  {
    bench::Rig rig;
    bench::rig = &rig;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::rig = nullptr;
  }
  auto& c = reporter.counters;
  if (c.count("BM_RoundTrip")) {
    const double bare = c["BM_RoundTrip"]["bare_us"], service = c["BM_RoundTrip"]["service_us"];
    std::printf("\nround trip: SendAndWait %.1f us vs bare ping-pong %.1f us: ratio %.2f (goal 1.30 or less)\n",
                service, bare, service / bare);
  }
  if (c.count("BM_DispatchRate")) {
    const double bare = c["BM_DispatchRate"]["bare_us"], service = c["BM_DispatchRate"]["service_us"];
    std::printf("rate: %.0f packets/s dispatched to the main thread vs %.0f packets/s in a plain read loop: "
                "bare is %.2f times faster (goal 1.50 or less)\n",
                bench::kBurst / service * 1e6, bench::kBurst / bare * 1e6, service / bare);
  }
  benchmark::Shutdown();
  return 0;
}
