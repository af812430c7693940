#include "store/NodeType.h"

namespace brixtel {

namespace {

// Offsets of the fields in a stored record.
constexpr size_t kIndexAt = 0;
constexpr size_t kBalAt = 4;
constexpr size_t kWrdLenAt = 5;
constexpr size_t kWrdAt = 6;
constexpr size_t kRangeAt = 264;
constexpr size_t kFreqAt = 268;
constexpr size_t kFamCountAt = 272;
constexpr size_t kWhichBaseAt = 276;
constexpr size_t kCountsAt = 280;
constexpr size_t kLeftAt = 1304;
constexpr size_t kRightAt = 1308;
static_assert(kRightAt + 4 == kNodeRecordSize);
static_assert(kCountsAt + 4 * MAX_FILES_NUM == kLeftAt);

void put32(unsigned char* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

int32_t get32(const unsigned char* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                     (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  return static_cast<int32_t>(v);
}

}  // namespace

void encode_node(const NODE_TYPE& node, unsigned char (&out)[kNodeRecordSize]) {
  std::memset(out, 0, kNodeRecordSize);
  put32(out + kIndexAt, node.INDEX);
  out[kBalAt] = static_cast<unsigned char>(node.BAL);
  out[kWrdLenAt] = static_cast<unsigned char>(node.WRD.size());
  const std::string_view text = node.WRD.view();
  std::memcpy(out + kWrdAt, text.data(), text.size());
  put32(out + kRangeAt, node.RANGE);
  put32(out + kFreqAt, node.FREQ);
  put32(out + kFamCountAt, node.FAM_COUNT);
  put32(out + kWhichBaseAt, node.WHICH_BASE);
  for (int32_t f = 1; f <= MAX_FILES_NUM; ++f) put32(out + kCountsAt + 4 * static_cast<size_t>(f - 1), node.COUNTS[f]);
  put32(out + kLeftAt, node.LEFTPTR);
  put32(out + kRightAt, node.RIGHTPTR);
}

void decode_node(const unsigned char (&in)[kNodeRecordSize], NODE_TYPE& node) {
  node.INDEX = get32(in + kIndexAt);
  node.BAL = static_cast<int8_t>(in[kBalAt]);
  node.WRD.assign(std::string_view(reinterpret_cast<const char*>(in + kWrdAt), in[kWrdLenAt]));
  node.RANGE = get32(in + kRangeAt);
  node.FREQ = get32(in + kFreqAt);
  node.FAM_COUNT = get32(in + kFamCountAt);
  node.WHICH_BASE = get32(in + kWhichBaseAt);
  for (int32_t f = 1; f <= MAX_FILES_NUM; ++f) node.COUNTS[f] = get32(in + kCountsAt + 4 * static_cast<size_t>(f - 1));
  node.LEFTPTR = get32(in + kLeftAt);
  node.RIGHTPTR = get32(in + kRightAt);
}

}  // namespace brixtel
