#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

/// Memory kept by size on the calling thread: a block given back waits for the next one taken of about its size, so
/// that what a game makes and drops all the time (routines, effects) costs the heap nothing once as many have lived at
/// once. Sizes go in steps of `kKeptSizeStep` bytes up to `kLargestKept`; a larger block comes from the heap each
/// time, as every block does in the sanitizer build, which sees each on its own only when it comes from the heap.
inline constexpr size_t kKeptSizeStep = 64;
inline constexpr size_t kLargestKept = 4096;
/// How many blocks of one size wait at the most; more given back go to the heap.
inline constexpr size_t kMostKeptOfASize = 256;
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_GIVES_ALL_MEMORY_BACK
#endif
#endif
#ifdef ENGINE_GIVES_ALL_MEMORY_BACK
#undef ENGINE_GIVES_ALL_MEMORY_BACK
inline constexpr bool kKeepsMemory = false;
#else
inline constexpr bool kKeepsMemory = true;
#endif

void* TakeKeptMemory(size_t size);
/// `size` is the one it was taken with, or another of the same step.
void GiveKeptMemory(void* block, size_t size) noexcept;
/// Keeps at least `count` blocks of every size up to `largest` waiting: for what must not go to the heap once it has
/// begun, such as a fight's effects.
void LayByKeptMemory(size_t largest, size_t count);
/// How many blocks of the size of `size` wait on this thread.
size_t KeptBlocks(size_t size);

/// Gives containers and `std::allocate_shared` kept memory.
template <class T>
struct KeptAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) {}
  T* allocate(size_t count) { return static_cast<T*>(TakeKeptMemory(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { GiveKeptMemory(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const KeptAllocator<U>&) const {
    return true;
  }
};

/// A shared `T` and its count of holds in one kept block.
template <class T, class... Args>
std::shared_ptr<T> MakeKept(Args&&... args) {
  return std::allocate_shared<T>(KeptAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
