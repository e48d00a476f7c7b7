/*
 * Checks the base that gives module classes their interface lookup, using small classes that
 * implement one, two or three interfaces. The tests cover reference counting that has no effect,
 * moving from one interface of an object to another, and the release of an adopted window.
 */
#include "runtime/contract/interface_module.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/contract/message_service.h"
#include "runtime/contract/module_interfaces.h"

namespace {

class TwoFaced : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleLogin> {
 public:
  void GetModuleName(std::string& name) override { name = "TwoFaced"; }
  bool Login() override { return true; }
  bool IsLoginFatal() override { return false; }
  void GetLoginError(std::string& text) override { text.clear(); }
};

// A descendant adds an interface on top of a class that already has some.
class ThreeFaced : public rt::Implements<TwoFaced, rt::IModuleCommand> {
 public:
  bool ExecuteCommand(const std::string&, int32_t) override { return true; }
};

TEST(InterfaceModule, CountingDoesNothingAndNeverFrees) {
  auto* object = new TwoFaced;
  rt::IModule* module = object;
  // Two releases for each AddRef, six against three in all: an object that really counted would be
  // gone before the loop ended.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(module->AddRef(), -1);
    EXPECT_EQ(module->Release(), -1);
    EXPECT_EQ(module->Release(), -1);
  }
  std::string name;
  module->GetModuleName(name);  // still alive
  EXPECT_EQ(name, "TwoFaced");
  // Release freed nothing, so the test has to delete the object itself.
  delete object;
}

TEST(InterfaceModule, QueryFindsEachInterfaceAndOneIdentity) {
  ThreeFaced object;
  rt::IInterface* viaModule = static_cast<rt::IModule*>(&object);
  rt::IInterface* viaLogin = static_cast<rt::IModuleLogin*>(&object);
  rt::IInterface* viaCommand = static_cast<rt::IModuleCommand*>(&object);
  // Each interface is its own base subobject at its own address. If these two were equal, the
  // lookups below would pass without any pointer being adjusted.
  ASSERT_NE(viaModule, viaLogin);

  EXPECT_EQ(rt::Supports<rt::IModuleLogin>(viaModule), static_cast<rt::IModuleLogin*>(&object));
  EXPECT_EQ(rt::Supports<rt::IModule>(viaLogin), static_cast<rt::IModule*>(&object));
  EXPECT_EQ(rt::Supports<rt::IModuleCommand>(viaModule), static_cast<rt::IModuleCommand*>(&object));
  // Whichever interface one holds, the object has one identity: the innermost first interface.
  EXPECT_EQ(rt::CanonicalObject(viaLogin), viaModule);
  // IModuleCommand is added by the outer class, yet the identity still comes from TwoFaced's first
  // interface, IModule.
  EXPECT_EQ(rt::CanonicalObject(viaCommand), viaModule);

  // Starts non-null so that the check below proves a failed query clears the pointer.
  void* out = &object;
  EXPECT_EQ(viaModule->QueryInterface(rt::IMessageService::IID, &out), rt::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(rt::Supports<rt::IModuleFrame>(viaModule), nullptr);
  EXPECT_EQ(rt::Supports<rt::IModule>(nullptr), nullptr);
}

class Windowed : public rt::Implements<rt::TInterfaceModule, rt::IModule> {
 public:
  void GetModuleName(std::string& name) override { name.clear(); }
  using TInterfaceModule::AdoptWindow;
};

TEST(InterfaceModule, AdoptedWindowIsReleasedWithTheObject) {
  // Declared outside the inner block because the callback writes to it while the object is being
  // destroyed.
  rt::WindowHandle released = 0;
  {
    Windowed object;
    // A handle of 0 means that no window has been adopted yet.
    EXPECT_EQ(object.Handle(), 0u);
    object.AdoptWindow(42, [&](rt::WindowHandle h) { released = h; });
    EXPECT_EQ(object.Handle(), 42u);
    // Adopting must not run the callback; it runs when the object goes out of scope at the end of
    // this block.
    EXPECT_EQ(released, 0u);
  }
  EXPECT_EQ(released, 42u);
}

}  // namespace
