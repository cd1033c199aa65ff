#include "data/master_file.h"

namespace addrlist {

std::uint64_t wholeRecords(std::uint64_t length, std::size_t recordLength) { return length / recordLength; }

}  // namespace addrlist
