#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Box.h"
#include "platform/scene/Component.h"

namespace rv {

/// A node of the scene. Under a canvas it is a rectangle placed by its `box`; elsewhere it is a
/// point of the world. Later children are drawn over earlier ones.
class Object : public Referable {
 public:
  /// Without a parent it is a top-level object. The scene owns it.
  static Object& Create(std::string name, Object* parent = nullptr);
  /// A new top-level object from the template at that resource path; null when there is none.
  static Ref<Object> Instantiate(std::string_view path);
  /// The first active object with that name, in tree order.
  static Ref<Object> FindActive(std::string_view name);
  /// The first object with that name, active or not.
  static Ref<Object> FindAnywhere(std::string_view name);
  /// Active objects only.
  static std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
  static Ref<Object> FindTagged(std::string_view tag);

  /// Takes effect at the end of the frame, for the children as well.
  void Destroy();

  void SetActive(bool active);
  /// Its own switch; ActiveInScene also asks every ancestor.
  bool Active() const { return active_; }
  bool ActiveInScene() const { return activeInScene_; }

  /// Null for a top-level object.
  Ref<Object> Parent() const;
  Object& TopLevel();
  /// Becomes the last child, unless it is a child of that parent already.
  void SetParent(Object* parent);
  int SiblingIndex() const;
  /// Clamped to the places there are.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& ChildAt(int index) const { return *children_.at(index); }
  /// A copy, so a loop over it may move the children.
  std::vector<Ref<Object>> Children() const;
  /// The descendant at "A/B/C", active or not. Each name is looked for among the children first
  /// and then further down, so the rows and columns of a layout need not be spelled out.
  Ref<Object> Find(std::string_view path) const;
  /// The names from the top level down, joined by "/"; unnamed objects are left out.
  std::string Path() const;
  /// Calls `visit` for this object and all below it, in tree order.
  void ForEach(const std::function<void(Object&)>& visit);

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    T* component = new T(std::forward<Arguments>(arguments)...);
    Attach(component);
    return *component;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The component of the descendant at `path`.
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Object> found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }
  /// On this object or else the first below it, active or not.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = ChildAt(i).GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> all;
    ForEach([&all](Object& object) {
      if (const Ref<T> match = object.Get<T>()) all.push_back(match);
    });
    return all;
  }
  /// On this object or else the nearest above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  const std::vector<Widget*>& Widgets() const { return widgets_; }

  /// The sum of the positions from the top level down.
  Vec2 WorldPosition() const;

  std::string name;
  std::string tag;
  /// From the parent: world units, or layout units added to the place that `box` gives.
  Vec2 position;
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise.
  double rotation = 0;
  /// The point that scale and rotation keep still, as shares of the rectangle.
  Vec2 pivot{0.5, 0.5};
  Box box;
  Pose pose;
  /// A press on its rectangle goes no further down. Controls and lists catch presses anyway.
  bool catchesClicks = false;
  /// Nothing below it is drawn or pressed outside its rectangle.
  bool clips = false;
  /// Within the parent, as of the last layout.
  Rect rect;

 private:
  friend class Scene;

  Object() = default;
  void Attach(Component* component);
  void RefreshActivation();
  void CollectChanged(std::vector<Component*>& changed);
  std::unique_ptr<Object> Detach();
  Object* Nearest(std::string_view wanted) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Widget*> widgets_;
  bool active_ = true;
  bool activeInScene_ = true;
};

}  // namespace rv
