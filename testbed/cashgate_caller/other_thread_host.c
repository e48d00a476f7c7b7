/* A host written in C whose second call comes from a thread of its own. The
   first call opens the login on the host's main thread; once it returned, the
   same call from another thread must return at once without a window (the
   library writes why to its day log), and the host ends with its own code.
     other_thread_host LIBRARY TRADER
   Built by the tests with the C compiler: cc other_thread_host.c -ldl -lpthread */
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>

typedef void (*OpenCashgateExProc)(uintptr_t appHandle, const char* traderId);

static OpenCashgateExProc openEx;
static const char* trader;

static void* openFromThread(void* unused) {
  (void)unused;
  openEx(0, trader);
  return NULL;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: other_thread_host LIBRARY TRADER\n");
    return 2;
  }
  void* cashgate = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!cashgate) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  openEx = (OpenCashgateExProc)dlsym(cashgate, "OpenCashgateEx");
  trader = argv[2];
  if (!openEx) return 1;
  openEx(0, trader);
  printf("other_thread_host: the login on the main thread closed\n");
  fflush(stdout);
  pthread_t thread;
  if (pthread_create(&thread, NULL, openFromThread, NULL) != 0) return 1;
  pthread_join(thread, NULL);
  printf("other_thread_host: the call from another thread returned\n");
  return 0;
}
