/*
 * Keeps the tree of objects, in which a parent owns its children and a child points back at its
 * parent. One root from the scene lies above the top-level objects, and Parent and the searches
 * leave it out. Each object stores whether it is active in the scene, so a change of its switch or
 * its parent must go through RefreshActivation, which updates the branch and then tells the scene.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Scene.h"

namespace rv {
namespace {

// Depth first: a child is tested before what lies below it, and that before the next child.
template <class Test>
Object* FirstBelow(const Object& parent, const Test& test) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.ChildAt(i);
    if (test(child)) return &child;
    if (Object* found = FirstBelow(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  if (!parent) parent = &Scene::Current().Root();
  Object& object = *parent->children_.emplace_back(new Object);
  object.name = std::move(name);
  object.parent_ = parent;
  // Copied directly, as a new object has no components that would need to hear of it.
  object.activeInScene_ = parent->activeInScene_;
  return object;
}

Ref<Object> Object::FindActive(std::string_view name) {
  return FirstBelow(Scene::Current().Root(), [name](const Object& object) {
    return object.activeInScene_ && object.name == name;
  });
}

Ref<Object> Object::FindAnywhere(std::string_view name) {
  return FirstBelow(Scene::Current().Root(),
                    [name](const Object& object) { return object.name == name; });
}

std::vector<Ref<Object>> Object::FindAllTagged(std::string_view tag) {
  std::vector<Ref<Object>> tagged;
  Scene::Current().Root().ForEach([&](Object& object) {
    if (object.activeInScene_ && object.tag == tag) tagged.emplace_back(&object);
  });
  return tagged;
}

Ref<Object> Object::FindTagged(std::string_view tag) {
  const auto tagged = FindAllTagged(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

void Object::Destroy() { Scene::Current().Doom(*this); }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActivation();
}

// The flags of the whole branch change before any component hears of it, so a handler sees a
// settled tree and may change it again.
void Object::RefreshActivation() {
  std::vector<Component*> changed;
  CollectChanged(changed);
  for (Component* component : changed) Scene::Current().Synchronise(*component);
}

void Object::CollectChanged(std::vector<Component*>& changed) {
  const bool active = active_ && parent_->activeInScene_;
  // Where the result stays the same, nothing below can change either. A child that is switched off
  // itself thus ends the walk when its parent is switched on.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->CollectChanged(changed);
}

Ref<Object> Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

Object& Object::TopLevel() { return Parent() ? parent_->TopLevel() : *this; }

std::unique_ptr<Object> Object::Detach() {
  // Leaves parent_ as it was; the caller must put the object back into a list of children.
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Object::SetParent(Object* parent) {
  if (!parent) parent = &Scene::Current().Root();
  if (parent == parent_) return;
  // Checked before anything is moved, so a refused call leaves the tree unchanged. A loop would
  // cut the branch off from the root.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be put under itself");
  }
  // The place is made first: were there no memory for it, the object would be lost on its way.
  std::unique_ptr<Object>& place = parent->children_.emplace_back();
  // Detach erases from the old parent's list, which is a different one, so the reference to the
  // new place holds.
  place = Detach();
  parent_ = parent;
  // Needs the new parent_, whose state decides whether the branch is active.
  RefreshActivation();
}

int Object::SiblingIndex() const {
  int index = parent_->ChildCount() - 1;
  while (parent_->children_[index].get() != this) --index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<Object> self = Detach();
  // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and then
  // gives B, C, A, D.
  parent_->children_.insert(parent_->children_.begin() + index, std::move(self));
}

void Object::MoveToLast() { SetSiblingIndex(parent_->ChildCount() - 1); }

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Object* Object::Nearest(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
  }
  // Each branch is searched to its full depth in turn, so a deep match under the first child wins
  // over a nearer one under the second.
  for (const auto& child : children_) {
    if (Object* found = child->Nearest(wanted)) return found;
  }
  return nullptr;
}

Ref<Object> Object::Find(std::string_view path) const {
  const auto slash = path.find('/');
  Object* found = Nearest(path.substr(0, slash));
  if (!found || slash == std::string_view::npos) return found;
  // The first match for a name is final: if it has nothing at the rest of the path, the result is
  // null, even if another object of that name would have.
  return found->Find(path.substr(slash + 1));
}

std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  // An unnamed row between "Menu" and "Play" adds no slash of its own, which gives "Menu/Play".
  return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
  visit(*this);
  // By index, with the size read anew each time, because `visit` may add children; those are
  // visited too.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(visit);
}

void Object::Attach(Component* component) {
  components_.emplace_back(component);
  // Set after the constructor has run, so a component cannot use Owner() there. The scene is told
  // last, when the component is in its lists.
  component->owner_ = this;
  if (Widget* widget = component->AsWidget()) widgets_.push_back(widget);
  Scene::Current().Introduce(*component);
}

Vec2 Object::WorldPosition() const {
  // Scale and rotation of the parents play no part.
  return parent_ ? parent_->WorldPosition() + position : position;
}

}  // namespace rv
