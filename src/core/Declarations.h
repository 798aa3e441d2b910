/*
 * Keeps includes out of the headers; a source that uses a member of these types has to include the
 * definition itself.
 */
#pragma once

// The classes that headers refer to without needing their definitions.
namespace rv {

class Animator;
class AudioSource;
class Button;
class Image;
class Label;
class Plate;
class PlaylistController;
class Scrollbar;
class ScrollView;
class Slider;
class SpriteRenderer;
struct Picture;

class CalculationScript;
class Car;
class CEOManager;
class Character;
class ContractProduct;
class Contracts;
class DailyRewards;
class Factory;
class FactoryUpdater;
class FactoryUpgrade;
class FleetTrain;
class gamemanager;
class LoadGameData;
struct Office;
class OnlineServicesScript;
class ProductSeller;
class RewardChest;
class RewardItem;
class SaveManager;
struct Station;
class StationScript;
class store;
class storeupgrade;
class TestManager;
class TimedRewards;
class TutorialManager;
class UIStore;

// Without a stated type these enums rest on int, and their definitions must agree.
enum class TutorialPhase;
enum class TutorialPosition;

// Being inline, it lets code write rv::UIManager, but the definition must sit in this same
// namespace.
inline namespace RezizadeVazuruRur {
class UIManager;
}

}  // namespace rv
