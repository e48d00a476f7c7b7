/* A host written in C that calls from a thread of its own besides its main
   thread:
     threaded_host LIBRARY TRADER after|together
   after: the first call opens the login on the main thread; once it returned,
     the same call from the other thread must return at once, without a window;
   together: the very first call comes from both threads at the same moment:
     one opens the login, the other must return at once, without a window.
   The library writes why a call opened nothing to its day log. Each call says
   when it returned; the host ends with its own code.
   Built by the tests with the C compiler: cc threaded_host.c -ldl -lpthread */
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

typedef void (*OpenCashgateExProc)(uintptr_t appHandle, const char* traderId);

static OpenCashgateExProc openEx;
static const char* trader;
static int together;
static pthread_barrier_t start;
static pthread_mutex_t outputLock = PTHREAD_MUTEX_INITIALIZER;
static int returned;

static void openLogin(void) {
  if (together) pthread_barrier_wait(&start);
  openEx(0, trader);
  pthread_mutex_lock(&outputLock);
  printf("threaded_host: call %d returned\n", ++returned);
  fflush(stdout);
  pthread_mutex_unlock(&outputLock);
}

static void* openFromThread(void* unused) {
  (void)unused;
  openLogin();
  return NULL;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: threaded_host LIBRARY TRADER after|together\n");
    return 2;
  }
  void* cashgate = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!cashgate) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  openEx = (OpenCashgateExProc)dlsym(cashgate, "OpenCashgateEx");
  trader = argv[2];
  together = strcmp(argv[3], "together") == 0;
  if (!openEx || (together && pthread_barrier_init(&start, NULL, 2) != 0)) return 1;
  if (!together) openLogin();
  pthread_t thread;
  if (pthread_create(&thread, NULL, openFromThread, NULL) != 0) return 1;
  if (together) openLogin();
  pthread_join(thread, NULL);
  return 0;
}
