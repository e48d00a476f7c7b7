// The client dataset's binary data packet writer over a fund server's kind of
// table (texts without a declared width, so the writer finds each field's
// width from its values), at 2,000, 4,000 and 8,000 rows, beside a bare loop
// that converts the same texts to GBK and appends every cell, in one run.
// The writer's time must grow with the rows, not with their square.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench/milliseconds_reporter.h"
#include "platform/core/gbk.h"
#include "platform/data/binary_data_packet.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kRowCounts[] = {2000, 4000, 8000};

// Row i: bank id, bank name, account, amount, date, sequence number.
const DataPacket& table(int rows) {
  static std::map<int, DataPacket> made;
  auto [at, added] = made.try_emplace(rows);
  if (added) {
    DataPacket& packet = at->second;
    packet.fields = {{"BANKID", FieldType::String},  {"BANKNAME", FieldType::String}, {"ACCOUNT", FieldType::String},
                     {"MONEY", FieldType::Float},    {"TRADEDATE", FieldType::Date},  {"SEQ", FieldType::Integer}};
    static const char* banks[] = {"工商银行", "建设银行", "农业银行", "中国银行", "交通银行"};
    for (int i = 0; i < rows; ++i) {
      packet.rows.push_back({FieldValue{std::to_string(i % 5 + 1)}, FieldValue{std::string(banks[i % 5]) + "上海分行"},
                             FieldValue{"62220210" + std::to_string(10000000 + i)}, FieldValue{i * 12.5},
                             FieldValue{45351.0 + i % 30}, FieldValue{int64_t{i}}});
    }
  }
  return at->second;
}

void BM_BinaryWriter(benchmark::State& state) {
  const DataPacket& packet = table(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(encodeBinaryDataPacket(packet));
}

// The least any writer of these cells does: each text in GBK, each value appended once.
void BM_BaselineBare(benchmark::State& state) {
  const DataPacket& packet = table(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string out;
    for (const auto& row : packet.rows) {
      for (const Cell& cell : row) {
        if (!cell) continue;
        if (const auto* text = std::get_if<std::string>(&*cell)) {
          std::size_t lost = 0;
          const std::string gbk = toGbk(*text, lost);
          out += static_cast<char>(gbk.size());
          out += gbk;
        } else {
          char bytes[8];
          std::visit([&](const auto& value) { std::memcpy(bytes, &value, sizeof bytes); }, *cell);
          out.append(bytes, sizeof bytes);
        }
      }
    }
    benchmark::DoNotOptimize(out);
  }
}

// The machine may be busy with other work: the median of several runs stands.
BENCHMARK(BM_BaselineBare)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BinaryWriter)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::MillisecondsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ms = reporter.milliseconds;
  auto at = [&](const char* name, int rows) {
    const auto found = ms.find(std::string(name) + "/" + std::to_string(rows));
    return found == ms.end() ? 0.0 : found->second;
  };
  std::printf("\n");
  for (int rows : bench::kRowCounts) {
    std::printf("%5d rows: writer %8.2f ms vs bare %8.2f ms: ratio %.2f\n", rows, at("BM_BinaryWriter", rows),
                at("BM_BaselineBare", rows), at("BM_BinaryWriter", rows) / at("BM_BaselineBare", rows));
  }
  // The figure with a goal goes last: 8,000 rows cost four times 2,000 when the writer is linear.
  std::printf("8000 rows take %.2f times as long as 2000 (linear: 4; goal: 5 at most)\n",
              at("BM_BinaryWriter", 8000) / at("BM_BinaryWriter", 2000));
  benchmark::Shutdown();
  return 0;
}
