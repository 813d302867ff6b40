/*
 * Registers the settings asset's type, which has no fields to describe.
 */
#include "game/items/parts/qz_part_so_importer.h"

namespace qz {

ENGINE_DESCRIBE(QZPartSOImporter) {}

}  // namespace qz
