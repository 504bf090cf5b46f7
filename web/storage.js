// Runs inside the game's module before it starts (linked with --pre-js). The settings store lives in
// /data, a folder in memory that IndexedDB keeps: before main runs the folder is filled from
// IndexedDB, and after every commit of the store (StorageSync::Request in C++) it is copied back.
//
// When IndexedDB cannot be read (storage turned off, a private window, a damaged database) the game
// starts from first-run values in memory and never writes back, so whatever the database holds is
// left as it is. A copy that fails (the storage is full) is logged and tried again at the next save;
// until then the values live in memory.
Module['arguments'] = ['--data-dir', '/data', '--log', '/tmp/switchyard.log', '--verbose'].concat(
    Module['arguments'] || []);

Module['storage'] = {
  // 'loading', then 'ready' (kept in IndexedDB) or 'unavailable' (memory only).
  state: 'loading',
  reason: '',
  copying: false,
  again: false,
  failing: false,
  idle: [],
};

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var storage = Module['storage'];
  function unavailable(error) {
    storage.state = 'unavailable';
    storage.reason = String(error && (error.message || error.name) || error);
    try { FS.unmount('/data'); } catch (e) {}
    err('Browser storage: IndexedDB cannot be read (' + storage.reason +
        '); progress is kept only while this page is open, and the stored data is left untouched');
  }
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    unavailable(e);
    return;
  }
  addRunDependency('storage');
  FS.syncfs(true, function(error) {
    if (error) {
      unavailable(error);
    } else {
      storage.state = 'ready';
    }
    removeRunDependency('storage');
  });
});

// One copy at a time; a request during a copy runs one more after it, so the last commit always
// lands.
Module['persistFiles'] = function() {
  var storage = Module['storage'];
  if (storage.state !== 'ready') return;
  if (storage.copying) {
    storage.again = true;
    return;
  }
  storage.copying = true;
  FS.syncfs(false, function(error) {
    storage.copying = false;
    if (error && !storage.failing) {
      err('Browser storage: progress could not be copied to IndexedDB (' +
          String(error.message || error.name || error) + '); trying again at the next save');
    } else if (!error && storage.failing) {
      err('Browser storage: progress is copied to IndexedDB again');
    }
    storage.failing = !!error;
    if (storage.again) {
      storage.again = false;
      Module['persistFiles']();
      return;
    }
    storage.idle.splice(0).forEach(function(resolve) { resolve(!error); });
  });
};

// Resolves once no copy is running: true when the last one succeeded.
Module['storageIdle'] = function() {
  var storage = Module['storage'];
  return new Promise(function(resolve) {
    if (storage.copying) {
      storage.idle.push(resolve);
    } else {
      resolve(storage.state === 'ready' && !storage.failing);
    }
  });
};
