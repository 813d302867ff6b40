#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace qz {

/// Blocks for effects, by size, kept from effect to effect on the game's thread: an effect taken in the middle of a
/// fight reuses a block that an earlier one gave back, or one laid by before the fight.
void* TakeEffectMemory(size_t size);
void GiveEffectMemory(void* block, size_t size) noexcept;
/// Lays blocks by for as many effects of each size as a fight holds at once. Once a run; later calls do nothing.
void LayByEffectMemory();

template <class T>
struct EffectAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  EffectAllocator() = default;
  template <class U>
  EffectAllocator(const EffectAllocator<U>&) {}
  T* allocate(size_t count) { return static_cast<T*>(TakeEffectMemory(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { GiveEffectMemory(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const EffectAllocator<U>&) const {
    return true;
  }
};

/// An effect, ready for `CombatEffectController::ApplyEffect`, in kept memory.
template <class Effect, class... Args>
std::shared_ptr<Effect> MakeEffect(Args&&... args) {
  return std::allocate_shared<Effect>(EffectAllocator<Effect>(), std::forward<Args>(args)...);
}

}  // namespace qz
