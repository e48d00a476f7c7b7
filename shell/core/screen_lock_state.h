#pragma once
// Whether the lock screen is open. Meanwhile the main window counts no idle
// time and ignores its hot key, and no second lock screen opens.
namespace shell {

bool ScreenLocked();

// Marks the lock screen open for its life; the former state comes back after it.
class TScreenLockedScope {
 public:
  TScreenLockedScope();
  ~TScreenLockedScope();
  TScreenLockedScope(const TScreenLockedScope&) = delete;
  TScreenLockedScope& operator=(const TScreenLockedScope&) = delete;

 private:
  bool before_;
};

}  // namespace shell
