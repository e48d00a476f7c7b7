#pragma once
// A thread object in the manner the system's classes expect: Execute runs on
// its own thread, Terminate asks it to stop, WaitFor joins.
#include <atomic>
#include <cstdint>
#include <thread>

namespace rt {

class TThread {
 public:
  TThread() = default;
  // Stops and joins a thread still running. A descendant whose Execute uses its
  // own members must stop the thread in its own destructor, before they go.
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Runs Execute on a new thread; returns once ThreadID is known.
  void Start();
  void Terminate();
  bool Terminated() const { return terminated_.load(std::memory_order_acquire); }
  // Joins the thread (returns at once when it never started or was joined).
  void WaitFor();
  // The operating system's id of the thread; 0 before Start.
  uint32_t ThreadID() const { return threadId_.load(std::memory_order_acquire); }

 protected:
  virtual void Execute() = 0;
  // Called by Terminate, on the caller's thread: wake Execute if it waits.
  virtual void TerminatedSet() {}

 private:
  std::thread thread_;
  std::atomic<bool> terminated_{false};
  std::atomic<uint32_t> threadId_{0};
};

}  // namespace rt
