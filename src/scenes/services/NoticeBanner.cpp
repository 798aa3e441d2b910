#include "platform/base/Maths.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/Notice.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using namespace theme;

Clip DropInAndFade() {
  return {Notice::kSeconds, [](Object& object, double t) {
            const double entered = InverseLerp(0, 0.08, t);
            object.pose.offset.y = -90 * (1 - EaseOutBack(entered));
            object.pose.alpha = entered * InverseLerp(1, 0.88, t);
          }};
}

/// Under the top bar on the main view. While a screen is open it lies over the menu bar: every
/// line of the screen, its title and the balance above it stay in sight. The sign-in dialog stands
/// in the middle.
class ClearOfScreen : public Widget {
 public:
  void OnArranged() override {
    using State = UIManager::State;
    const State state = UIManager::CurrentState;
    const bool screenOpen = state != State::Main && state != State::SignIn;
    const double view = Owner().Parent()->rect.h;
    const double overMenuBar = view - (kMenuBarHeight + Owner().rect.h) / 2;
    Owner().position.y = screenOpen ? overMenuBar : kTopBarHeight + 16;
  }
};

}  // namespace

Node NoticeBanner(Object&) {
  const Node banner = Row({}).Named("Notice").Hidden();
  Notice& notice = banner->Add<Notice>();
  banner->Add<Animator>().OnActive(DropInAndFade());
  return banner
      .Holding(
          {Art("NoticePicture").Size(120).Bind(notice.image),
           Column({Heading("NoticeHeadline").TextColor(kBrass).Left().Bind(notice.headlineText),
                   Caption("NoticeDetail").TextColor(kText).Left().Bind(notice.detailText)})
               .Gap(2)})
      .Width(1000)
      .Gap(32)
      .Padding(36, 24)
      .Ground(kRaised, kInk, 40)
      .Edge(kBrass, 5)
      .Floating(0.5, 0)
      .With<ClearOfScreen>();
}

}  // namespace rv
