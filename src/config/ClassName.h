// The readable, namespace-qualified name of a type, for error lines that name a record class.
#pragma once

#include <string>
#include <typeinfo>

namespace lumatrek {

[[nodiscard]] std::string ClassName(const std::type_info& type);

}  // namespace lumatrek
