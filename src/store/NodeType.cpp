#include "store/NodeType.h"

#include <bit>
#include <cstddef>

namespace brixtel {

// The in-memory record is laid out exactly as the stored one (both builds
// align 32-bit fields to 4 bytes), so on a little-endian machine a record in
// the node file is used in place. The padding bytes are unspecified.
static_assert(std::endian::native == std::endian::little, "records are stored little-endian");
static_assert(sizeof(NODE_TYPE) == kNodeRecordSize);
static_assert(offsetof(NODE_TYPE, INDEX) == 0);
static_assert(offsetof(NODE_TYPE, BAL) == 4);
static_assert(offsetof(NODE_TYPE, WRD) == 5);  // length byte, then 255 characters
static_assert(offsetof(NODE_TYPE, LATER_KEY) == 264);
static_assert(offsetof(NODE_TYPE, FREQ) == 268);
static_assert(offsetof(NODE_TYPE, FAM_COUNT) == 272);
static_assert(offsetof(NODE_TYPE, WHICH_BASE) == 276);
static_assert(offsetof(NODE_TYPE, COUNTS) == 280);
static_assert(offsetof(NODE_TYPE, LEFTPTR) == 1304);
static_assert(offsetof(NODE_TYPE, RIGHTPTR) == 1308);

NODE_TYPE& record_in_place(unsigned char* bytes) { return *reinterpret_cast<NODE_TYPE*>(bytes); }

const NODE_TYPE& record_in_place(const unsigned char* bytes) { return *reinterpret_cast<const NODE_TYPE*>(bytes); }

}  // namespace brixtel
