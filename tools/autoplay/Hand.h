#pragma once

#include <string>

#include "driver/Finger.h"

namespace rv {

/// A finger with a person's habits: it takes its time, scrolls to what it wants, sits through
/// videos and finds its way back to the train. What cannot be done throws.
class Hand {
 public:
  explicit Hand(Engine& engine) : engine_(engine), finger_(engine) {}

  void Wait(double seconds) { finger_.Wait(seconds); }
  bool CanTap(const std::string& target) const { return finger_.CanTap(target); }
  bool Sees(const std::string& target) const { return finger_.Sees(target); }

  void Tap(const std::string& target);
  /// False when the control is hidden, covered or out of use.
  bool TryTap(const std::string& target);
  void Slide(const std::string& target, float value);
  /// Drags the list that holds the item until the item is in view, and returns its path.
  std::string ScrollTo(const Object& item);

  /// Taps a control that offers a video, and watches that to its end.
  bool TryVideo(const std::string& target);
  /// Opens a screen from the main one.
  void Open(const std::string& button);
  /// Closes reminders and screens until the train is in view.
  void CloseAll();

  /// The labels in view.
  std::vector<Seen<Label>> Labels() const { return finger_.Labels(); }

 private:
  bool CloseOne();

  Engine& engine_;
  Finger finger_;
};

}  // namespace rv
