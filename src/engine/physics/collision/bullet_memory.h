#pragma once

namespace engine::physics {

/// From now on, the small blocks that the collision library frees (the nodes of bounds trees among them) are kept
/// and handed out again, so that a leaf that leaves a tree and comes back, as a collider switched off and on does,
/// takes no memory from the heap in the middle of a step.
void KeepCollisionMemory();

}  // namespace engine::physics
