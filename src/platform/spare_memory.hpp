#pragma once

namespace lumora {

/// Hands back to the system the pages that the allocator holds free between blocks still in use, which would
/// otherwise stay resident: for after a burst of small blocks that is over for good, such as the driver's
/// compiling of every program.
void returnSpareMemory();

} // namespace lumora
