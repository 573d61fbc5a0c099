#include "exit_at_once.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace rt {

void exitAtOnce() {
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // _Exit skips the check the sanitizer runs when a program ends; what is still reachable now is no leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(EXIT_SUCCESS);
}

} // namespace rt
