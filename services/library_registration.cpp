// Registers the wire types and proxy classes of both middleware libraries when
// this library loads, and takes them back when it unloads.
#include "platform/rpc/remote_service.h"
#include "platform/rpc/type_registry.h"
#include "services/cd_service.h"
#include "services/client_login_service.h"
#include "services/data_service.h"
#include "services/gp_service.h"
#include "services/jj_service.h"
#include "services/jq_service.h"
#include "services/login_records.h"
#include "services/new_ware_apply_records.h"
#include "services/rz_service.h"
#include "services/string_array.h"

namespace services {
namespace {

using platform::rpc::ProxyRegistry;
using platform::rpc::TypeRegistry;

// Groups record and array types into one entry. The folds visit the pack from left to right, on
// removal as well as on adding.
template <class... Types>
struct WireTypes {
  static void add() { (TypeRegistry::instance().add<Types>(), ...); }
  static void remove() { (TypeRegistry::instance().remove<Types>(), ...); }
};

// Ties an interface to the proxy class that serves it. Removal passes only the interface's id, so
// an interface belongs in one entry.
template <class Interface, class Proxy>
struct ProxyClass {
  static void add() { ProxyRegistry::instance().add<Interface, Proxy>(); }
  static void remove() { ProxyRegistry::instance().remove(platform::rpc::interfaceId<Interface>()); }
};

// Ties registration to an object's lifetime: the constructor adds the entries in order, and the
// destructor removes them in that same order, not in reverse.
template <class... Entries>
struct Library {
  Library() { (Entries::add(), ...); }
  ~Library() { (Entries::remove(), ...); }
};

// Exists only for its constructor and destructor. Six wire types are added first, then six proxy
// classes. A new service needs its own ProxyClass entry here.
const Library<WireTypes<TClientLoginRcd, TClientGPNewWareApplyRcd, TClientJJNewWareApplyRcd, TManagerLoginRcd,
                        TBillNoListArray, TStringArray>,
              ProxyClass<IClientLoginService, TClientLoginService_Proxy>,
              ProxyClass<IDataService, TDataService_Proxy>, ProxyClass<IJQService, TJQService_Proxy>,
              ProxyClass<ICDService, TCDService_Proxy>, ProxyClass<IGPService, TGPService_Proxy>,
              ProxyClass<IJJService, TJJService_Proxy>>
    businessServerLibrary;

// Defined after businessServerLibrary, so it is constructed second and destroyed first.
const Library<WireTypes<TParams>, ProxyClass<IRzService, TRzService_Proxy>> financingLibrary;

}  // namespace
}  // namespace services
