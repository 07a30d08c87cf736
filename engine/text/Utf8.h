// Checks that outside bytes are well-formed UTF-8 before they go where only UTF-8 may go (JSON answers,
// reports), so damaged text is named rather than passed on.
#pragma once

#include <string_view>

namespace engine {

// True when `text` is UTF-8 as RFC 3629 has it: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF.
[[nodiscard]] bool IsValidUtf8(std::string_view text);

}  // namespace engine
