#pragma once
// The main thread's loop as the rest of the program sees it. Every window lives
// on the main thread; other threads reach it only through this interface.
// The program runs the Qt loop (QtMainLoop); tests run a deterministic one
// (TestMainLoop) that does queued work only when the test pumps it.
#include <cstdint>
#include <functional>

namespace platform {

using TimerId = uint64_t;

class MainLoop {
 public:
  virtual ~MainLoop() = default;

  virtual bool isMainThread() const = 0;

  // Runs work on the main thread and waits until it has run. On the main thread
  // the call is direct. An exception thrown by the work reaches the caller.
  // False when the work did not run because the loop is terminating: a thread
  // never waits on a main thread that is shutting down (and may be joining it).
  virtual bool invokeAndWait(std::function<void()> work) = 0;

  // Queues work for the main thread and returns at once.
  virtual void post(std::function<void()> work) = 0;

  // A repeating timer that fires on the main thread every intervalMs until
  // stopped. Its work may stop its own or any other timer.
  virtual TimerId startTimer(uint32_t intervalMs, std::function<void()> work) = 0;
  // Unknown or already stopped ids are ignored.
  virtual void stopTimer(TimerId id) = 0;

  // Main thread only: runs the work that is waiting now, then returns.
  virtual void processPending() = 0;

  // Set once the program is shutting down; loops that pump check it.
  virtual bool terminating() const = 0;
  // Marks the loop terminating and releases every thread waiting in
  // invokeAndWait (their calls answer false).
  virtual void terminate() = 0;
};

// The loop in force. Throws std::logic_error when none is installed.
MainLoop& mainLoop();
// Whether a loop is installed (a library loaded by an outside program may have to install one).
bool mainLoopInstalled();
// Installs a loop (nullptr removes it). The caller keeps it alive.
void setMainLoop(MainLoop* loop);

// Installs a loop for the life of a scope.
class ScopedMainLoop {
 public:
  explicit ScopedMainLoop(MainLoop& loop) { setMainLoop(&loop); }
  ~ScopedMainLoop() { setMainLoop(nullptr); }
  ScopedMainLoop(const ScopedMainLoop&) = delete;
  ScopedMainLoop& operator=(const ScopedMainLoop&) = delete;
};

}  // namespace platform
