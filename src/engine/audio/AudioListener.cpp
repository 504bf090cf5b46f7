/*
 * Keeps the listener pause in one file-local flag, so callers share it without an AudioListener
 * object.
 */
#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
bool listenerPaused = false;
}  // namespace

void AudioListener::SetPause(bool paused) {
  listenerPaused = paused;
}
bool AudioListener::paused() {
  return listenerPaused;
}
void AudioListener::Reset() {
  listenerPaused = false;
}

}  // namespace engine
