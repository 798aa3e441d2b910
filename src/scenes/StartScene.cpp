/*
 * Builds the title scene: a picture with the nameplate over it, on a canvas that also carries
 * MainMenuLoader. The nameplate plays its entrance whenever it becomes active.
 */
#include "scenes/StartScene.h"

#include "platform/base/Maths.h"
#include "scenes/kit/Kit.h"
#include "services/MainMenuLoader.h"

namespace rv {

using namespace theme;

namespace {

Clip Rise() {
  // While EaseOut is 0 the plate is 60 units off its place and transparent; at 1 the offset is 0
  // and the alpha 1, so it ends exactly where the layout put it.
  return {1.2, [](Object& object, double t) {
            object.pose.offset.y = 60 * (1 - EaseOut(t));
            object.pose.alpha = EaseOut(t);
          }};
}

Node Nameplate() {
  return Column({
                    Art("Emblem", "Images/Emblem").Size(300),
                    Figure("GameName", "Railvault").TextSize(236).Setup<Label>([](Label& label) {
                      label.shadowColor = kInk;
                    }),
                    Text("Motto", "Thirteen cities. One train. Your fortune.").TextSize(58),
                })
      .Gap(0)
      .Floating(0.5, 0, {0, 170})
      .Setup<Animator>([](Animator& animator) { animator.OnActive(Rise()); });
}

}  // namespace

void BuildStartScene() {
  Node("StartCanvas", {Art("TitlePicture", "Images/Title"), Nameplate()})
      .With<Canvas>()
      .With<MainMenuLoader>();
}

}  // namespace rv
