#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

/// Owner of the core economy keys of the settings store: writes their first-run values when it is
/// created and offers one read and one write per key. Every write flushes the store at once, so a
/// purchase or a reward survives a crash right after it. Counts are plain ints with no clamp (a
/// negative balance is allowed; callers check the balance before spending), except that a sum past
/// the int range stops at its limit instead of wrapping.
class managerdata : public engine::Behaviour {
 public:
  /// The single instance (the newest one created).
  static engine::Handle<managerdata> manager;

  /// Writes the missing first-run values, in the game's order, and becomes `manager`.
  void Awake() override;

  int getkey() const;
  /// Adds `value` (may be negative) to the keys owned.
  void savekey(int value);
  int Getcoin() const;
  /// Adds `coin` (may be negative) to the coins owned.
  void savecoin(int coin);
  /// Best score ever reached.
  int getmuving() const;
  /// Stores `maxmuving` only when it beats the stored best; otherwise writes and flushes nothing.
  void savemuving(int maxmuving);
  /// Hoverboards owned.
  int getvan() const;
  void savevan(int value);
  /// Sound: 1 on, 0 off.
  int getsetting() const;
  /// Stores `value` (not added).
  void savesetting(int value);
  /// Head starts owned.
  int GetFly() const;
  void SaveFly(int value);

  /// Upgrade levels of the jetpack, super sneakers, coin magnet and double coins; Save* adds.
  int GetDataItemFly() const;
  void SaveDataItemFly(int value);
  int GetDataItemGiay() const;
  void SaveDataItemGiay(int value);
  int GetDataItemMagnet() const;
  void SaveDataItemMagnet(int value);
  int GetDataItemX2() const;
  void SaveDataItemX2(int value);

  /// Hoverboard designs owned (1) or not (0); Save* stores the value.
  int Getvanchinh() const;
  void Savevanchinh(int value);
  int Getvantron() const;
  void Savevantron(int value);
  int Getvancamap() const;
  void Savevancamap(int value);
  /// Name of the hoverboard design in use ("" when absent).
  std::string Getvanuser() const;
  void Savevanuser(std::string_view value);

  /// Characters owned (1) or not (0); Set* stores the value.
  int GetCharacternvchinh() const;
  void SetCharacternvchinh(int value);
  int GetCharacternvgirl() const;
  void SetCharacternvgirl(int value);
  int GetCharacternvGau() const;
  void SetCharacternvGau(int value);
  /// Name of the character model in use ("" when absent).
  std::string Getnowcharacter() const;
  void Setnowcharacter(std::string_view value);

  /// Coins the next upgrade step costs for a power-up at upgrade level `valuelv`: 500, 1500, 3000,
  /// 10000, 30000, 100000 for levels 0 to 5, and 0 for any other level.
  int Getprice(int valuelv) const;
};

}  // namespace game
