/*
 * Caches one clip per name in a static map, so repeated requests share one object. Names the
 * synthesiser does not know are cached too, as clips without samples.
 */
#include "game/content/SoundClips.h"

#include <map>
#include <string>

#include "game/content/SoundSynth.h"

namespace game {

std::shared_ptr<const engine::AudioClip> SoundClips::Get(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
  auto found = made.find(name);
  // Synthesis runs only on a miss.
  if (found == made.end()) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::string(name);
    clip->sampleRate = SoundSynth::kSampleRate;
    clip->samples = SoundSynth::Make(name);
    found = made.emplace(std::string(name), std::move(clip)).first;
  }
  return found->second;
}

}  // namespace game
