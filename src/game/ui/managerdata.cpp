/*
 * Keeps the player's counts, upgrade levels, ownership flags and selections in the settings store
 * and holds no copy of its own, so a getter reflects the store at the moment of the call. Setters
 * go through Add, which takes a difference, or Write, which takes the new value; mixing the two up
 * corrupts the stored number. Awake fills in missing keys and publishes the instance that other
 * classes reach through manager.
 */
#include "game/ui/managerdata.h"

#include <climits>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/StoredKeys.h"

namespace game {

engine::Handle<managerdata> managerdata::manager;

namespace {

engine::SettingsStore& Store() {
  return engine::SettingsStore::Current();
}

int Read(std::string_view key) {
  return Store().GetInt(key);
}

void Write(std::string_view key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

void Write(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  Store().Save();
}

// Reads, adds and writes back, stopping at the int limits. With 2147483000 stored, adding 1000
// would overflow, so 2147483647 is written and the event logged.
void Add(std::string_view key, int amount) {
  const int stored = Read(key);
  int sum = 0;
  if (__builtin_add_overflow(stored, amount, &sum)) {
    // The sign of the amount is enough to pick the limit, since a sum can pass the top only by a
    // positive amount and the bottom only by a negative one.
    sum = amount > 0 ? INT_MAX : INT_MIN;
    engine::Log::Write("managerdata: \"" + std::string(key) + "\" would leave the int range; kept at " +
                       std::to_string(sum));
  }
  Write(key, sum);
}

// Tests for the key's presence, not its value, so a stored 0 counts as set: a player who turned
// the sound off does not find it on again at the next Awake.
void WriteIfAbsent(std::string_view key, int value) {
  if (!Store().HasKey(key)) Write(key, value);
}

void WriteIfAbsent(std::string_view key, std::string_view value) {
  if (!Store().HasKey(key)) Write(key, value);
}

}  // namespace

void managerdata::Awake() {
  WriteIfAbsent(storedkey::key, 0);
  WriteIfAbsent(storedkey::coin, 0);
  WriteIfAbsent(storedkey::coinmuving, 0);
  WriteIfAbsent(storedkey::van, 0);
  WriteIfAbsent(storedkey::setting, 1);
  WriteIfAbsent(storedkey::fly, 0);
  manager = this;
  WriteIfAbsent(storedkey::itemfly, 0);
  WriteIfAbsent(storedkey::giay, 0);
  WriteIfAbsent(storedkey::magnet, 0);
  WriteIfAbsent(storedkey::x2, 0);
  WriteIfAbsent(storedkey::vanchinh, 1);
  WriteIfAbsent(storedkey::vantron, 0);
  WriteIfAbsent(storedkey::vancamap, 0);
  // The value stored is itself a key name, that of the design marked as owned just above; the two
  // defaults have to agree, as do those of nvgirl and nowcharacter below.
  WriteIfAbsent(storedkey::selectedvan, storedkey::vanchinh);
  WriteIfAbsent(storedkey::nvchinh, 0);
  WriteIfAbsent(storedkey::nvgirl, 1);
  WriteIfAbsent(storedkey::nvgau, 0);
  WriteIfAbsent(storedkey::nowcharacter, storedkey::nvgirl);
  Store().Save();
}

int managerdata::getkey() const {
  return Read(storedkey::key);
}
void managerdata::savekey(int value) {
  Add(storedkey::key, value);
}
int managerdata::Getcoin() const {
  return Read(storedkey::coin);
}
// Every call adds again, so UImanager guards it with banked_ to count a run's coins once.
void managerdata::savecoin(int coin) {
  Add(storedkey::coin, coin);
}
int managerdata::getmuving() const {
  return Read(storedkey::coinmuving);
}
void managerdata::savemuving(int maxmuving) {
  if (maxmuving > getmuving()) Write(storedkey::coinmuving, maxmuving);
}
int managerdata::getvan() const {
  return Read(storedkey::van);
}
void managerdata::savevan(int value) {
  Add(storedkey::van, value);
}
int managerdata::getsetting() const {
  return Read(storedkey::setting);
}
// Replaces the value because changesound passes the new state; adding 0 to a stored 1 would never
// turn the sound off.
void managerdata::savesetting(int value) {
  Write(storedkey::setting, value);
}
int managerdata::GetFly() const {
  return Read(storedkey::fly);
}
void managerdata::SaveFly(int value) {
  Add(storedkey::fly, value);
}

int managerdata::GetDataItemFly() const {
  return Read(storedkey::itemfly);
}
void managerdata::SaveDataItemFly(int value) {
  Add(storedkey::itemfly, value);
}
int managerdata::GetDataItemGiay() const {
  return Read(storedkey::giay);
}
void managerdata::SaveDataItemGiay(int value) {
  Add(storedkey::giay, value);
}
int managerdata::GetDataItemMagnet() const {
  return Read(storedkey::magnet);
}
void managerdata::SaveDataItemMagnet(int value) {
  Add(storedkey::magnet, value);
}
int managerdata::GetDataItemX2() const {
  return Read(storedkey::x2);
}
void managerdata::SaveDataItemX2(int value) {
  Add(storedkey::x2, value);
}

int managerdata::Getvanchinh() const {
  return Read(storedkey::vanchinh);
}
// Ownership is a flag, so storing 1 twice still leaves 1, where adding would make it 2.
void managerdata::Savevanchinh(int value) {
  Write(storedkey::vanchinh, value);
}
int managerdata::Getvantron() const {
  return Read(storedkey::vantron);
}
void managerdata::Savevantron(int value) {
  Write(storedkey::vantron, value);
}
int managerdata::Getvancamap() const {
  return Read(storedkey::vancamap);
}
void managerdata::Savevancamap(int value) {
  Write(storedkey::vancamap, value);
}
std::string managerdata::Getvanuser() const {
  return Store().GetString(storedkey::selectedvan);
}
void managerdata::Savevanuser(std::string_view value) {
  Write(storedkey::selectedvan, value);
}

int managerdata::GetCharacternvchinh() const {
  return Read(storedkey::nvchinh);
}
void managerdata::SetCharacternvchinh(int value) {
  Write(storedkey::nvchinh, value);
}
int managerdata::GetCharacternvgirl() const {
  return Read(storedkey::nvgirl);
}
void managerdata::SetCharacternvgirl(int value) {
  Write(storedkey::nvgirl, value);
}
int managerdata::GetCharacternvGau() const {
  return Read(storedkey::nvgau);
}
void managerdata::SetCharacternvGau(int value) {
  Write(storedkey::nvgau, value);
}
std::string managerdata::Getnowcharacter() const {
  return Store().GetString(storedkey::nowcharacter);
}
// UImanager compares this string with the names of the model objects to choose the one to show, so
// it must match one exactly.
void managerdata::Setnowcharacter(std::string_view value) {
  Write(storedkey::nowcharacter, value);
}

int managerdata::Getprice(int valuelv) const {
  static constexpr int kPrices[] = {500, 1500, 3000, 10000, 30000, 100000};
  // Checked before indexing, because Add sets no bounds on a level: level 5 gives 100000, while 6
  // or -1 gives 0. The limit follows the table's size, so a price appended there extends the range
  // by itself.
  if (valuelv < 0 || valuelv >= static_cast<int>(std::size(kPrices))) return 0;
  return kPrices[valuelv];
}

}  // namespace game
