#include "asignaciones.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<long long> cuenta_{0};
}

long long asignaciones::cuenta() { return cuenta_.load(std::memory_order_relaxed); }

// The C library's own allocator stays in charge; these only count the calls.
// (Not with AddressSanitizer, which brings its own allocator.)
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t n, std::size_t tam);
void* __libc_realloc(void* p, std::size_t n);
void __libc_free(void* p);

void* malloc(std::size_t n) noexcept {
    cuenta_.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t tam) noexcept {
    cuenta_.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, tam);
}
void* realloc(void* p, std::size_t n) noexcept {
    cuenta_.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void* p) noexcept { __libc_free(p); }
}
#endif
