/*
 * Fills the scene's single banner and times its disappearance.
 */
#include "services/Notice.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {

void Notice::Show(const std::string& picture, const std::string& headline,
                  const std::string& detail) {
  Notice& notice = *instance_;
  notice.image->Load(picture);
  notice.headlineText->text = headline;
  notice.detailText->text = detail;
  // Showing it anew restarts its animation.
  notice.SetActive(false);
  notice.SetActive(true);
  // Without this, a notice shown two seconds after another would be hidden by the earlier call
  // after only 1.5 seconds.
  notice.Cancel("Hide");
  notice.CallAfter("Hide", kSeconds, [&notice] { notice.SetActive(false); });
}

}  // namespace rv
