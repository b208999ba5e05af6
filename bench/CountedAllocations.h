#pragma once

// Counts the program's heap allocations through a replaced global operator new. It
// defines the replacement operators, so only one file of a benchmark program includes it.
#include <atomic>
#include <cstdlib>
#include <new>

namespace dh::bench {

inline std::atomic<long long> allocations{0};

}  // namespace dh::bench

// The replaced operators pair malloc with free themselves; the compiler, seeing new and
// free inlined, would call them mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++dh::bench::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++dh::bench::allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
