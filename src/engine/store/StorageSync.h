#pragma once

namespace engine {

/// On a desktop the store's file is on the device once SQLite has written it. In the browser the
/// page's files live in memory and the page copies them to IndexedDB (web/storage.js): Request asks
/// for that copy after a commit. Copies run in the background, one at a time; a request during a
/// copy starts another after it, so the last commit always reaches IndexedDB.
class StorageSync {
 public:
  static void Request();
};

}  // namespace engine
