/*
 * Computes one scale factor at start from the camera's view and the sprite's unscaled bounds;
 * later changes of aspect or view size are not followed.
 */
#include "ui/widgets/FullScreenSpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(FullScreenSpriteRenderer) {}

void FullScreenSpriteRenderer::Start() {
  eng::Camera* camera = eng::Camera::main();
  eng::SpriteRenderer* renderer = GetComponent<eng::SpriteRenderer>();
  if (!camera || !renderer || !renderer->sprite()) return;
  const float o = camera->orthographicSize();
  const float aspect = camera->aspect();
  const eng::Vector3 b = renderer->sprite()->bounds().size();
  const eng::Vector3 l = transform()->localScale();
  if (b.x == 0 || b.y == 0 || l.x == 0 || l.y == 0) return;
  const float fx = 2 * o * aspect / b.x / l.x;
  const float fy = 2 * o / b.y / l.y;
  // The larger factor covers both axes. With size 5 and aspect 0.5 the view is 5 by 10; a 2 by 2
  // sprite at scale 1 gives 2.5 and 5, so it becomes 10 by 10.
  const float f = std::max(fx, fy);
  transform()->SetLocalScale({l.x * f, l.y * f, 0});
}

}  // namespace Kel
