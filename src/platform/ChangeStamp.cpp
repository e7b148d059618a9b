/*
 * Hands out stamp numbers from one shared atomic counter, starting at 1.
 */
#include "ChangeStamp.h"

#include <atomic>

namespace htmlbtns {

std::uint64_t TChangeStamp::Next()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace htmlbtns
