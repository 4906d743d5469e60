#pragma once

// Where objects and components live. A level's objects and their components are handed out in
// the order they are made, together, from large blocks the kernel is asked to back with huge
// pages, apart from the strings and vectors made beside them: a physics step that visits
// thousands of them then walks a few pages in order, not a scattered heap. Freed memory is kept
// for the next request of the same size, so a game that loads scene after scene stays flat.
// Built with AddressSanitizer, each request is its own allocation, so that a use after free or a
// leak is still reported.

#include <cstddef>

namespace saga::object_memory {

constexpr std::size_t alignment = 64;  // every block starts a cache line

void* allocate(std::size_t size);
void release(void* block, std::size_t size);  // `size` as asked for

// For std::allocate_shared: an object and its reference counts in one block of this memory.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(object_memory::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { object_memory::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const { return true; }
};

}  // namespace saga::object_memory
