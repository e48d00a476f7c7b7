#pragma once
// The Qt application the library's windows need. A Qt caller's own is used;
// for a caller without one the library makes it on the caller's thread at
// the first call, with the main loop and the message boxes that go with it,
// and keeps them for the life of the process.
namespace cashgate {

// True on the thread of the caller's application, or, for a caller without
// one, on the thread of the first call, which it claims: windows built on
// any other thread never run their events, so the call would hang. Of two
// threads making the first call together, one wins.
bool OnApplicationThread();
// False when the caller has an application that cannot show windows.
bool EnsureApplication();
// With an application of the library's own, runs its events until the
// library's windows that outlive the call (posted bank pages) are closed:
// once the call returns nothing would run them.
void RunLibraryWindows();

}  // namespace cashgate
