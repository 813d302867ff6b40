/*
 * Checks the project's own content folder rather than test content, and reports each error from
 * CheckAll as a separate failure.
 */
#include "engine/content/content.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class ShippedContent : public EngineTest {
  std::vector<std::filesystem::path> ContentDirs() const override { return {FindProjectDir() / "content"}; }
};

TEST_F(ShippedContent, EveryFileLoads) {
  for (const std::string& error : Content::CheckAll()) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace engine
