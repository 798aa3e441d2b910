/*
 * Builds the hidden canvas that tells the player the game data is damaged, with quitting as the
 * one action it offers.
 */
#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"

namespace rv {

using namespace theme;

// The manager must already carry a LoadGameData. Its problemText and problemPanel are bound here,
// so that the loader can fill in the message and show the screen.
void BuildDataProblemScreen(Object& manager) {
  LoadGameData& loader = *manager.Get<LoadGameData>();
  const Node frame = Column({
      Icon("warning", 200).Tint(kCannot),
      Heading("Title", "The game data is damaged").TextSize(kTitleText),
      Well({Text("ProblemText").Wrapped().Bind(loader.problemText)}).Padding(40),
      Caption("Reassurance", "Your progress is safe: nothing is saved until this is put right.")
          .Wrapped(),
      BrassButton("ProblemQuitButton", "Quit", "quit").OnClick(gamemanager::QuitGame),
  });
  // Time stands still behind this screen, so it cannot fade in as the others do.
  Node("DataProblemScreen", {frame.Gap(40).Padding(56).Ground(kPanel, 44).Edge(kBrassEdge, 6)})
      .With<Canvas>()
      .Ground(kInk)
      .Padding(56)
      .Hidden()
      .Bind(loader.problemPanel);
}

}  // namespace rv
