#include "platform/spare_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumora {

void returnSpareMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace lumora
