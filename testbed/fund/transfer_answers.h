#pragma once
// The fund server's answers to the transfer window, for the accounts that
// login_answers.h hands out:
//   70002 "0 "  the system parameters: bank 001 allows everything but the
//               card-union withdrawal and asks its own password for the
//               supervised balance; bank 002 allows transfers, the card
//               balance, the market funds, deposit applications and the
//               card-union deposit, asks
//               its password for transfers in and for the card balance, and
//               has no fee; the exchange business (999) allows buy and settle;
//   70002 "1x"  the fee of a transfer: ProRet 250 (2.50 yuan);
//   90002 the transfer details, the transfers made here included; 90003 the
//   password change (refused for the old password "000000"); 90004/90005 a
//   transfer (refused above the balance); 50015, 90006 and 90011 balances;
//   90008/90009 and 90010 the exchange and its details with rates; 90012 the
//   bank's page for a web ("Sign" 0) or card-union ("Sign" 1) transfer;
//   90013/90014 deposit applications; 90015 the state of one transfer.
// Any request whose Memo reads "error" is refused with 10099.
#include <string>

#include "testbed/fund/fund_server.h"

namespace testbed {

// bankPage: the bank's web address the 90012 answers point at (no trailing "/").
void answerTransfers(FundServer& server, const std::string& bankPage);

}  // namespace testbed
