#include "game/ui/autoscale.h"

#include "engine/core/StaticState.h"
#include "engine/ui/Text.h"
#include "game/runner/Playermuving.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<autoscale>, autoscale::atsc);

namespace {

std::string Prefixed(std::string_view zeros, std::string_view shown) {
  std::string text(zeros);
  text += shown;
  return text;
}

/// Applies `rule` until the text stops changing: a number written plain settles at once, so the
/// display never shows it half-padded (the coin rule needs two rewrites for most counts).
void Settle(const engine::Handle<engine::Text>& handle, std::string (*rule)(std::string_view)) {
  engine::Text* text = handle.get();
  if (!text) return;
  for (;;) {
    std::string next = rule(text->text);
    if (next.size() == text->text.size()) return;
    text->text = std::move(next);
  }
}

}  // namespace

std::string autoscale::WithScoreZeros(std::string_view shown) {
  const std::size_t n = shown.size();
  if (n < 3) return Prefixed("0000", shown);
  if (n == 3) return Prefixed("000", shown);
  if (n == 4) return Prefixed("00", shown);
  if (n == 5) return Prefixed("0", shown);
  return std::string(shown);
}

std::string autoscale::WithCoinZeros(std::string_view shown) {
  const std::size_t n = shown.size();
  if (n < 2) return Prefixed("000", shown);
  if (n == 2) return Prefixed("00", shown);
  if (n == 3 || n == 4) return Prefixed("0", shown);
  return std::string(shown);
}

void autoscale::Start() {
  atsc = this;
}

void autoscale::Update() {
  if (Playermuving::isplay) toscale();
}

void autoscale::toscale() {
  Settle(distance, &WithScoreZeros);
  Settle(valuecointxt, &WithCoinZeros);
}

}  // namespace game
