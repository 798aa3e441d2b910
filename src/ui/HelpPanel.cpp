/*
 * Walks the player through the help: enabling hides everything and opens the starting page, and
 * each further step reveals one element, turns the page or closes the panel.
 */
#include "ui/HelpPanel.h"

namespace rv {
namespace {

// Finds the page through its first element, so a page needs at least one.
Object& PageObject(const Slot& page) { return *page.slotsArray.front()->Parent(); }

}  // namespace

void HelpPanel::EnableHelpPanel() {
  for (const Slot& page : pages) {
    for (const Ref<Object>& element : page.slotsArray) element->SetActive(false);
    PageObject(page).SetActive(false);
  }
  OpenPage(startingPage);
  helpPanel->SetActive(true);
}

void HelpPanel::OpenPage(int page) {
  currentPage = page;
  PageObject(pages[page]).SetActive(true);
  pages[page].slotsArray[startingSlot]->SetActive(true);
  currentSlot = startingSlot + 1;
}

void HelpPanel::NextInfo() {
  const Slot& page = pages[currentPage];
  // With four elements and startingSlot 0, two calls reveal elements 1 and 2, and the third leaves
  // the page.
  const auto last = std::ssize(page.slotsArray) - 1;
  if (currentSlot < last) {
    page.slotsArray[currentSlot++]->SetActive(true);
  } else if (currentSlot == last && currentPage + 1 == std::ssize(pages)) {
    DisableHelpPanel();
  } else if (currentSlot == last) {
    PageObject(page).SetActive(false);
    OpenPage(currentPage + 1);
  }
}

void HelpPanel::DisableHelpPanel() { helpPanel->SetActive(false); }

}  // namespace rv
