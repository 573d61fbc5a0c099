// A program that loses memory and then ends at once, as the planner ends by File > Exit.
#include "runtime/exit_at_once.h"

#include <cstdlib>

namespace {

void* volatile last;

[[gnu::noinline]] void loseMemory() {
    for (int i = 0; i < 16; ++i) last = std::malloc(64); // each one dropped by the next
    last = nullptr;
}

} // namespace

int main() {
    loseMemory();
    rt::exitAtOnce();
}
