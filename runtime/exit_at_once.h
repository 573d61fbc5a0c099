#pragma once

namespace rt {

// Ends the program at once with success: no destructor and no further event runs. The output is flushed
// first, and in a sanitizer build the leak check runs as at a normal end, failing the program on a leak.
[[noreturn]] void exitAtOnce();

} // namespace rt
