#include "platform/spare_memory.hpp"

// The C library names itself in its own headers: the test for it must come after one of them.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace lumora {

void returnSpareMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace lumora
