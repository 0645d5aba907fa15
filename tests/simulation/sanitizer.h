// Whether this test binary was built with AddressSanitizer.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BRALT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRALT_ASAN 1
#endif
#endif

constexpr bool underSanitizer() {
#ifdef BRALT_ASAN
    return true;
#else
    return false;
#endif
}
