// The sound player and its ten sources, one clip each.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/SoundClips.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/ui/Soundmanager.h"

namespace game::mainlv {

void BuildSoundmanager(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Soundmanager");
  for (const char* name : {"backgroud", "police", "slide", "coin", "rung", "Getitem", "Uiclick", "PlayAgian",
                           "newhighscore", "destroy"}) {
    engine::GameObject& child = scene.CreateObject(name, &root.transform());
    auto& source = child.AddComponent<engine::AudioSource>();
    source.clip = SoundClips::Get(name);
    // Only the music loops; it starts with the scene and the player holds it until a run begins.
    const bool music = std::string(name) == "backgroud";
    source.loop = music;
    source.playOnAwake = music;
    source.volume = music ? 0.45f : 0.8f;
  }
  root.AddComponent<Soundmanager>();
}

}  // namespace game::mainlv
