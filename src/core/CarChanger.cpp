/*
 * Stores the picked tile's object name in gamemanager, which then has the listed tiles compare
 * themselves with it.
 */
#include "core/CarChanger.h"

#include "core/gamemanager.h"
#include "platform/base/Log.h"
#include "platform/widgets/Label.h"

namespace rv {

void CarChanger::OnCreated() {
  SelectedBox = Owner().Find("SelectedBox");
  CarIDText = Owner().Find<Label>("CarID");
}

void CarChanger::SelectCarToChange() {
  Log::Info("Selected gameobject is : {}", Owner().name);
  gamemanager::selectedCarToChange = Owner().name;
  // The name is stored first because the tiles read it here.
  gamemanager::DisableCarSelectedBox();
}

void CarChanger::disableselectedBoxes() {
  const bool selected = Contains(gamemanager::selectedCarToChange, Owner().name);
  SelectedBox->SetActive(selected);
  // The last byte is opacity: full, or 0x44 of 0xFF, about 27%.
  CarIDText->color = Color::Rgba(selected ? 0xF6DEBAFF : 0xF6DEBA44);
}

}  // namespace rv
