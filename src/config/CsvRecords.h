// Records read from a CSV text: (id, record) pairs in line order, the id being the line's first cell.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lumatrek {

template <class T>
using CsvRecords = std::vector<std::pair<int32_t, T>>;

}  // namespace lumatrek
