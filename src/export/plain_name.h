#pragma once
// Whether the name of an entry written straight from its record is plain
// too, so that its texts are copied as they are; the rest of such an entry
// always is.

namespace addrlist {

enum class PlainName { yes, no };

}  // namespace addrlist
