// Compiled once for each instruction set Highway targets; the first call
// picks the best the processor runs.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "io/ByteScan.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include "io/ByteScan.h"

HWY_BEFORE_NAMESPACE();
namespace brixtel {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using Bytes = hn::ScalableTag<uint8_t>;

size_t FindLineEnd(const uint8_t* p, size_t size) {
  const Bytes d;
  const size_t lanes = hn::Lanes(d);
  const auto lf = hn::Set(d, uint8_t{'\n'});
  const auto cr = hn::Set(d, uint8_t{'\r'});
  size_t i = 0;
  for (; i + lanes <= size; i += lanes) {
    const auto v = hn::LoadU(d, p + i);
    const intptr_t at = hn::FindFirstTrue(d, hn::Or(hn::Eq(v, lf), hn::Eq(v, cr)));
    if (at >= 0) return i + static_cast<size_t>(at);
  }
  for (; i < size; ++i)
    if (p[i] == '\n' || p[i] == '\r') return i;
  return size;
}

size_t CountLineEnds(const uint8_t* p, size_t size) {
  const Bytes d;
  const size_t lanes = hn::Lanes(d);
  const auto lf = hn::Set(d, uint8_t{'\n'});
  const auto cr = hn::Set(d, uint8_t{'\r'});
  size_t ends = 0;
  size_t i = 0;
  // A CR LF is one line end: a CR is counted unless an LF follows it.
  for (; i + lanes < size; i += lanes) {
    const auto v = hn::LoadU(d, p + i);
    const auto next = hn::LoadU(d, p + i + 1);
    const auto lone_cr = hn::AndNot(hn::VecFromMask(d, hn::Eq(next, lf)), hn::VecFromMask(d, hn::Eq(v, cr)));
    ends += hn::CountTrue(d, hn::Eq(v, lf)) + hn::CountTrue(d, hn::MaskFromVec(lone_cr));
  }
  for (; i < size; ++i) ends += p[i] == '\n' || (p[i] == '\r' && (i + 1 == size || p[i + 1] != '\n'));
  return ends;
}

void Classify64(const uint8_t* p, const uint8_t* first_rows, const uint8_t* second_rows, uint64_t* masks) {
#if HWY_TARGET == HWY_SCALAR
  // One lane holds no table to look bytes up in.
  masks[0] = masks[1] = 0;
  for (size_t i = 0; i < 64; ++i) {
    if (p[i] >= 128) continue;
    masks[0] |= uint64_t{(first_rows[p[i] & 15u] >> (p[i] >> 4)) & 1u} << i;
    masks[1] |= uint64_t{(second_rows[p[i] & 15u] >> (p[i] >> 4)) & 1u} << i;
  }
#else
  const Bytes d;
  const size_t lanes = hn::Lanes(d);
  // Bit h of a row tells byte 16 h + l; high halves 8 to 15 (bytes above 127) select no bit.
  alignas(16) static constexpr uint8_t kColumnBits[16] = {1, 2, 4, 8, 16, 32, 64, 128, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto columns = hn::LoadDup128(d, kColumnBits);
  const auto first = hn::LoadDup128(d, first_rows);
  const auto second = hn::LoadDup128(d, second_rows);
  const auto low_nibble = hn::Set(d, uint8_t{15});
  const auto zero = hn::Zero(d);
  uint64_t first_bits = 0;
  uint64_t second_bits = 0;
  for (size_t i = 0; i < 64; i += lanes) {
    const auto v = hn::LoadU(d, p + i);
    const auto column = hn::TableLookupBytes(columns, hn::ShiftRight<4>(v));
    const auto low = hn::And(v, low_nibble);
    const auto in_first = hn::Ne(hn::And(hn::TableLookupBytes(first, low), column), zero);
    const auto in_second = hn::Ne(hn::And(hn::TableLookupBytes(second, low), column), zero);
    // A byte of bits for each 8 lanes (vectors are at least 16 lanes here).
    uint8_t bits[16] = {};
    hn::StoreMaskBits(d, in_first, bits);
    hn::StoreMaskBits(d, in_second, bits + 8);
    for (size_t k = 0; k < lanes / 8; ++k) {
      first_bits |= uint64_t{bits[k]} << (i + 8 * k);
      second_bits |= uint64_t{bits[8 + k]} << (i + 8 * k);
    }
  }
  masks[0] = first_bits;
  masks[1] = second_bits;
#endif
}

}  // namespace HWY_NAMESPACE
}  // namespace brixtel
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brixtel {

HWY_EXPORT(FindLineEnd);
HWY_EXPORT(CountLineEnds);
HWY_EXPORT(Classify64);

namespace {
const uint8_t* bytes_of(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
}  // namespace

size_t find_line_end(std::string_view text) {
  return HWY_DYNAMIC_DISPATCH(FindLineEnd)(bytes_of(text), text.size());
}

size_t count_line_ends(std::string_view text) {
  return HWY_DYNAMIC_DISPATCH(CountLineEnds)(bytes_of(text), text.size());
}

ByteMasks classify_64(const char* p, const AsciiSet& first, const AsciiSet& second) {
  uint64_t masks[2];
  HWY_DYNAMIC_DISPATCH(Classify64)(reinterpret_cast<const uint8_t*>(p), first.rows(), second.rows(), masks);
  return ByteMasks{masks[0], masks[1]};
}

}  // namespace brixtel
#endif  // HWY_ONCE
