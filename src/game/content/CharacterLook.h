#pragma once
#include <string>

#include "engine/core/Math.h"

namespace game {

/// The colours and extras of one character built on the shared rig.
struct CharacterLook {
  /// The model's name, as the game looks it up ("nvchinh", "nvgirl", "nvgau", "chaser").
  std::string name;
  engine::Vec4 skin;
  engine::Vec4 hair;
  engine::Vec4 shirt;
  engine::Vec4 trousers;
  engine::Vec4 shoes;
  enum class Head { Cap, Ponytail, BearEars, GuardHat } head = Head::Cap;
  engine::Vec4 hat;
  /// Whole-body scale (1 is a 1.75 m runner).
  float scale = 1;

  /// The three runner characters and the chaser.
  static CharacterLook Boy();
  static CharacterLook Girl();
  static CharacterLook Bear();
  static CharacterLook Guard();
  /// The chaser's two other looks: a police officer and a granny.
  static CharacterLook Siren();
  static CharacterLook Granny();
  /// The monster levels' chaser: big and green.
  static CharacterLook Monster();
  /// The first distance levels' flying chaser: a stern teacher.
  static CharacterLook Teacher();
};

}  // namespace game
