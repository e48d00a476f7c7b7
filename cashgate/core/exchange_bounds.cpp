/*
 * Keeps the time, byte and value totals of one exchange and throws ExchangeLimit when one goes
 * over its limit. The totals only grow and the deadline is set in the constructor, so each
 * exchange needs an object of its own.
 */
#include "cashgate/core/exchange_bounds.h"

#include "platform/net/net_error.h"

namespace cashgate {

ExchangeBounds::ExchangeBounds(int timeoutMs, const ReplyLimits& limits)
    : timeoutMs_(timeoutMs), limits_(limits), deadline_(timeoutMs) {}

std::string ExchangeBounds::timedOut() const {
  return "与资金服务器的交换未在" + std::to_string(timeoutMs_) + "毫秒内完成,请求已放弃";
}

int ExchangeBounds::remainingMs() const {
  if (deadline_.passed()) throw ExchangeLimit(timedOut());
  return deadline_.remainingMs();
}

void ExchangeBounds::addBytes(std::size_t count) {
  bytes_ += count;
  // A total equal to the limit still passes; the first byte above it ends the exchange.
  if (bytes_ > limits_.bytes) {
    throw ExchangeLimit("资金服务器的应答超过" + std::to_string(limits_.bytes) + "字节,请求已放弃");
  }
}

void ExchangeBounds::addValues(std::size_t count) {
  values_ += count;
  if (values_ > limits_.values) {
    throw ExchangeLimit("资金服务器的应答超过" + std::to_string(limits_.values) + "个数据项,请求已放弃");
  }
}

std::string ExchangeBounds::reason(const std::exception& error) const {
  const auto* net = dynamic_cast<const platform::NetError*>(&error);
  return net && net->kind() == platform::NetError::Kind::Timeout ? timedOut() : error.what();
}

}  // namespace cashgate
