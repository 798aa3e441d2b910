#pragma once

#include <string>

#include "platform/motion/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "scenes/kit/Node.h"
#include "scenes/kit/Theme.h"

// The pieces that every screen is built from. Unless said otherwise, each is as wide as its
// parent allows and as tall as its content needs. A name is what code and driver scripts find an
// object by; one that only serves the layout has none.
namespace rv {

// Layout.

Node Row(const Nodes& children);
Node Column(const Nodes& children);
/// Fills its parent both ways.
Node Stack(const Nodes& children);
Node Grid(int columns, double cellHeight, const Nodes& children = {});
/// Takes the room that is left in a row or column.
Node Spacer();
/// A padded column on a raised plate.
Node Card(const Nodes& children);
/// A padded column on a dark, sunken plate.
Node Well(const Nodes& children);
/// Fills its parent, and scrolls `content` up and down (as "Viewport/<content>").
Node ScrollList(std::string name, Node content);
/// Fills its parent, and scrolls `content` sideways.
Node ScrollStrip(std::string name, Node content);

// Texts, centred, and pictures.

Node Text(std::string name, std::string text = "");
/// Small and quiet.
Node Caption(std::string name, std::string text = "");
Node Heading(std::string name, std::string text = "");
/// A large brass number.
Node Figure(std::string name, std::string text = "");
/// Fills its parent. An empty path leaves the picture to the game.
Node Art(std::string name, std::string_view path = "");
/// A square brass picture from "Icons/".
Node Icon(std::string_view icon, double side = 64);
/// An icon and a text side by side, as wide as they need.
Node IconText(std::string_view icon, Node text, Color color);
/// A bold warning in the colour of what cannot be done, after a warning sign, on a dark pill
/// that is as wide as it needs.
Node Alert(std::string name, std::string text);
/// A small green disc at its parent's top right corner.
Node Badge(std::string name);

// Controls. A button's label is named after it, with "Text" appended; an icon goes before it.

Node PlateButton(std::string name, std::string text, const theme::Finish& finish,
                 std::string_view icon = "");
Node BrassButton(std::string name, std::string text, std::string_view icon = "");
Node GreenButton(std::string name, std::string text, std::string_view icon = "");
Node SteelButton(std::string name, std::string text, std::string_view icon = "");
/// A dark disc with a brass icon.
Node RoundButton(std::string name, std::string_view icon);
/// A see-through plate of `plate` units with an arrow `icon`, inset that far from `side` of a
/// target a finger wide, over an edge of a strip. Hidden, and so passed through by taps, until
/// ScrollHints shows it.
Node ScrollArrow(std::string name, std::string_view icon, double side, Vec2 plate, double iconSide,
                 double inset = 0);
/// The red disc named "CloseButton".
Node CloseButton();
/// The same disc, in the one place that every screen has it: across from the title, centred on
/// the top edge of a frame that lies `top` units below the top of its parent.
Node CloseButton(Action onClose, double top = 0);
Node HandleSlider(std::string name, float lowest, float highest, Color color = theme::kBrass);
/// A slider from 0 to 1 that only shows its value.
Node ProgressBar(std::string name, Color color = theme::kCanDo);
/// Makes a plate of that finish of the node.
Node Raised(Node node, const theme::Finish& finish);

// Panels. Each starts hidden, fades in, and blocks what it covers. Its children go into a column.

/// A framed screen between the top bar and the menu bar, with "Title" and "CloseButton".
Node Screen(std::string name, std::string title, Action onClose, const Nodes& children);
/// A frame named "Frame" over the whole view, as tall as its content. Without `onClose` it has
/// no close control and lies in the middle; with one, its top edge lies where a screen's does.
/// Without a title it has no title plate.
Node Dialog(std::string name, std::string title, Action onClose, const Nodes& children);
/// A dialog whose frame lies exactly on that of the screen below it.
Node FullDialog(std::string name, std::string title, Action onClose, const Nodes& children);

// Clips.

/// Up and down by that many units, for ever; a turned object goes to and fro along its length.
Clip Bob(double height, double seconds);
/// Swells to that scale and back, for ever.
Clip Throb(double scale, double seconds);
/// Grows into place with a little overshoot.
Clip PopIn();
/// Stays for most of the time, then fades out.
Clip FadeAway(double seconds);
/// Blinks three times.
Clip Flash();
/// Takes the pose back to rest.
Clip Rest();

}  // namespace rv
