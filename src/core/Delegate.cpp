#include "src/core/Delegate.h"

namespace lumatrek::detail {

uintptr_t NextCallableIdentity() {
    // Small numbers: never the address of a member operation's tag, which lives in the program's data.
    static uintptr_t next = 0;
    return ++next;
}

}  // namespace lumatrek::detail
