#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
struct Avatar;
class GameObject;
}  // namespace engine

namespace game {

/// The chaser: the figure that runs close behind the runner at the start of a run and after every
/// stumble. While it is close, a second stumble lets it catch the runner, which ends the run.
class emty : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<emty> emtyplayer;
  /// Stumble counter: a stumble that brings it to 2 is a catch.
  static int die;
  /// The chaser is close behind the runner.
  static bool isfolowplayer;
  /// A stumble may call the chaser (cleared for 0.1 s after each call).
  static bool alowcallhere;
  /// Set by the scene's animations; cleared once the chaser has closed up.
  static bool isactac;

  /// Its animator, taken from its own object before its first frame.
  engine::Handle<engine::Animator> amin;
  /// The visible figure: the first child unless the level's look replaces it.
  engine::Handle<engine::GameObject> con;
  /// The object whose animator gets the look's skeleton.
  engine::Handle<engine::GameObject> enemy;
  /// The two other figures and their skeletons.
  engine::Handle<engine::GameObject> siren, granny;
  std::shared_ptr<const engine::Avatar> sirenAvatar, grannyAvatar;
  engine::Handle<engine::GameObject> playertaget;

  void Start() override;
  void Update() override;

  /// Comes close and follows for a while.
  engine::Routine animationrunplay();
  /// Counts a stumble; the second close one is a catch.
  void startatact();
  /// Closes the call gate for 0.1 s.
  engine::Routine alowcalltheactact();
  /// The catch pose.
  void OnanimationCash();
  /// A flight starts: the chaser goes away.
  void exittheactack();
  /// The in-place restart puts the chaser back as it started.
  void ResutTranformemty();
  /// The resume countdown freezes the chaser's animation and runs it again.
  void OnthePause();
  void OntheResume();
  /// For the scene's animations.
  void Agan();
  void actac();
  void actacisfolowplayer();
  void intheplay();
  void jump();
  void ExitJump();

 private:
  engine::Routine waitPlay();
  void SetAnimatorBool(const char* name, bool value);
};

}  // namespace game
