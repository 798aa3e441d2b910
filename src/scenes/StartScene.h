#pragma once

namespace rv {

void BuildStartScene();

}  // namespace rv
