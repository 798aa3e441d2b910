#pragma once

namespace rv {

class Painter;
struct View;

/// One frame of the current scene: the world under the main camera, then the canvases.
void DrawScene(Painter& painter, const View& view);

}  // namespace rv
