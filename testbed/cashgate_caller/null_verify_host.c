/* A host written in C whose veto function pointer is null. The library must
   refuse it where the host sees it: it returns a handle that names no window,
   which registered stops every money operation, never 0, which would switch
   the veto off; its day log says why.
     null_verify_host LIBRARY
   Ends with 0 when it got that handle, with 3 when it got another.
   Built by the tests with the C compiler: cc null_verify_host.c -ldl */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

#define CASHGATE_NO_VERIFY_WINDOW ((uintptr_t)-1)

typedef intptr_t (*CashgateWindowProc)(void* context, uint32_t msg, intptr_t wParam, intptr_t lParam);
typedef void (*SetCashgateVerifyProc)(uintptr_t verifyWnd, const char* verifyText);
typedef uintptr_t (*CreateCashgateVerifyWindowProc)(CashgateWindowProc proc, void* context);

int main(int argc, char** argv) {
  void* cashgate = argc == 2 ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : NULL;
  if (!cashgate) {
    fprintf(stderr, "usage: null_verify_host LIBRARY (%s)\n", argc == 2 ? dlerror() : "");
    return 1;
  }
  SetCashgateVerifyProc setVerify = (SetCashgateVerifyProc)dlsym(cashgate, "SetCashgateVerify");
  CreateCashgateVerifyWindowProc createVerifyWindow =
      (CreateCashgateVerifyWindowProc)dlsym(cashgate, "CreateCashgateVerifyWindow");
  if (!setVerify || !createVerifyWindow) return 1;
  const uintptr_t window = createVerifyWindow(NULL, NULL);
  printf("null_verify_host: CreateCashgateVerifyWindow(NULL) gave %#jx\n", (uintmax_t)window);
  setVerify(window, "");
  return window == CASHGATE_NO_VERIFY_WINDOW ? 0 : 3;
}
