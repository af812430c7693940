// Whether this test build runs under AddressSanitizer, where every step costs
// several times its plain time: the heaviest tests take smaller sizes there.
#pragma once

namespace brixtel::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace brixtel::test
