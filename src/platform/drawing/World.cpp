#include "platform/drawing/World.h"

#include "platform/drawing/Painter.h"
#include "platform/scene/PerScene.h"

namespace rv {
namespace {

auto& mainCamera = PerScene<Ref<Camera>>();

}  // namespace

Color ColorGrading::Light() const {
  const float warm = std::max(temperature, 0.0f) / 100;
  const float cold = std::max(-temperature, 0.0f) / 100;
  // Warm light keeps most of its strength, so that dusk glows and only the night is dark.
  const float level = 1 + brightness / 100 * (1 - 1.7f * warm);
  const auto part = [level](float share) { return std::clamp(share * level, 0.0f, 1.0f); };
  return {part(1 - 1.3f * cold), part(1 - 0.02f * warm - 0.7f * cold - 0.001f * tint),
          part(1 - 0.25f * warm + 0.6f * cold), 1};
}

Ref<Camera> Camera::Main() { return mainCamera; }

void Camera::OnEnabled() {
  if (!mainCamera) mainCamera = this;
}

void SpriteRenderer::Draw(Painter& painter, const Rect&) {
  if (picture) painter.DrawSprite(*picture, {}, {1, 1}, 0, color);
}

}  // namespace rv
