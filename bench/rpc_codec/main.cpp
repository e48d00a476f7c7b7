// Encoding and decoding a large middleware reply (about 1 MB of strings, a
// quarter of them Chinese) against plain zlib on the same bytes, in one run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/milliseconds_reporter.h"
#include "platform/rpc/bin_frame.h"
#include "platform/rpc/bin_message.h"
#include "services/string_array.h"

namespace bench {
namespace {

using platform::rpc::BinMessage;
using platform::rpc::Bytes;

// Built once, on the first call, and shared by the encoder, the checks and the summary, so every
// figure rests on the same strings. The loop stops at the first string that brings the text to 1
// MiB or more, so the total overshoots by less than one string; only text bytes count, not what
// the wire adds.
const services::TStringArray& largeArray() {
  static const services::TStringArray array = [] {
    services::TStringArray items;
    std::size_t bytes = 0;
    for (int i = 0; bytes < 1024 * 1024; ++i) {
      // For i = 0 this gives REQBILL=100000;WAREKINDID=0;STATE= and the Chinese state, for i = 1
      // the same shape with 100001, 1 and PENDING; every fourth string is a Chinese one.
      std::string text = "REQBILL=" + std::to_string(100000 + i) + ";WAREKINDID=" + std::to_string(i % 97) +
                         ";STATE=" + (i % 4 == 0 ? "已审核通过" : "PENDING");
      // The size is taken before the move below, which leaves text with unspecified contents.
      bytes += text.size();
      items.Add(std::move(text));
    }
    return items;
  }();
  return array;
}

// The reply as the middleware sends it: names, "Result", the array; compressed.
Bytes encodeReply(BinMessage& message) {
  message.initializeRequest("JQService", "GetWareAndDepotInfo");
  // The decoding benchmarks read the boolean and then the array, so this order and theirs must
  // change together.
  message.writeBoolean(true);
  message.writeArray(&largeArray());
  return message.requestBytes();
}

const Bytes& replyBytes() {
  static const Bytes bytes = [] {
    BinMessage message;
    return encodeReply(message);
  }();
  return bytes;
}

// The body as it was before compression: the input of the bare deflate and, by its size, the
// output buffer of the bare inflate. It is copied out of the frame because storage ends with the
// lambda.
const Bytes& inflatedBody() {
  static const Bytes body = [] {
    Bytes storage;
    const auto frame = platform::rpc::parseFrame(replyBytes(), platform::rpc::kMaxDecompressedMessageSize, storage);
    return Bytes(frame.body.begin(), frame.body.end());
  }();
  return body;
}

std::size_t inflatedSize() { return inflatedBody().size(); }

void BM_EncodeReply(benchmark::State& state) {
  BinMessage message;
  for (auto _ : state) benchmark::DoNotOptimize(encodeReply(message));
}

void BM_DecodeReply(benchmark::State& state) {
  BinMessage message;
  services::TStringArray items;
  for (auto _ : state) {
    message.loadReply(replyBytes());
    benchmark::DoNotOptimize(message.readBoolean());
    message.readArray(items);
  }
  // Checked once after the loop, so it costs no measured time; it compares the counts of the last
  // decoded array, not the texts.
  if (items.Count() != largeArray().Count()) state.SkipWithError("decoded a different array");
}

// As the proxies read an array: through a shared pointer, each call's array
// replacing the last one.
void BM_DecodeReplyAsProxies(benchmark::State& state) {
  BinMessage message;
  std::shared_ptr<services::TStringArray> items;
  for (auto _ : state) {
    message.loadReply(replyBytes());
    benchmark::DoNotOptimize(message.readBoolean());
    message.readArray(items);
  }
  if (!items || items->Count() != largeArray().Count()) state.SkipWithError("decoded a different array");
}

void BM_BaselineInflate(benchmark::State& state) {
  const Bytes& reply = replyBytes();
  // Allocated once at the exact inflated size, so the loop times zlib and not the allocation.
  Bytes out(inflatedSize());
  for (auto _ : state) {
    // zlib reads size as the buffer's capacity and overwrites it with the bytes produced, so each
    // pass sets it afresh.
    uLongf size = out.size();
    uncompress(out.data(), &size, reply.data() + platform::rpc::kFrameHeaderSize,
               reply.size() - platform::rpc::kFrameHeaderSize);
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_BaselineDeflate(benchmark::State& state) {
  const Bytes& plain = inflatedBody();
  // compressBound gives the worst-case compressed size, so the output fits even if the data does
  // not shrink.
  Bytes out(compressBound(plain.size()));
  for (auto _ : state) {
    // Without this reset the second pass would offer only the first pass's compressed length as
    // capacity.
    uLongf size = out.size();
    compress2(out.data(), &size, plain.data(), plain.size(), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(out.data());
  }
}

// The machine may be busy with other work: the median of several runs stands.
BENCHMARK(BM_BaselineInflate)->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2);
BENCHMARK(BM_DecodeReply)->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2);
BENCHMARK(BM_DecodeReplyAsProxies)->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2);
BENCHMARK(BM_BaselineDeflate)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_EncodeReply)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::MillisecondsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ms = reporter.milliseconds;
  std::printf("\nreply: %zu strings, %zu bytes inflated, %zu bytes on the wire\n", bench::largeArray().wireCount() + 0ul,
              bench::inflatedSize(), bench::replyBytes().size());
  // A benchmark filter on the command line can leave either figure out; testing with count first
  // skips the line and keeps operator[] from inserting a zero to divide by.
  if (ms.count("BM_EncodeReply") && ms.count("BM_BaselineDeflate"))
    std::printf("encode %.2f ms vs plain deflate %.2f ms: ratio %.2f\n", ms["BM_EncodeReply"],
                ms["BM_BaselineDeflate"], ms["BM_EncodeReply"] / ms["BM_BaselineDeflate"]);
  if (ms.count("BM_DecodeReplyAsProxies") && ms.count("BM_BaselineInflate"))
    std::printf("decode as the proxies read it %.2f ms vs plain inflate %.2f ms: ratio %.2f\n",
                ms["BM_DecodeReplyAsProxies"], ms["BM_BaselineInflate"],
                ms["BM_DecodeReplyAsProxies"] / ms["BM_BaselineInflate"]);
  // The figure with a goal (1.5 or less) goes last.
  if (ms.count("BM_DecodeReply") && ms.count("BM_BaselineInflate"))
    std::printf("decode %.2f ms vs plain inflate %.2f ms: ratio %.2f\n", ms["BM_DecodeReply"],
                ms["BM_BaselineInflate"], ms["BM_DecodeReply"] / ms["BM_BaselineInflate"]);
  benchmark::Shutdown();
  return 0;
}
