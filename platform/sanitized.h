// Whether this binary is built with AddressSanitizer: its heap is then the sanitizer's (a
// quarantine, no glibc arenas), so figures of the game's memory and calls on glibc's own heap
// mean nothing there.
#pragma once

namespace jc {

inline constexpr bool kAddressSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace jc
