#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class AnimatorController;
class Animator;
class Button;
class GameObject;
class Image;
class Rigidbody;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The play scene's interface controller: the start sequence and tap-to-start, the in-run display
/// and its speed-up, the power-up timer bars, the lost screen with save-me, the results and the
/// replay, the mystery box, the head-start button and the settings. Its run-wide values are static
/// because the runner, the input and the power-ups write them without holding the interface. The
/// scene references below are set by the scene; a missing one is skipped.
class UImanager : public engine::Behaviour {
 public:
  /// The single instance; set when it wakes (and again by SetingInStart).
  static engine::Handle<UImanager> uimanager;
  /// Score of the current run. Written only by the runner; 0 at scene start and once the results
  /// show it.
  static int distanceValue;
  /// Coins collected in the current run; 0 at scene start and once the results show them.
  static int coin;
  /// Score of the next speed-up step: 5000 at program start, 1000 when play starts (the camera rig
  /// sets it), 5000 again when the player gives up.
  static int coinforuplv;
  /// The player may mount a hoverboard by double tap; true from scene start, false for 3 s after a
  /// continue.
  static bool getvan;
  /// A key payment is being processed.
  static bool selectkey;
  /// The runner is being put back on the track by a continue.
  static bool Playnowintheseleckey;

  /// Real seconds the save-me offer stays open before it declines by itself; its ring drains over
  /// them (held while the game is paused, or the application is).
  static constexpr float kSaveMeSeconds = 5;

  // The start sequence and the run display.
  /// Frames per second the application aims for.
  int frameRate = 60;
  engine::Handle<engine::GameObject> paneloading;
  /// The loading bar, 0 to 99.
  engine::Handle<engine::Slider> Ontheloading;
  /// The start screen, the tap-to-start area, the level map of the campaign and its instructions.
  engine::Handle<engine::GameObject> panelmain, tabToStart, levelMap, showInstructionPanel;
  engine::Handle<engine::GameObject> btnplay;
  /// The in-run display: score, coins, score still to beat the best, frame-rate readout.
  engine::Handle<engine::GameObject> panelcoin;
  engine::Handle<engine::Text> distanceText, coinmain, gettex, SHOW;
  /// Start-screen counters: best score ("High score" while there is none), keys, hoverboards, coins.
  engine::Handle<engine::Text> ShowHighscor3D, showkey, showvan, showcoin;
  /// Keys owned, on the save-me panel.
  engine::Handle<engine::Text> yourkey;
  /// Timer bars of the hoverboard, magnet, double coins, sneakers and jetpack, and their frames.
  engine::Handle<engine::Slider> timeriteam, timeriteamhut, timeriteamx2, timeriteamgiay, timeriteambay;
  engine::Handle<engine::GameObject> panelslidervan, panelsliderhut, panelsliderx2, panelslidergiay,
      panelsliderbay;
  /// The time-scale slider (its value / 100 is the time scale) and the last scale it set.
  engine::Handle<engine::Slider> timer;
  float Slidertimerdowload = 1;
  /// The hoverboard bar may end the hoverboard when it runs out (false while a new board replaces it).
  bool alowdelay = true;
  /// Tick counter of the magnet bar.
  int valuex2 = 0;
  /// Smoothed step time of the frame-rate readout.
  float deltaTime = 0;
  /// The camera rig, and its opening animation.
  engine::Handle<engine::GameObject> camerafolow;
  engine::Handle<engine::Animator> amin;
  engine::Handle<engine::Rigidbody> playerRigidbody;
  /// The controller the runner's model plays during a run.
  std::shared_ptr<const engine::AnimatorController> MainplayerAnimator;

  // The lost screen, save-me, results and replay.
  /// The save-me panel, its countdown ring and the keys it asks for.
  engine::Handle<engine::GameObject> panelseleckey;
  engine::Handle<engine::Image> timerforkey;
  engine::Handle<engine::Text> yourkeyneed;
  int needkey = 0;
  /// Deaths of this run that opened an offer.
  int checkthedie = 0;
  /// A death may open the save-me offer; cleared while one death is being handled.
  bool alowcall = true;
  /// The not-enough-keys panel.
  engine::Handle<engine::GameObject> notinapkey;
  /// The results: the screen shown after the offer is declined, and its lost panel.
  engine::Handle<engine::GameObject> mainPanel, panellost;
  /// The run beat the best score.
  bool showthenewsocore = false;
  /// The new-high-score panel with its score, and its character showcase.
  engine::Handle<engine::Text> newsoccoretxt;
  engine::Handle<engine::GameObject> newcoinmaxmung, opennewHideSocore;
  /// Parent of one showcase model per character, and the models collected from it.
  engine::Handle<engine::Transform> Lischaracter;
  std::vector<engine::Handle<engine::GameObject>> showlisChaRacTer;
  /// Best score on the lost panel and on the results; the run's score and coins counted up; the
  /// stored coins and keys.
  engine::Handle<engine::Text> showhighscoreinpanellost, yourcoinmuving, yourcoinmuvingnow, yourcoinnow,
      yourcoin, yourkeytxt;
  engine::Handle<engine::GameObject> BtnPause;
  /// The restart button of the results.
  engine::Handle<engine::GameObject> Playagainshowhide;
  /// An in-scene restart is allowed.
  bool calll = true;

  // The mystery box.
  engine::Handle<engine::GameObject> panelbox, showieffcts, showtexbox;
  engine::Handle<engine::Text> yourrandumitembox;
  /// The box may be tapped open; the panel may be closed; the box on show was bought in the shop.
  bool alowopen = true;
  bool Closebox = true;
  bool buyitemboxintheshop = false;
  /// The box panel's animator: flags "box" and "open", state "mian".
  engine::Handle<engine::Animator> boxanimation;

  // The head-start button.
  engine::Handle<engine::Button> btnitemfly;
  engine::Handle<engine::Text> CountItemFly;
  /// The in-run power-up display; its animator has the flag "clic".
  engine::Handle<engine::GameObject> panelshowitem;
  /// The head-start button accepts a tap.
  bool delayforgetitemfly = true;
  engine::Handle<engine::GameObject> shoppanel;

  // Settings.
  engine::Handle<engine::GameObject> showsetting, notshowsound, shadowOn, shadowOf;
  engine::Handle<engine::Text> showsown, qualityText;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Start of the scene and of a run.
  /// The scene-start block: counters, panels hidden, the loading bar started.
  void SetingInStart();
  engine::Routine Loadingonthestart();
  /// Refreshes the start-screen counters.
  void awakemainmenu();
  /// The tap-to-start: the opening of a run begins.
  void play();
  engine::Routine Playdelay();
  /// The campaign's instructions (hidden in the endless run), the level map's close, its reopening.
  void Run();
  void MapClose();
  engine::Routine WaitDistanceRunPanel();
  /// The time-scale slider's handler.
  void Ontherchangetimer();
  /// Writes the score and the run's coins to the in-run display.
  void Geetcoin();

  // Timer bars, ticking every 0.1 s of scaled time; the arguments are ignored, the lengths come from
  // the stored upgrade levels. Each sets its power-up's flag and, when it runs out, tells the runner
  // to end it; a second pickup while one runs starts a fresh full bar.
  engine::Routine delayslideritem(int value, std::string nameitem);
  engine::Routine delayslideritemhut(int value);
  engine::Routine delayslideritemx2(int value);
  engine::Routine delayslideritemgiay(int value);
  engine::Routine delayslideritembay(int value);
  /// Bar length in ticks for upgrade level `value`: value × 30 + 100.
  static int Getvalueslider(int value);
  /// Stops the five bars' sliders (the runner died).
  void DeleteAllSlider();

  // Death, save-me and the results.
  /// The runner died (perhaps reported twice for one death): the first-game mark and the best score
  /// are stored; the save-me offer opens once per death.
  void Lost();
  /// A level was completed: the new-best test and the first-game mark only; no offer follows.
  void LostMe();
  engine::Routine delayforAgain();
  /// Keys a continue after death number `deaths` of a run costs: 1, 2, then 2 to the power of it.
  static int KeysForDeath(int deaths);
  /// Save-me panel: continue with keys, by advertisement, or decline.
  void ontheseleckey();
  void ClickWatchAdsForSaveMe();
  /// Called by the advertising facade when the save-me reward is granted.
  void SaveMeWithWatchAds();
  void SaveMeCancel();
  void showNorinnapkey();
  void Hidenotinnapkey();
  engine::Routine playopenmenumainsocore();
  engine::Routine delayforcoinmuving(int score, int coins);
  void RePlay();
  /// New-high-score panel: tap to continue, the character showcase, the stored balances.
  void tabtabcontinued();
  void LoaDingcharacterOnshowNewHideSocore();
  void GetAllValueToPanelCoinLost();
  /// Results: restart in place (the endless run) or reload at once (the campaign).
  void playAgain();
  /// Back to the start screen of the play scene.
  void Again();
  /// Leave the play scene: the main menu, the first scene, the application.
  void gotohome();
  void MainMenu();
  void ExitGame();

  // The mystery box.
  void openbox();
  void tabtothebox();
  void tabtoclosebox();
  void WatchToGetCoins();
  void Reward1000Coins();

  // The head-start button.
  void showitembuyflylong();
  engine::Routine timerforshowbtnitem();
  void ClicOnFly();
  engine::Routine GetFlyItem();
  void OnOpenFlyAgain();
  void CloseShop();

  // Settings.
  void cliconthesetting();
  void closeonthesetting();
  void changesound();
  void QualitySetting();
  void ResetQuality();
  void LoadDataSound();

 private:
  /// Counters to 0, the run's panels and bars hidden, the start screen ready; with `loading` the
  /// loading bar runs first, otherwise the start screen shows at once.
  void ResetRunDisplay(bool loading);
  /// The magnet, double-coins and sneakers bars: `flag` is the power-up's, `item` the name the
  /// runner ends it by, `level` its stored upgrade level.
  engine::Routine TimedBar(bool* flag, std::string item, int level, int which);
  engine::Routine SaveMeCountdown();

  void ContinueRun();
  engine::Routine playnowintheseleckey();
  engine::Routine Delayvankey();
  engine::Routine waitLoadingreplay();
  engine::Routine taptocontinuedinthenewsocore();
  /// The results' count-up and balances (results step 3).
  void ShowResults();
  engine::Routine playagain();
  engine::Routine DelayforOpen();
  engine::Routine delayOpen();
  void randumiteminthebox();
  void ShowSoundState();
  /// The in-scene restart's branch of the endless run.
  void RestartInPlace();
  /// The timer bar and frame of one power-up.
  void ShowBar(const engine::Handle<engine::Slider>& bar, const engine::Handle<engine::GameObject>& frame,
               bool shown);
  /// The head-start button's look and touch on or off, leaving it shown.
  void SetHeadStartLive(bool live);
  /// "Mode" names a campaign mode ("Distance" or "Rescue"); anything else is the endless run.
  static bool CampaignMode();

  /// A save-me offer is open and not yet answered.
  bool offerOpen_ = false;
  engine::RoutineRef offerCountdown_;
  /// The run's coins were banked (once per run, whatever path reaches the results).
  bool banked_ = false;
  /// A level's finish has begun: deaths open no offer.
  bool levelFinished_ = false;
  /// The replay the results queued, cancelled by a restart in place.
  engine::RoutineRef replay_;
  /// The latest 2 s close delay of the box, restarted by each tap.
  engine::RoutineRef closeDelay_;
  /// The box on show has given its reward.
  bool boxRewarded_ = false;
  /// A Return pressed while loading taps the start panel as soon as it shows.
  bool startQueued_ = false;
  /// The application is paused (its window lost the focus or was minimised).
  bool applicationPaused_ = false;
  /// The camera's far plane before a decline cut it to 3, for a restart in place.
  float farClipBeforeResults_ = 0;
};

}  // namespace game
