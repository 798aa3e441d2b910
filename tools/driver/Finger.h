#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/Engine.h"
#include "platform/widgets/Label.h"

namespace rv {

/// A label or control that is on the screen. Valid until the next frame.
template <class T>
struct Seen {
  T* widget;
  std::string path;
  /// Pixels.
  Rect rect;
  /// A pixel at which a press reaches a control; nothing when it is covered.
  std::optional<Vec2> spot;
};

/// Plays a running engine as a player does: it sees what is on the screen and presses on it.
/// A target is an object's name or the end of its path. What cannot be done throws.
class Finger {
 public:
  explicit Finger(Engine& engine) : engine_(engine) {}

  /// At 60 frames a second.
  void Wait(double seconds);
  void Tap(const std::string& target);
  void Slide(const std::string& target, float value);
  // The raw pointer, in pixels. Each takes one frame.
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release();
  void TapAt(Vec2 pixel);
  /// Comes to rest before it lets go, so a list is not flung.
  void Drag(Vec2 from, Vec2 to);
  /// That many random taps, drags and short waits, never on a quit control.
  void Monkey(int actions, RandomSource& random);

  bool Sees(const std::string& target) const;
  bool CanTap(const std::string& target) const;
  /// The label's text without its tags.
  std::string Read(const std::string& target) const;
  std::vector<Seen<Label>> Labels() const;
  std::vector<Seen<Control>> Controls() const;

 private:
  Seen<Control> Reach(const std::string& target) const;
  Seen<Control> See(const std::vector<Placed>& all, const Placed& one, Control& control) const;
  void Send(PointerEvent::Kind kind, Vec2 pixel);

  Engine& engine_;
  Vec2 position_;
};

}  // namespace rv
