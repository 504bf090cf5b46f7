#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
std::filesystem::path DataPathOf(const RuntimeSettings& settings) {
  return settings.dataPath.empty() ? Application::DefaultDataPath() : settings.dataPath;
}
}  // namespace

Runtime::Runtime(RuntimeSettings settings)
    : store_(DataPathOf(settings) / "settings.db"), sceneManager_(std::move(settings.buildList)) {
  Time::Reset();
  Application::Reset();
  Input::Reset();
  AudioListener::Reset();
  Application::SetDataPath(DataPathOf(settings));
  Screen::SetSize(settings.screenWidth, settings.screenHeight);
  Random::InitState(settings.seed);
}

Runtime::~Runtime() = default;

bool Runtime::LoadFirstScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneManager_.buildList().size())) return false;
  sceneManager_.LoadNow(scene_, buildIndex);
  return true;
}

void Runtime::RunFrame(double realSeconds) {
  Input::BeginFrame();
  Time::BeginFrame(realSeconds);

  while (Time::BeginFixedStep()) {
    scene_.RunPendingStarts();
    scene_.CallFixedUpdate();
    physics_.Step(Time::fixedDeltaTime());
    // Counted before the callbacks: a routine they start waits for the next step, not this one.
    Time::CountPhysicsStep();
    physics_.DispatchContacts();
    routines_.ResumeAfterPhysicsStep();
    Time::EndFixedStep();
  }

  scene_.RunPendingStarts();

  ui_.ProcessPointer();
  scene_.CallUpdate();
  routines_.ResumeAfterUpdate();
  animators_.Update();
  audio_.Update();

  scene_.CallLateUpdate();

  scene_.FlushDestroys();
  sceneManager_.ApplyPendingLoad(scene_);
}

void Runtime::SetApplicationPaused(bool paused) {
  scene_.BroadcastApplicationPause(paused);
  // A phone may kill a paused game without warning: what was written so far must be on disk.
  if (paused) store_.Save();
}

}  // namespace engine
