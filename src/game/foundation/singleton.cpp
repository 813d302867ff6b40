/*
 * Decides which component holds the role of a singleton class. Construction files each component
 * as a candidate, and Register, called at creation, either makes it the instance or destroys its
 * object.
 */
#include "game/foundation/singleton.h"

namespace qz {

ENGINE_DESCRIBE(SingletonBase) {
  FIELD(m_Verbose).Note("Logs when a duplicate is destroyed.");
  FIELD(m_KeepAlive).Note("Keeps the first instance across scenes, unless duplicates are allowed.");
  FIELD(m_DuplicateAllow).Note("Lets a newer instance take over instead of being destroyed.");
}

bool SingletonBase::Registry::HasActiveCandidate() {
  return std::ranges::any_of(
      candidates, [](const Ref<Component>& each) { return each && each->object() && each->object()->IsActive(); });
}

SingletonBase::SingletonBase(Registry& registry) {
  // Sweeps out emptied references, which nothing else removes from the list.
  std::erase(registry.candidates, nullptr);
  registry.candidates.emplace_back(this);
}

bool SingletonBase::Register(Registry& registry, const std::type_info& type) {
  if (!m_DuplicateAllow) {
    // A search may have registered this very component before its creation.
    if (registry.instance && registry.instance.get() != this) {
      if (m_Verbose) LogInfo("Destroy duplicate singleton {}", NameOfType(type));
      // Takes the whole object at once, with its other components, so the caller must do nothing
      // more after false.
      DestroyNow(object());
      return false;
    }
    if (m_KeepAlive) KeepAlive(object());
  }
  registry.instance = this;
  return true;
}

}  // namespace qz
