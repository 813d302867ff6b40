/*
 * Compares boxed values of mixed types and manages the bag that is made on demand.
 */
#include "game/foundation/variables/untyped_variables.h"

namespace qz {

namespace {

// Both boxes must hold the same listed type, so an int 1 and a float 1.0 differ.
template <class... Types>
bool HoldSameValue(const Box& a, const Box& b) {
  return ((a.Is<Types>() && b.Is<Types>() && IsSameValue(a.As<Types>(), b.As<Types>())) || ...);
}

}  // namespace

ENGINE_DESCRIBE(ScriptableObjectVariable) { ACTION(SetValue); }

ENGINE_DESCRIBE(GenericVariableReference) {}

bool GenericVariableReference::IsEquals(const Box& a, const Box& b) const {
  // Two empty boxes are equal; an empty and a filled one are not.
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
  return HoldSameValue<Ref<Object>, EnumValue, bool, int, float, std::string, Vec3, Color>(a, b);
}

ENGINE_DESCRIBE(HashtableBundleVariableReference) { ACTION(ClearAll); }

std::shared_ptr<IBundle> HashtableBundleVariableReference::value() const {
  if (!m_RuntimeValue) m_RuntimeValue = std::make_shared<HashtableBundle>();
  return m_RuntimeValue;
}

void HashtableBundleVariableReference::ClearAll() {
  // Detached before it is emptied, so the next read makes a new bag. Anyone still holding the old
  // one sees it emptied.
  if (const auto bag = std::exchange(m_RuntimeValue, nullptr)) bag->ClearAll();
}

}  // namespace qz
