#pragma once
// The speed test's table and its host check: a row for every server of a
// Bank.ini list, the servers with an address tested at once, and each report
// of the check written into its server's row.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cashgate/core/host_respond_check.h"
#include "platform/window/window_handle.h"

namespace cashgate {

class SpeedTest : public platform::MessageReceiver {
 public:
  enum Column { colNumber, colName, colIP, colPort, colAttempts, colResponse, colState, kColumns };
  using Row = std::array<std::string, kColumns>;

  SpeedTest();
  // Ends a running check first.
  ~SpeedTest() override = default;

  // One row per section 1 .. Count of the list there is: its number, name, address and port.
  void LoadServers(const std::string& prefix);
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const Row& GetRow(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

  // Tests every server with an address; one already in the check stays as
  // it is. Throws platform::ConvertError for a port that is no number: the
  // servers before it are in the check, which does not start.
  void Start();
  // Ends the check; rows still under test show it was interrupted.
  void Stop();
  bool Testing() const { return testing_; }
  THostRespondCheck& Check() { return check_; }

  // A row's texts changed.
  std::function<void(int row)> OnRowChanged;
  // A run began, or ended (stopped, or every server answered or gave up).
  std::function<void(bool testing)> OnTestingChanged;

  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override;

 private:
  void showHost(const THostInfo& host);
  void showInterrupted(int row);
  void setTesting(bool testing);
  bool allAnswered() const;

  std::vector<Row> rows_;
  // The row of each host key: keys run 1 .. number of hosts, as the check
  // tests them, while rows without an address have no host.
  std::vector<int> rowOfKey_;
  // Per key: its answer has been shown. The run ends on what the rows show,
  // not on the check's live states, whose messages may still be on their way.
  std::vector<bool> answerShown_;
  bool stopped_ = false;
  bool testing_ = false;
  THostRespondCheck check_;
};

}  // namespace cashgate
