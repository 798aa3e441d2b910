// The throttle, the tank and the bank that fills it, and the cab's gauges.

#include <array>

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/AnalogueConverter.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/motion/Animator.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

struct Notch {
  /// The slider value at which it begins.
  double from;
  /// Added to the camera's base speed.
  float speed;
  /// Degrees.
  float needle;
};

// Must stay sorted by threshold: NotchOf counts the entries reached and takes the count as the
// notch, whose entry is then at notch - 1. A slider at 0.85 reaches 0.6, 0.7 and 0.8, so it is at
// notch 3 and adds 6 to the speed.
constexpr std::array<Notch, 8> kNotches{{
    {0.6, 0.05f, -310.997f},
    {0.7, 3, -335.363f},
    {0.8, 6, -356.094f},
    {0.9, 9, -379.082f},
    {1.0, 12, -402.348f},
    {1.1, 15, -422.525f},
    {1.2, 17, -446.526f},
    {1.3, 20, -470.28f},
}};

constexpr float kFullTank = 100;
constexpr float kNearlyFull = 99.9f;
constexpr float kNearlyEmpty = 0.05f;
constexpr float kFillPerSecond = 10;
// One key starts, finds and cancels the fade, so the three uses must agree on it.
constexpr const char* kFade = "FadeOut";

/// 1 to 8, or 0 for a value off the scale.
int NotchOf(double throttle) {
  // Without this, a value beyond the scale would reach all eight entries and pass for notch 8.
  // Callers take 0 to mean that the present notch or speed stays.
  if (throttle > 1.4) return 0;
  return static_cast<int>(
      std::ranges::count_if(kNotches, [=](const Notch& notch) { return throttle >= notch.from; }));
}

void Trigger(Label& label, const char* name) { label.Owner().Get<Animator>()->SetTrigger(name); }

void Replay(Object& notice) {
  notice.SetActive(false);
  notice.SetActive(true);
}

void FadeSoundOf(Control& control) {
  const Ref<AudioSource> source = control.Owner().Get<AudioSource>();
  // A second fade started over a running one would take the half-faded volume as its start, and
  // put that back at the end.
  if (!source->IsPending(kFade))
    source->StartRoutine(kFade, CalculationScript::FadeOut(source, 0.7f));
}

void PlaySoundOf(Control& control) {
  AudioSource& source = *control.Owner().Get<AudioSource>();
  // A cancelled fade never gets to restore the volume, hence the reset to 1 before playing.
  source.Cancel(kFade);
  source.volume = 1;
  source.Play();
}

}  // namespace

void CalculationScript::SetEnergy(float value) {
  if (value == energy_) return;
  // The clamp makes an overdrawn tank land on exactly 0, which the tests for equality below rely
  // on.
  energy_ = std::clamp(value, 0.0f, kFullTank);
  if (energy_ < kFullTank) currentEnergyReminder->SetEnabled(energy_ == 0);
  if (energy_ == 0) currentEnergyReminder->text = "Please Refill Your energy";
  ShowEnergy();
}

// Half the notch, rounded down, becomes the travel speed factor handed on: notch 5 gives 2 and
// notch 8 gives 4.
void CalculationScript::SetMulti(float value) {
  multi_ = value;
  SetTrainSpeedMultiplier(Saturate(std::floor(value * 0.5f)));
}

int CalculationScript::NotchAt(float throttle) { return NotchOf(throttle); }

float CalculationScript::SetMultiplier(float value) {
  if (const int notch = NotchOf(value)) SetMulti(static_cast<float>(notch));
  return Multi();
}

void CalculationScript::getMultiplyer(float) {
  SetMultiplier(EnergyMultiplier->Value());
  ShowMulti();
}

// The extra speed goes on top of controlledSpeed, not on the current camera speed, so repeated
// calls do not pile up. With a base of 10.15 and the slider at 1.0, notch 5 gives 22.15. Off the
// scale, the last result stands.
float CalculationScript::GetImprovedSpeed() {
  if (const int notch = NotchOf(EnergyMultiplier->Value())) {
    adjustmentSpeed = controlledSpeed + kNotches[notch - 1].speed;
  }
  return adjustmentSpeed;
}

float CalculationScript::GetNeedleRotation(int multi) {
  return multi >= 1 && multi <= std::ssize(kNotches) ? kNotches[multi - 1].needle : 0;
}

void CalculationScript::mainSliderPointerDown() {
  if (Energy() <= kNearlyEmpty) {
    Trigger(*energyText, "Flash");
    Replay(*RefillEnergyReminder);
    if (EnergyPoolStorage <= 1) Replay(*EmptyBankReminder);
  }
  Trigger(*multiplierText, "FadeIn");
}

void CalculationScript::mainSliderPointerUp() { Trigger(*multiplierText, "FadeOut"); }

void CalculationScript::miniSliderPointerDown() {
  // An empty bank leaves before the press is recorded, so no fill starts and the slider remains
  // free to slide back.
  if (EnergyPoolStorage <= 0) {
    Trigger(*poolStorageRemaining, "Flash");
    Replay(*EmptyBankReminder);
    return;
  }
  _fillSliderisPressed = true;
  if (EnergyFillBtn->interactable) {
    PlaySoundOf(*EnergyFillBtn);
    Trigger(*energyText, "FadeIn");
  }
  canFill = true;
  FillEnergy();
  Log::Info("MiniSlider pointerDown");
}

void CalculationScript::miniSliderPointerUp() {
  // Clearing canFill ends the fill short of its targets; what has already moved stays in the tank.
  _fillSliderisPressed = canFill = false;
  Log::Info("MiniSlider pointerUp");
  // If the button has become unusable, SetFillUsable has already started this fade.
  if (EnergyFillBtn->interactable) FadeSoundOf(*EnergyFillBtn);
  Trigger(*energyText, "FadeOut");
}

void CalculationScript::CheckEnergyTap(float) {
  const float pulled = EnergyFillSlider->Value();
  // Set before the early return, so that even a pull too small to fill has a speed for sliding
  // back in WorkControls.
  sliderFraction = pulled * fracValue;
  if (pulled < 0.1f) return;
  canFill = true;
  FillEnergy();
}

// Only sets the targets; FillTank moves the energy step by step. With 70 in the tank and 50 in the
// bank, 30 is taken and the targets are 100 and 20. With 12 in the bank they are 82 and 0.
void CalculationScript::FillEnergy() {
  const float take = std::min(EnergyPoolStorage, kFullTank - Energy());
  _finalEnergyValue = Energy() + take;
  _finalPoolStorage = EnergyPoolStorage - take;
}

void CalculationScript::ShowEnergyReminder(int energyRequired) {
  // A close still pending from an earlier reminder would cut this one short of its five seconds.
  Cancel("CloseEnergyReminder");
  Replay(*EnergyReminder);
  EnergyReminderText->text =
      Format("You need atleast {} Energy to buy this station", energyRequired);
  CallAfter("CloseEnergyReminder", 5, [this] { CloseEnergyReminder(); });
}

void CalculationScript::CloseEnergyReminder() {
  Cancel("CloseEnergyReminder");
  EnergyReminder->SetActive(false);
}

Routine CalculationScript::FadeOut(Ref<AudioSource> source, float fadeTime) {
  const float startVolume = source->volume;
  while (source->volume > 0) {
    source->volume = std::max(0.0f, source->volume - startVolume * Time::FrameTime() / fadeTime);
    co_await NextFrame();
  }
  source->Stop();
  source->volume = startVolume;
}

float CalculationScript::EngineBonus() {
  return static_cast<float>(FleetManager::fleetRewardCardBonusNameList.at("Train Engine"));
}

// DecreasingRate is the burn of one physics step, not of a second. Notch 1 burns nothing and
// leaves the last rate standing.
void CalculationScript::BurnEnergy(float bonus) {
  if (Energy() <= 0 || Multi() <= 1) return;
  DecreasingRate = Time::StepTime() * Multi() * TimeDuration() / bonus;
  SetEnergy(Energy() - DecreasingRate);
}

// The tank gains exactly what the bank loses, and filling ends at the targets: left on, it would
// top the tank up for ever.
void CalculationScript::FillTank() {
  const float step = kFillPerSecond * Time::StepTime();
  // Burning during a fill moves the tank away from its target, so the bank's target is what then
  // ends the fill. The smaller remainder keeps either target from being passed.
  const float left = std::min(_finalEnergyValue - Energy(), EnergyPoolStorage - _finalPoolStorage);
  const float moved = std::clamp(left, 0.0f, step);
  SetEnergy(Energy() + moved);
  EnergyPoolStorage -= moved;
  canFill = left > step;
}

void CalculationScript::WorkControls() {
  Slider& throttle = *EnergyMultiplier;
  // Acts on the lock set at the end of the previous step. At 0.25 a second, a slide from 1.3 to
  // 0.6 takes 2.8 seconds.
  if (!throttle.interactable) throttle.SetValue(throttle.Value() - 0.25f * Time::StepTime());
  if (!_fillSliderisPressed || Energy() < kNearlyEmpty) {
    EnergyFillSlider->SetValue(EnergyFillSlider->Value() - sliderFraction * Time::StepTime());
  }
  SetFillUsable(EnergyPoolStorage >= 0.2f && Energy() < kNearlyFull);
  throttle.interactable = Energy() > kNearlyEmpty && !gamemanager::SlowDown;
}

void CalculationScript::SetFillUsable(bool usable) {
  for (Control* control : std::array<Control*, 2>{&*EnergyFillSlider, &*EnergyFillBtn}) {
    // The exchange comes first so that the new state is stored in either case. This runs at each
    // physics step, and only the change from usable to unusable may start a fade.
    if (std::exchange(control->interactable, usable) && !usable) FadeSoundOf(*control);
  }
}

void CalculationScript::TurnNeedles() {
  energyGauge_->RotateNeedle(Energy(), 0, kFullTank);
  multiplierNeedle->rotation =
      LerpAngle(multiplierNeedle->rotation, GetNeedleRotation(Saturate(Multi())), Time::StepTime());
  // A camera speed of 15 is half of the range and puts the needle at -87.5.
  const float share = TrainStopped() ? 0 : InverseLerp(0, 30, _CameraSpeed);
  mainGaugeNeedle->rotation = Lerp(45.0f, -220, share);
}

void CalculationScript::ShowMulti() { multiplierText->text = FormatGeneral(Multi()) + "X"; }

void CalculationScript::ShowEnergy() {
  const bool full = Energy() >= kNearlyFull;
  // Compared in tenths, the precision shown, so the text is rebuilt only when it would differ. -1
  // stands for "Full" and cannot match a real level, which is never below 0.
  if (shownEnergy_.Changes(full ? -1 : std::round(Energy() * 10.0))) {
    energyText->text = full ? "Full" : FormatN(Energy(), 1);
  }
}

void CalculationScript::ShowBank() {
  EnergyPoolStorage = std::max(EnergyPoolStorage, 0.0f);
  if (shownBank_.Changes(EnergyPoolStorage)) {
    poolStorageRemaining->text = gamemanager::FormatNumberWithoutCurrency(EnergyPoolStorage);
    storageEnergyReminder->SetEnabled(EnergyPoolStorage == 0);
    if (EnergyPoolStorage == 0) storageEnergyReminder->text = "No energy in bank";
  }
  if (shownPace_.Changes(AnimationSpeed)) {
    for (const Ref<Label>& notice : {currentEnergyReminder, storageEnergyReminder}) {
      notice->Owner().Get<Animator>()->speed = AnimationSpeed;
    }
  }
}

}  // namespace rv
