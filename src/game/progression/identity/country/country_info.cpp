/*
 * Describes a country's single field, which content writes under the key m_NationalFlag.
 */
#include "game/progression/identity/country/country_info.h"

#include "engine/render/texture/sprite.h"

namespace qz {

ENGINE_DESCRIBE(CountryInfo) { FIELD_AS(nationalFlag, "m_NationalFlag"); }

}  // namespace qz
