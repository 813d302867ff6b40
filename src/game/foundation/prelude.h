#pragma once

// The engine's core, which nearly every file of the game uses.
#include "engine/content/action_list.h"
#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "engine/core/objects/event.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace qz {
using namespace engine;
}
