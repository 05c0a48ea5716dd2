#pragma once

#include <cstdint>

namespace tessaro {

// What a streamed reader keeps of an element's ancestors, one value per open element, so
// that deciding whether to claim an element never walks the whole way down to it: any depth
// of nesting then costs linear time. Its meaning is the handler's; 0 above the top element.
using XmlPathNote = uint32_t;

}  // namespace tessaro
