#pragma once
// Qt takes the first thread that uses it for its main thread, and Qt's own
// libraries use it as they load: a caller that loads the library on one
// thread and opens it on another has the library's application on a thread
// that is not Qt's main thread. The window system's events wake only the main
// thread's event dispatcher, which does not run there, so the library's
// windows would take the trader's input only when a timer of theirs ran.
namespace cashgate {

// For the length of an open call, on the thread of the library's windows:
// when Qt's main thread is another one with no event loop of its own, the
// wake-ups meant for it wake this thread. The thread may end once the call
// returned, and its event dispatcher with it, so the forwarding ends with the
// call. Does nothing on Qt's main thread.
class MainThreadWakeUps {
 public:
  MainThreadWakeUps();
  ~MainThreadWakeUps();
  MainThreadWakeUps(const MainThreadWakeUps&) = delete;
  MainThreadWakeUps& operator=(const MainThreadWakeUps&) = delete;
};

}  // namespace cashgate
