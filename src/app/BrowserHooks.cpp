// What the page (web/page.js) and tools/web-test ask the game in the browser, called from
// JavaScript through the module's ccall. Nothing here runs unless the page calls it.
#include <emscripten.h>

#include <string>

#include "app/JsonText.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/scenes/RunSummary.h"

extern "C" {

/// The game's state as one JSON object: the scene, frames and seconds so far, and the fields of the
/// headless run's summary (the runner's lane and distance). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* switchyard_status() {
  static std::string json;
  json = "{\"scene\":" + app::JsonString(engine::Scene::exists() ? engine::Scene::Current().name() : "") +
         ",\"frames\":" + std::to_string(engine::Time::frameCount()) +
         ",\"time\":" + app::JsonNumber(engine::Time::unscaledTime());
  for (const auto& [name, value] : game::RunSummaryFields())
    json += "," + app::JsonString(name) + ":" + value;
  json += "}";
  return json.c_str();
}

/// Reads an int from the settings store (the fallback when absent or of another kind).
EMSCRIPTEN_KEEPALIVE int switchyard_stored_int(const char* key, int fallback) {
  return engine::SettingsStore::Current().GetInt(key, fallback);
}

/// Writes an int to the settings store and saves it, as the game saves its values.
EMSCRIPTEN_KEEPALIVE void switchyard_store_int(const char* key, int value) {
  engine::SettingsStore& store = engine::SettingsStore::Current();
  store.SetInt(key, value);
  store.Save();
}
}
