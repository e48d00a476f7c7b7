#pragma once
// The exception classes a remote call can raise. Each keeps the class name the
// middleware and the channel's event handlers know it by, and C++ derivation
// mirrors the original class tree, so "catch by base" and "is-a" both work.
#include <memory>
#include <stdexcept>
#include <string>

namespace platform::rpc {

class RemoteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* className() const { return "Exception"; }
  // Throws a copy of the most derived class.
  [[noreturn]] virtual void raise() const { throw *this; }
};

// Gives a class its wire name and the polymorphic raise.
template <class Self, class Base>
class RemoteErrorOf : public Base {
 public:
  using Base::Base;
  const char* className() const override { return Self::kClassName; }
  [[noreturn]] void raise() const override { throw static_cast<const Self&>(*this); }
};

#define PLATFORM_RPC_ERROR_CLASS(Name, Base)                    \
  class Name : public RemoteErrorOf<Name, Base> {               \
   public:                                                      \
    using RemoteErrorOf::RemoteErrorOf;                         \
    static constexpr const char* kClassName = #Name;            \
  }

// Raised by the middleware.
PLATFORM_RPC_ERROR_CLASS(EROException, RemoteError);
PLATFORM_RPC_ERROR_CLASS(EROServerException, EROException);
PLATFORM_RPC_ERROR_CLASS(EROSessionNotFound, EROException);
PLATFORM_RPC_ERROR_CLASS(EROSessionExpired, EROSessionNotFound);
PLATFORM_RPC_ERROR_CLASS(SessionNotFoundException, EROSessionNotFound);
PLATFORM_RPC_ERROR_CLASS(EROUnregisteredServerException, EROException);  // any class name we do not know

// Raised on our side: a reply we cannot decode, or a message used by two calls at once.
PLATFORM_RPC_ERROR_CLASS(EROInvalidMessage, EROException);
PLATFORM_RPC_ERROR_CLASS(EROMessageInUse, EROException);

// Transport failures, named as the connection handlers expect them.
PLATFORM_RPC_ERROR_CLASS(EIdException, RemoteError);
PLATFORM_RPC_ERROR_CLASS(EIdSocketError, EIdException);
PLATFORM_RPC_ERROR_CLASS(EIdConnectException, EIdSocketError);      // refused
PLATFORM_RPC_ERROR_CLASS(EIdConnClosedGracefully, EIdException);   // closed by the peer
PLATFORM_RPC_ERROR_CLASS(EIdReadTimeout, EIdException);            // no reply in time
PLATFORM_RPC_ERROR_CLASS(EIdHTTPProtocolException, EIdException);  // error status without a message

#undef PLATFORM_RPC_ERROR_CLASS

}  // namespace platform::rpc
