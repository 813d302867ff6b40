#pragma once

// Compiled once for all sources. Files still include what they use.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/action_list.h"
#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
