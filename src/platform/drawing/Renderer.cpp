/*
 * Draws a frame by walking the scene: first the world's sprites, sorted by order, then each
 * top-level canvas as a tree, parents before children. The painter's state is shared by the whole
 * walk, so whatever changes it for an object puts it back afterwards. Branches that belong over a
 * veil are held in a list during the walk, and drawn right after the next veil or at the end of
 * their canvas. Layout runs before everything else, since drawing reads the rectangles.
 */
#include "platform/drawing/Renderer.h"

#include <vector>

#include "platform/drawing/Painter.h"
#include "platform/drawing/World.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Layout.h"

namespace rv {
namespace {

constexpr Vec2 kPressedScale{0.95, 0.95};
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

void CollectSprites(const Object& object, const std::vector<Object*>& canvases,
                    std::vector<SpriteRenderer*>& sprites) {
  // An inactive object hides its whole branch, and canvases are left out because they are drawn
  // later on their own.
  if (!object.Active() || std::ranges::count(canvases, &object) > 0) return;
  for (Widget* widget : object.Widgets()) {
    auto* sprite = dynamic_cast<SpriteRenderer*>(widget);
    if (sprite && sprite->Enabled()) sprites.push_back(sprite);
  }
  for (int i = 0; i < object.ChildCount(); ++i)
    CollectSprites(object.ChildAt(i), canvases, sprites);
}

double Largest(Vec2 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); }

void DrawWorld(Painter& painter, const Camera& camera, const std::vector<Object*>& canvases) {
  std::vector<SpriteRenderer*> sprites;
  CollectSprites(Scene::Current().Root(), canvases, sprites);
  // Being stable, the sort leaves sprites of equal order as the tree has them, the later one on
  // top.
  std::ranges::stable_sort(sprites, {}, &SpriteRenderer::order);
  const Painter::State outer = painter.state;
  // The camera sees a strip of full canvas height, centred across. On a canvas of 1600 by 900, an
  // aspect of 1 would give a strip 900 wide that starts at 350.
  const double width = kCanvas.h * camera.aspect;
  const Rect seen = outer.transform.Bounds({(kCanvas.w - width) / 2, 0, width, kCanvas.h});
  for (SpriteRenderer* sprite : sprites) {
    const Object& object = sprite->Owner();
    // The camera's own position lands on its focus. With a zoom of 2, a sprite 10 units to its
    // right is drawn 20 units right of the focus.
    const Vec2 at =
        camera.focus + (object.WorldPosition() - camera.Owner().WorldPosition()) * camera.zoom;
    painter.state.transform =
        outer.transform * Transform::About({}, object.scale * object.pose.scale,
                                           object.rotation + object.pose.rotation,
                                           at + object.pose.offset);
    // The pose's scale is left out, so a sprite that pulses keeps asking for the same raster.
    painter.state.sharpness = outer.sharpness * Largest(object.scale);
    painter.state.clip = seen.Intersection(outer.clip);
    painter.state.tint = kWhite.WithAlpha(object.pose.alpha);
    painter.state.light = sprite->graded ? camera.grading.Light() : kWhite;
    sprite->Draw(painter, {});
  }
  painter.state = outer;
}

/// Moves the painter into the object's space, pose and press included.
void Enter(Painter::State& state, const Object& object) {
  const bool pressed = std::ranges::any_of(object.Widgets(), &Widget::LooksPressed);
  const Pose& pose = object.pose;
  // The order matters: the object is placed within its parent first, then posed about its pivot in
  // its own units. Children start from this state, so a pressed button shrinks and darkens with
  // all that it holds.
  state.transform = state.transform * LocalTransform(object) *
                    Transform::About(object.rect.Size() * object.pivot,
                                     pressed ? pose.scale * kPressedScale : pose.scale,
                                     pose.rotation, pose.offset);
  state.sharpness *= Largest(object.scale);
  state.tint = state.tint * (pressed ? kPressedTint : kWhite).WithAlpha(pose.alpha);
}

/// A branch held back to be drawn over a veil, with what it takes from above.
struct HeldBranch {
  // Borrowed from the scene, so the tree must stay as it is until the list has been drawn.
  const Object* object;
  Painter::State state;
  Inherited inherited;
};

void DrawHeld(Painter& painter, std::vector<HeldBranch>& held, Color worldLight);

/// Branches marked to be drawn over a veil go to `held`, when there is one.
void DrawBranch(Painter& painter, const Object& object, Inherited inherited, Color worldLight,
                std::vector<HeldBranch>* held) {
  if (held && std::ranges::any_of(object.Widgets(), &Widget::Veils)) {
    // Drawn or hidden, so that what it holds back never waits for a later veil.
    DrawBranch(painter, object, inherited, worldLight, nullptr);
    DrawHeld(painter, *held, worldLight);
    return;
  }
  if (!object.Active() || object.pose.alpha <= 0 || Largest(object.scale) == 0) return;
  const Inherited above = inherited;
  // The alpha from above is already in the painter's tint, which is multiplied further down;
  // carried along here as well, it would count twice.
  inherited.alpha = 1;
  inherited = Inherit(object, inherited);
  if (!inherited.visible) return;
  if (held && inherited.overVeil) {
    // The state and inheritance are those from before this object, because DrawBranch will apply
    // the object's own again when the branch is drawn.
    held->push_back({&object, painter.state, above});
    return;
  }
  const Painter::State outer = painter.state;
  Painter::State& state = painter.state;
  Enter(state, object);
  state.tint.a *= static_cast<float>(inherited.alpha);
  state.dimmed = inherited.dimmed;
  state.light = inherited.graded ? worldLight : kWhite;
  const Rect area{0, 0, object.rect.w, object.rect.h};
  for (Widget* widget : object.Widgets()) {
    if (widget->Enabled()) widget->Draw(painter, area);
  }
  // Set after the object's own widgets are drawn, so it cuts only the children. A turned object
  // clips to the upright box around it.
  if (object.clips) state.clip = state.clip.Intersection(state.transform.Bounds(area));
  for (int i = 0; i < object.ChildCount(); ++i) {
    DrawBranch(painter, object.ChildAt(i), inherited, worldLight, held);
  }
  painter.state = outer;
}

void DrawHeld(Painter& painter, std::vector<HeldBranch>& held, Color worldLight) {
  const Painter::State outer = painter.state;
  for (const HeldBranch& branch : held) {
    painter.state = branch.state;
    DrawBranch(painter, *branch.object, branch.inherited, worldLight, nullptr);
  }
  // Emptied so that a later veil, or the end of the canvas, does not draw the same branches again.
  held.clear();
  painter.state = outer;
}

}  // namespace

void DrawScene(Painter& painter, const View& view) {
  LayOutCanvases();
  painter.BeginFrame(view);
  const std::vector<Object*> canvases = TopLevelCanvases();
  const Ref<Camera> camera = Camera::Main();
  if (camera) DrawWorld(painter, *camera, canvases);
  const Color light = camera ? camera->grading.Light() : kWhite;
  std::vector<HeldBranch> held;
  for (const Object* canvas : canvases) {
    DrawBranch(painter, *canvas, {}, light, &held);
    // Whatever no veil has released goes on top of its own canvas, but still under the next one.
    DrawHeld(painter, held, light);
  }
  painter.EndFrame();
}

}  // namespace rv
