/*
 * Holds the tutorial's dialogue as constant tables, one array of lines per phase, and joins each
 * with the control to unlock and the delay that follows the action. ScriptOf() hands out a phase's
 * entry by its position in the table. The number of lines matters to TutorialManager, which
 * derives from it the point at which a phase waits for the player.
 */
#include "ui/TutorialScript.h"

#include "ui/TutorialManager.h"

namespace rv {
namespace {

// Neighbouring literals join into one line and a comma ends it; a forgotten comma would merge two
// lines and shift the action index.
constexpr std::string_view kSelectDestination[] = {
    "Manager: Hello boss, I know you are very busy but we had to call you here. Sorry about "
    "that!...",
    "Manager: Things are not going well. We're at the bottom of the market competition! Only you "
    "can save the company!",
    "Player: What!! Wait, who are you?",
    "Manager: I'm the CEO of your company 'Rail•Vault™' boss! \nDon't you remember, you hired "
    "me...",
    "Player: Yeah right I remembered... Ok just tell me what happened?",
    "Manager: We found out that our accountant was corrupt! \nHe emptied our bank accounts!",
    "Manager: Also our rivals made use of this turmoil and \nsabotaged our trains!",
    "Manager: Now we need to start from scratch! We need your financial talents boss!",
    "Player: Ok Easy there, just remind me some basic stuff.",
    "Manager: Ok boss, we basicly transport goods and stuff! I'd better explain you on the way, no "
    "need to lose time!!",
    "Manager: You see this? We use it to choose a destination.\nNow, lets go to Barcelona shall "
    "we?",
};

// The 25 in the text has to agree with kTargetLevel in TutorialManager.cpp.
constexpr std::string_view kReach25Level[] = {
    "Manager: You can level up the locomotive and its cars to bump our income up, now, just click "
    "on it and level up to 25 boss",
};

// The second line has no prefix, so the manager goes on speaking.
constexpr std::string_view kBuySecondCar[] = {
    "Manager: I knew you are talented boss! Now we start to make some money!",
    "Now buy us a new freight car, choose whatever you want boss!",
};

// A single line makes the action index 0, so the phase opens with its request and has no OK
// button.
constexpr std::string_view kBuyThirdCar[] = {
    "Manager: Perfect decision boss. Now make some more money and buy the 3rd car, I will be "
    "waiting boss.",
};

constexpr std::string_view kOpenStocksPanel[] = {
    "Manager: Great! Boss, we also have a choice to invest in the goods we transport. We can buy "
    "them for our...",
    "company and stock them up in our depots for future use! Let me show you. Just open the stock "
    "panel",
};

// All eight lines get an OK button, as the wait for closing comes after the last.
constexpr std::string_view kCloseStocksPanel[] = {
    "Manager: Here you can see the current train and its goods being transported.",
    "Manager: You see those sliders boss? You can adjust how \nmuch income should be converted "
    "into stockpiling!",
    "Manager: Remember boss, the more you stockpile, the less money you will earn from that car.",
    "Manager: Because we are using its income to buy the transported goods!",
    "Player: But why and when should I stock them up?",
    "Manager: Boss, we can trade the stocked goods in stations for profit depending on the local "
    "market status...",
    "Manager: or better; we can use the stocked goods in our factories to produce new products.",
    "Manager: I will talk about our factories later.",
};

// The last line leaves by itself, after the 3 seconds given for this phase below.
constexpr std::string_view kEnd[] = {
    "Manager: I see you've remembered the basics boss.. Now its time to show your genius!",
    "Manager: And we are already about to arrive at the station! It's just a minute ahead!",
};

/// In the order of the phases.
constexpr PhaseScript kScripts[] = {
    {kSelectDestination, "StationSelectorBtn", 10},
    {kReach25Level, "", 2},
    {kBuySecondCar, "", 2},
    {kBuyThirdCar, "", 2},
    {kOpenStocksPanel, "StockButton", 1.5f},
    {kCloseStocksPanel, "", 1.5f},
    {kEnd, "", 3},
};
// Checks the count alone; two entries in the wrong order would still compile and give phases each
// other's lines.
static_assert(std::size(kScripts) == TutorialManager::TutorialPhases.size());

}  // namespace

// The enumerator's value is the index, so TutorialPhase and kScripts must be reordered together.
// The entry is static, so the reference stays valid.
const PhaseScript& ScriptOf(TutorialPhase phase) { return kScripts[static_cast<int>(phase)]; }

}  // namespace rv
