/*
 * Swaps the start view and the buy menu by toggling their objects, and tells the runner about each
 * change. Opening the buy menu also looks up the camera child and stops this object's animator;
 * returning sets that camera's projection and enables the animator on the root. Missing objects
 * and components are skipped.
 */
#include "game/ui/Showandhide.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/runner/Playermuving.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void Showandhide::backcameratobehigh() {
  Show(MEnubuy, true);
  Show(thismenu, false);
  if (Playermuving* runner = Playermuving::player.get()) runner->OpenMenu3D();
  // Child indices start at 0, so 2 is the third; with fewer children cam becomes null and
  // gotothemain skips the camera setup.
  engine::Transform* third = transform().GetChild(2);
  cam = third ? &third->gameObject() : nullptr;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void Showandhide::gotothemain() {
  Show(thismenu, true);
  if (Playermuving* runner = Playermuving::player.get()) runner->loadinganimation();
  Show(MEnubuy, false);
  Show(map, true);
  if (engine::GameObject* view = cam.get()) {
    if (auto* camera = view->GetComponent<engine::Camera>()) {
      camera->orthographic = false;
      camera->farClipPlane = 100;
    }
  }
  if (auto* animator = transform().root().gameObject().GetComponent<engine::Animator>())
    animator->SetEnabled(true);
}

}  // namespace game
