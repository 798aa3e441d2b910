/*
 * Builds a button whose click first shows the character of the given rank, then calls the
 * inventory panel's click handler.
 */
#include "scenes/fleet/InventoryButton.h"

#include "scenes/kit/Kit.h"
#include "ui/UIManager.h"

namespace rv {

Node InventoryButton(Object& manager, std::string rank) {
  return BrassButton("InventoryButton", "Inventory", "bag")
      .Width(380)
      .OnClick([ui = manager.Get<UIManager>(), rank] {
        ui->ShowCharacterOnButtonClick(rank);
        ui->onClickInventoryPanel();
      });
}

}  // namespace rv
