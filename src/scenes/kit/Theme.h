#pragma once

#include "platform/base/Color.h"

/// Colours, and sizes in layout units (2.67 to a pixel in a window 540 wide).
namespace rv::theme {

inline constexpr Color kInk = Color::Rgb(0x151A1E);
inline constexpr Color kPanel = Color::Rgb(0x222B31);
inline constexpr Color kRaised = Color::Rgb(0x303C44);
inline constexpr Color kEdge = Color::Rgb(0x4A5860);
inline constexpr Color kBrass = Color::Rgb(0xD9A95B);
inline constexpr Color kBrassEdge = Color::Rgb(0x8F6A35);
inline constexpr Color kText = Color::Rgb(0xF6DEBA);
inline constexpr Color kQuiet = Color::Rgb(0x97A5AB);
inline constexpr Color kEnergy = Color::Rgb(0x6FB3B1);
inline constexpr Color kCanDo = Color::Rgb(0x78B455);
inline constexpr Color kCannot = Color::Rgb(0xCA7167);
/// Laid over what a panel covers.
inline constexpr Color kShade = Color::Rgba(0x0B0E10C4);

/// The three tones of a raised plate, and the colour of what is written on it.
struct Finish {
  Color top;
  Color bottom;
  Color lip;
  Color text;
};

inline constexpr Finish kBrassFinish{Color::Rgb(0xEFC67E), Color::Rgb(0xCB963F), kBrassEdge, kInk};
inline constexpr Finish kGreenFinish{Color::Rgb(0x97D074), Color::Rgb(0x68A645),
                                     Color::Rgb(0x41712C), kInk};
inline constexpr Finish kRedFinish{Color::Rgb(0xDB877C), Color::Rgb(0xC0635A), Color::Rgb(0x7F3F39),
                                   kInk};
inline constexpr Finish kEnergyFinish{Color::Rgb(0x8CCBC8), Color::Rgb(0x5EA3A1),
                                      Color::Rgb(0x3A6E6D), kInk};
inline constexpr Finish kSteelFinish{Color::Rgb(0x46555F), Color::Rgb(0x34414A),
                                     Color::Rgb(0x101417), kText};

inline constexpr double kSmallText = 36;
inline constexpr double kBodyText = 44;
inline constexpr double kHeadingText = 54;
inline constexpr double kTitleText = 68;
inline constexpr double kFigureText = 92;

/// The least side of anything that is tapped.
inline constexpr double kTouch = 120;
inline constexpr double kGap = 24;
inline constexpr double kCorner = 28;
/// The height of the strip that makes a plate look raised.
inline constexpr double kLip = 8;
/// A radius that makes a pill or a disc of any plate.
inline constexpr double kRound = 1000;

/// The two bars stay in view, and in reach, while a screen is open.
inline constexpr double kTopBarHeight = 230;
inline constexpr double kMenuBarHeight = 230;
inline constexpr double kTitlePlateHeight = 132;
/// Where the top edge of a screen's frame lies, with its title plate and close control on it.
inline constexpr double kFrameTop = kTopBarHeight + kTitlePlateHeight / 2 + 28;

}  // namespace rv::theme
