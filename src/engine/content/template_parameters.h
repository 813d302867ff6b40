#pragma once

#include <vector>

#include "engine/core/reflection/data_node.h"

namespace engine {

/// A template's definition with each `$(name)` replaced by the value in `given` (which may be null), or by the default
/// in its `params`.
DataNode BindParameters(DataNode definition, const DataNode* given);

/// The nodes that one with `repeat` or `each` stands for.
std::vector<DataNode> ExpandRepeat(const DataNode& node);

bool IsRepeated(const DataNode& node);

}  // namespace engine
