#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace rv {

/// The elements of one help page, all children of the page's object. The last is never revealed.
struct Slot {
  std::vector<Ref<Object>> slotsArray;
};

/// Reveals the help one element at a time, page after page.
class HelpPanel : public Component {
 public:
  void EnableHelpPanel();
  void NextInfo();
  void DisableHelpPanel();

  Ref<Object> helpPanel;
  Ref<Object> closeButton;
  Ref<Object> nextButton;
  std::vector<Slot> pages;
  /// The next element to reveal.
  int currentSlot = 0;
  int currentPage = 0;
  int startingSlot = 0;
  int startingPage = 0;

 private:
  void OpenPage(int page);
};

}  // namespace rv
