#pragma once
// A business middleware on 127.0.0.1 for tests and the demo: it decodes every
// request its own way, keeps sessions by client id, answers the catalogue's
// operations with sentinel values, plays scripted replies and records what it got.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "testbed/middleware/wire_codec.h"

namespace httplib {
class Server;
}

namespace testbed {

struct ReceivedCall {
  std::string path, contentType, accept, userAgent, acceptEncoding;
  std::string raw;             // the request bytes as they arrived
  DecodedRequest request;      // empty when it did not decode
  std::string decodeError;
  bool replyCompressed = false;
};

// What the middleware does with the next request instead of answering normally.
struct Script {
  enum class Kind { Exception, ErrorStatus, Stall, CloseMidReply, Raw, Trickle };
  Kind kind = Kind::Exception;
  std::string className, message;  // Exception
  int status = 500;                // ErrorStatus
  std::string body;                // ErrorStatus (plain text), Raw (reply bytes)
  int intervalMs = 0;              // Trickle

  static Script exception(std::string className, std::string message);
  static Script errorStatus(int status, std::string text);
  static Script stall();  // holds the reply until the server stops
  static Script closeMidReply();
  static Script raw(std::string replyBytes);
  // The normal reply, one byte every intervalMs (ends early when the server stops).
  static Script trickle(int intervalMs);
};

class MiddlewareServer {
 public:
  // Port 0 picks a free port.
  explicit MiddlewareServer(int port = 0);
  ~MiddlewareServer();

  int port() const { return port_; }
  std::string url() const;  // http://127.0.0.1:<port>/BIN

  // When set, calls other than the login need a session opened by a login with the same client id.
  void setRequireSession(bool require);
  // Every open session answers its next call with EROSessionExpired.
  void expireSessions();
  // Logins answer false with this text and open no session; empty accepts them again.
  void refuseLogins(std::string text);
  // QueryData of a financing function code answers its dataset "dsOne" instead of the sentinel bytes.
  void serveFinancingData(bool serve);
  // Rows of each financing list (3 unless set); the guide price and the ratio have one.
  void setFinancingRows(int rows);
  // QueryData answers false with this text; empty answers queries again.
  void refuseQueries(std::string text);
  // From now the financing applications of RzService (RZ_FinancingOrder,
  // RZ_ContFinancingApply, RZ_CDFinancingApply) answer accepted, or refused,
  // with this reply text, in place of the sentinel values.
  void answerApplications(bool accept, std::string text);
  // Size of the Binary values in replies (a large one comes back compressed).
  void setBinaryReplySize(std::size_t bytes);
  // Scripts are used one per request, in order.
  void push(Script script);
  std::vector<ReceivedCall> received() const;

  void stop();

 private:
  enum class Session { Open, Expired };
  struct Answer {
    int status = 200;
    std::string body;
  };
  Answer answer(ReceivedCall& call);
  Answer normalReply(const DecodedRequest& request);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  bool requireSession_ = false;
  bool serveFinancingData_ = false;
  std::string loginRefusal_;
  std::string queryRefusal_;
  int financingRows_ = 3;
  bool answerApplications_ = false;
  bool acceptApplications_ = true;
  std::string applicationReply_;
  std::size_t binaryReplySize_ = 0;
  std::map<ClientId, Session> sessions_;
  std::deque<Script> scripts_;
  std::vector<ReceivedCall> received_;
};

}  // namespace testbed
