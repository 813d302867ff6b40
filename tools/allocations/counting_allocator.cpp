// Every allocation of the program passes through here on its way to the C library's allocator.
#include "allocations/counting_allocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#if QUAZRIG_COUNTS_ALLOCATIONS
extern "C" {
// The C library's own entry points. The replacements below must call these, since calling `malloc`
// from within `malloc` would recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

// C libraries (the collision library's trees among them) allocate here.
void* malloc(size_t size) {
  qz::CountAllocation();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  qz::CountAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
  // Each call counts as one allocation, whether or not the block has to move.
  qz::CountAllocation();
  return __libc_realloc(pointer, size);
}
}

namespace {
// Goes straight to the C library rather than through `malloc` above, which would count each `new`
// twice. An alignment of 0 stands for the ordinary forms of `new`.
void* Allocate(size_t size, size_t alignment) {
  qz::CountAllocation();
  // A size of 0 becomes 1, because `new` must give a non-null pointer even for an empty request.
  // Where `max_align_t` is aligned to 16, an alignment of 32 takes the second branch.
  void* memory = alignment <= alignof(std::max_align_t) ? __libc_malloc(size ? size : 1)
                                                        : __libc_memalign(alignment, size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}
}  // namespace

void* operator new(size_t size) { return Allocate(size, 0); }
void* operator new[](size_t size) { return Allocate(size, 0); }
void* operator new(size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void* operator new[](size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
// `free` is not replaced, and it accepts blocks from `__libc_memalign` as well as from
// `__libc_malloc`, so the aligned and sized forms can all share it.
void operator delete(void* memory) noexcept { free(memory); }
void operator delete[](void* memory) noexcept { free(memory); }
void operator delete(void* memory, size_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t) noexcept { free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { free(memory); }
#endif
