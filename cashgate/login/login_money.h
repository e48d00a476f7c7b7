#pragma once
// The fund-server login: the trader and fund password, the server to use
// (fixed by the caller, or picked from Bank.ini's list by hand or by the host
// check), then request 90001. A login that succeeds opens the transfer window;
// one the server refuses may lead to a web page (21030) or to signing a bank
// up (10015).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cashgate/browser/web_post.h"
#include "cashgate/core/bank_owner.h"
#include "cashgate/core/host_respond_check.h"
#include "cashgate/core/requests.h"
#include "cashgate/forms/none_form.h"

class QCheckBox;
class TKxButton;
class TKxComboBox;
class TKxEdit;

namespace platform {
class Label;
}

namespace cashgate {

class TfrmLoginMoney : public TfrmNoneForm, public BankOwner {
  Q_OBJECT

 public:
  TfrmLoginMoney();
  ~TfrmLoginMoney() override;

  // The caller's trader, shown read-only.
  void SetTraderID(const std::string& traderId);
  // The server the caller names; the window then offers no server list.
  void SetFixedServer(const std::string& host, int port);
  // The server list part (the settings button) offered or not.
  void SetServerListVisible(bool visible);

  TBankLogin* login() const { return login_.get(); }
  THostRespondCheck* hostCheck() const { return hostCheck_.get(); }

  void bankLog(const std::string& block, int level) override;
  void bankMessage(const std::string&, int) override {}

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  // Names of the listed servers; starts the host check over all of them.
  void LoadServerList();
  void LoadCaptions();
  void btnOkClick();
  // Host and port of the login into Login.Paras.
  void chooseServer();
  void loggedIn(const std::string& trader);
  void refused(const std::string& trader);
  // The bank page a refused login goes on at, when it is a web page; else the trader is told.
  void openWebPage(const WebPost& page);
  void toggleServerPart();
  void networkSet();
  void showKeyboard();

  std::optional<std::pair<std::string, int>> fixedServer_;
  std::unique_ptr<TBankLogin> login_;
  std::unique_ptr<THostRespondCheck> hostCheck_;
  // Section numbers of the listed servers, in list order: a server with a
  // blank name is not listed, yet the ones after it keep their sections.
  std::vector<int> listedSections_;

  TKxEdit* txtUser_;
  TKxEdit* txtPass_;
  TKxButton* btnSet_;
  platform::Label* label1_;
  TKxComboBox* txtHost_;
  QCheckBox* chkAuto_;
};

}  // namespace cashgate
