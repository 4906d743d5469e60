#include "platform/object_memory.h"

#include <sys/mman.h>

#include <array>
#include <mutex>
#include <new>

namespace saga::object_memory {

namespace {

// GCC says so with a macro, clang with a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SAGA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SAGA_ADDRESS_SANITIZER)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

constexpr std::size_t block_bytes = std::size_t{2} << 20;  // one huge page
constexpr std::size_t largest = 4096;  // bigger requests are rare: the plain heap takes them

std::size_t rounded(std::size_t size) { return size == 0 ? alignment : (size + alignment - 1) / alignment * alignment; }

void* plain(std::size_t size) { return ::operator new(size, std::align_val_t{alignment}); }
void plain_release(void* p) { ::operator delete(p, std::align_val_t{alignment}); }

struct Freed {
    Freed* next;
};

// Never destroyed: objects may still be freed while the program's statics are torn down.
struct Store {
    std::mutex mutex;
    char* next = nullptr;  // the unused rest of the current block
    char* end = nullptr;
    std::array<Freed*, largest / alignment + 1> freed{};  // by size in cache lines

    void* take(std::size_t size) {
        std::lock_guard lock(mutex);
        Freed*& head = freed[size / alignment];
        if (head) {
            Freed* f = head;
            head = f->next;
            return f;
        }
        if (static_cast<std::size_t>(end - next) < size) {
            // The rest of the old block is too small for this size; it stays unused.
            next = static_cast<char*>(::operator new(block_bytes, std::align_val_t{block_bytes}));
            end = next + block_bytes;
            madvise(next, block_bytes, MADV_HUGEPAGE);  // a hint: without it, ordinary pages
        }
        void* p = next;
        next += size;
        return p;
    }
    void give_back(void* p, std::size_t size) {
        std::lock_guard lock(mutex);
        Freed*& head = freed[size / alignment];
        head = new (p) Freed{head};
    }
};

Store& store() {
    static Store* s = new Store;
    return *s;
}

}  // namespace

void* allocate(std::size_t size) {
    size = rounded(size);
    if (!sanitized && size <= largest) return store().take(size);
    return plain(size);
}

void release(void* block, std::size_t size) {
    if (!block) return;
    size = rounded(size);
    if (!sanitized && size <= largest) return store().give_back(block, size);
    plain_release(block);
}

}  // namespace saga::object_memory
