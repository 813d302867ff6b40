#pragma once

#include "engine/render/portrait.h"
#include "engine/scene/application.h"
#include "view/options.h"

namespace view {

/// Takes the pictures of one piece of content at a time.
class Studio {
 public:
  Studio(engine::Application& app, const Options& options, engine::Vec2i size)
      : app_(app), options_(options), size_(size) {}

  /// One picture for each angle; one in all of a sprite or a scene. `caption` gets its measures.
  std::vector<engine::Bitmap> Shoot(const std::string& path, std::string& caption);

 private:
  engine::Bitmap ShootSprite(const std::string& path, std::string& caption) const;
  engine::Bitmap ShootScene(const std::string& name, std::string& caption);
  std::vector<engine::Bitmap> ShootOnGround(const engine::Bounds& bounds) const;
  void Run(float seconds);

  engine::Application& app_;
  const Options& options_;
  engine::Vec2i size_;
};

}  // namespace view
