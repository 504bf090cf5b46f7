'use strict';
// Loads the game into the page: checks for WebGL 2, downloads the game's code (switchyard.wasm) and
// data (switchyard.data: the fonts) with a progress bar, starts the module (switchyard.js), hides
// the loading screen at the first frame, starts sound at the first tap (browsers keep sound off until
// the player touches the page), and registers the service worker that lets the game start offline.
// window.switchyard is what tools/web-test asks the game.
(function() {
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar > div');
  const statusLine = document.getElementById('status');

  function fail(reason) {
    loading.hidden = true;
    document.getElementById('reason').textContent = reason;
    document.getElementById('failed').hidden = false;
  }

  function notice(text, seconds) {
    const box = document.getElementById('notice');
    box.textContent = text;
    box.hidden = false;
    setTimeout(() => { box.hidden = true; }, seconds * 1000);
  }

  // Reads a response to the end, reporting each chunk's length.
  async function readAll(response, onBytes) {
    if (!response.ok) throw new Error(response.url + ': ' + response.status + ' ' + response.statusText);
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const all = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }

  // The browser blocks sound until the player acts; SDL's audio context is resumed at the first tap,
  // key or click (touchend, not touchstart, counts as one on phones).
  function resumeSoundOnFirstTap() {
    const events = ['pointerup', 'touchend', 'click', 'keydown'];
    function resume() {
      const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
      if (!context) return;
      if (context.state === 'suspended') context.resume();
      if (context.state === 'running') events.forEach((e) => window.removeEventListener(e, resume, true));
    }
    events.forEach((e) => window.addEventListener(e, resume, true));
  }

  function ccall(name, returns, types, args) {
    return Module.ccall(name, returns, types, args);
  }

  let firstFrame;
  const firstFrameShown = new Promise((resolve) => { firstFrame = resolve; });

  // Only a scene's name and the autopilot, so a link cannot hand the game other arguments.
  function argumentsFromAddress() {
    const query = new URLSearchParams(location.search);
    const scene = query.get('scene');
    const args = scene && /^[A-Za-z0-9_-]+$/.test(scene) ? ['--scene', scene] : [];
    // ?autopilot lets the autopilot play, ?autopilot=continues lets it continue lost runs too.
    if (query.has('autopilot')) args.push(query.get('autopilot') === 'continues' ? '--autopilot-continues' : '--autopilot');
    return args;
  }

  async function start() {
    if (!document.createElement('canvas').getContext('webgl2')) {
      fail('This browser cannot show the game: it has no WebGL 2.');
      return;
    }
    const list = await (await fetch('files.json', {cache: 'no-cache'})).json();
    const wanted = ['switchyard.wasm', 'switchyard.data'];
    const total = wanted.reduce((sum, name) => sum + list.files[name].size, 0);
    let received = 0;
    const progress = (n) => {
      received += n;
      const percent = Math.min(100, (100 * received) / total);
      bar.style.width = percent.toFixed(1) + '%';
      statusLine.textContent = 'Loading… ' + Math.floor(percent) + ' %';
    };
    const [wasm, data] = await Promise.all(
        wanted.map((name) => fetch(name + '?v=' + list.version).then((r) => readAll(r, progress))));
    statusLine.textContent = 'Starting…';

    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: argumentsFromAddress(),
      print: (line) => console.log(line),
      printErr: (line) => console.log(line),
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports)
            .then((made) => receive(made.instance, made.module))
            .catch((e) => fail('The game could not start: ' + e));
        return {};
      },
      getPreloadedPackage: () => data.buffer,
      locateFile: (name) => name + '?v=' + list.version,
      onAbort: (what) => {
        console.error('The game stopped: ' + what);
        fail('The game stopped: ' + what);
      },
      postRun: [() => requestAnimationFrame(waitForFirstFrame)],
    };
    resumeSoundOnFirstTap();
    const script = document.createElement('script');
    script.src = 'switchyard.js?v=' + list.version;
    script.onerror = () => fail('The game could not be loaded.');
    document.body.appendChild(script);
  }

  function waitForFirstFrame() {
    if (JSON.parse(ccall('switchyard_status', 'string', [], [])).frames < 1) {
      requestAnimationFrame(waitForFirstFrame);
      return;
    }
    window.switchyard.firstFrameMs = performance.now();
    loading.hidden = true;
    if (Module.storage.state !== 'ready') notice('Progress cannot be kept in this browser.', 6);
    firstFrame();
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.register('service-worker.js').catch(
          (e) => console.log('The game will not start offline: ' + e));
    }
  }

  window.switchyard = {
    /// Resolves once the game has drawn its first frame.
    shown: firstFrameShown,
    /// Milliseconds from the start of the page's navigation to the first frame.
    firstFrameMs: undefined,
    status: () => JSON.parse(ccall('switchyard_status', 'string', [], [])),
    storedInt: (key, fallback) => ccall('switchyard_stored_int', 'number', ['string', 'number'], [key, fallback]),
    storeInt: (key, value) => ccall('switchyard_store_int', null, ['string', 'number'], [key, value]),
    /// Resolves (true when the copy worked) once the store's files are in IndexedDB.
    storageIdle: () => Module.storageIdle(),
    storageState: () => Module.storage.state,
  };

  // One game per browser, as one per data folder on a desktop: two pages would each copy their
  // own store over the other's. Web Locks exist only on https:// and localhost pages.
  function playAlone(play) {
    if (!navigator.locks) {
      console.log('This page cannot tell whether the game is open in another tab too (no Web Locks)');
      return play();
    }
    return navigator.locks.request('switchyard', {ifAvailable: true}, (lock) => {
      if (!lock) {
        fail('Switchyard is already open in another tab or window. Close it, then reload this page.');
        return undefined;
      }
      return play().then(() => new Promise(() => {}));  // held while the page lives
    });
  }

  playAlone(start).catch((e) => fail('The game could not be loaded: ' + e.message));
})();
