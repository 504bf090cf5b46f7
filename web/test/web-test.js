'use strict';
// Plays the browser build as a phone would, in headless Chromium (Debian's) through puppeteer-core,
// on a 540x960 touch screen: the first frame; a tap on the start screen that starts a run and the
// sound; a finger swipe that must move the runner to the right lane; a value saved and read back
// after a reload (IndexedDB); the page turned to landscape and at twice the pixel density; a second
// tab of the game, which is turned away and hides the first, whose frames stop; a reload with the
// network gone (the service worker); a damaged store file, a full IndexedDB and one that cannot be
// opened. Any page error, failed request or error the game logs fails the test. Screenshots, the
// console and a summary (sizes, time to the first frame, frame rate) go to build-web/web-test/.
// Run through tools/web-test.
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const build = path.join(root, 'build-web');
const out = path.join(build, 'web-test');
const MAX_DOWNLOAD = 3 * 1024 * 1024;
const WIDTH = 540;
const HEIGHT = 960;
// Lines the game logs when something it needs is broken.
const GAME_ERRORS = /does not compile|does not link|no OpenGL|cannot open|no font found|Settings store: cannot|Browser storage|The game stopped/;

const problems = [];
const consoleLines = [];
// Game log lines a phase provokes on purpose.
let expected = [];
const summary = {};
const started = Date.now();

function step(text) {
  console.log(`web-test: [${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
}

let checksPassed = 0;
function check(ok, what) {
  if (ok) ++checksPassed;
  else problems.push(what);
  return ok;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, 'tools', 'serve-web'), '--port', '0', '--host', '127.0.0.1', build],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('serve-web ended with ' + code)));
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const port = /localhost:(\d+)\//.exec(text);
      if (port) resolve({server, url: `http://127.0.0.1:${port[1]}/`});
    });
  });
}

// Runs `fn(...args)` in the page and returns its value (awaited). Unlike page.evaluate it does not
// count as the player touching the page, so the browser keeps sound off until the first real tap,
// as on a phone.
async function js(page, fn, ...args) {
  if (!page.cdp) page.cdp = await page.createCDPSession();
  const {result, exceptionDetails} = await page.cdp.send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`,
    returnByValue: true,
    awaitPromise: true,
    userGesture: false,
  });
  if (exceptionDetails) {
    throw new Error((exceptionDetails.exception && exceptionDetails.exception.description) || exceptionDetails.text);
  }
  return result.value;
}

async function status(page) {
  return js(page, () => window.switchyard.status());
}

async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const now = await status(page);
    if (test(now)) {
      ++checksPassed;
      return now;
    }
    if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s (game status ${JSON.stringify(now)})`);
    await sleep(50);
  }
}

async function load(page, how) {
  const begin = Date.now();
  await how();
  for (;;) {
    const at = await js(page, () => window.switchyard && window.switchyard.firstFrameMs);
    if (at !== undefined && at !== null) return {firstFrameMs: at, wallMs: Date.now() - begin};
    if (Date.now() - begin > 90000) throw new Error('no first frame within 90 s');
    await sleep(20);
  }
}

async function screenshot(page, name) {
  const file = path.join(out, name);
  await page.screenshot({path: file});
  summary.screenshots = (summary.screenshots || []).concat(path.relative(root, file));
}

async function canvasSize(page) {
  return js(page, () => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
}

// Until the game has run at least one more frame.
async function nextFrame(page) {
  const frame = (await status(page)).frames;
  while ((await status(page)).frames <= frame) await sleep(5);
}

// A finger's swipe: down, four moves and up, each in a frame of its own as a real finger's are,
// however slowly the software renderer draws.
async function swipe(page, from, to) {
  const steps = 4;
  await page.touchscreen.touchStart(from[0], from[1]);
  for (let i = 1; i <= steps; ++i) {
    await nextFrame(page);
    await page.touchscreen.touchMove(from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps);
  }
  await nextFrame(page);
  await page.touchscreen.touchEnd();
}

// Logs a page's console, and counts its errors, failed requests and error responses as problems.
function watch(page, name) {
  page.on('pageerror', (e) => problems.push(`${name}: page error: ${e.message}`));
  page.on('console', (message) => {
    const text = message.text();
    consoleLines.push(`${name} ${message.type()}: ${text}`);
    if (message.type() === 'error') problems.push(`${name}: console error: ${text}`);
    else if (GAME_ERRORS.test(text) && !expected.some((e) => e.test(text))) problems.push(`${name}: game log: ${text}`);
  });
  page.on('requestfailed', (r) => {
    if (!page.offline) problems.push(`${name}: request failed: ${r.url()} (${r.failure() && r.failure().errorText})`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400) problems.push(`${name}: HTTP ${r.status()}: ${r.url()}`);
  });
}

// Until a line of the console matches `pattern`.
async function waitForLog(pattern, seconds) {
  const until = Date.now() + seconds * 1000;
  while (!consoleLines.some((l) => pattern.test(l))) {
    if (Date.now() > until) throw new Error(`no console line like ${pattern} within ${seconds} s`);
    await sleep(50);
  }
  ++checksPassed;
}

// The store's files as IndexedDB holds them (IDBFS: database "/data", one entry per file).
function storedFiles(page) {
  return js(page, () => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result);
      keys.onerror = () => reject(keys.error);
    };
  }));
}

// Puts bytes that are no database where the store's file is kept, and drops its log.
function damageStore(page) {
  return js(page, () => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const t = open.result.transaction('FILE_DATA', 'readwrite');
      const files = t.objectStore('FILE_DATA');
      files.delete('/data/settings.db-wal');
      files.delete('/data/settings.db-shm');
      const garbage = new TextEncoder().encode('these bytes are not a SQLite database '.repeat(200));
      files.put({timestamp: new Date(), mode: 0o100644, contents: garbage}, '/data/settings.db');
      t.oncomplete = () => resolve();
      t.onerror = () => reject(t.error);
    };
  }));
}

async function main() {
  fs.rmSync(out, {recursive: true, force: true});
  fs.mkdirSync(out, {recursive: true});
  const files = JSON.parse(fs.readFileSync(path.join(build, 'files.json'), 'utf8')).files;
  const download = Object.values(files).reduce((sum, f) => sum + f.gzip, 0);
  summary.downloadBytes = Object.fromEntries(Object.entries(files).map(([name, f]) => [name, f.gzip]));
  summary.downloadMB = +(download / 1048576).toFixed(2);
  check(download <= MAX_DOWNLOAD, `the compressed download is ${summary.downloadMB} MB, more than 3 MB`);

  const {server, url} = await serve();
  const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
  const args = [
    // SwiftShader: headless Chromium offers WebGL 2 only in software.
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    // This machine's network is closed: no background connections.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run', '--disable-default-apps',
  ];
  // Chromium will not start as root with its sandbox; users are not root and keep it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
  try {
    const page = await browser.newPage();
    watch(page, 'phone');
    const phone = {width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
    await page.setViewport(phone);

    step('loading the page at 540x960 (touch)');
    // Straight into the play scene (the game itself starts on the splash and its menu); the reloads
    // below keep the address.
    const first = await load(page, () => page.goto(url + '?scene=mainlv', {waitUntil: 'load'}));
    summary.firstFrameMs = Math.round(first.firstFrameMs);
    step(`first frame ${summary.firstFrameMs} ms after the page was asked for`);
    check((await js(page, () => window.switchyard.storageState())) === 'ready', 'IndexedDB is not in use');
    const [w, h] = await canvasSize(page);
    check(w === WIDTH && h === HEIGHT, `the canvas is ${w}x${h}, not ${WIDTH}x${HEIGHT}`);
    let now = await waitFor(page, 'the play scene', (s) => s.scene === 'mainlv' && s.runnerLane === 'middle', 10);
    // The loading bar fills first (100 steps of at least a frame each); then the start screen waits.
    await waitForLog(/Loading done/, 30);
    await screenshot(page, 'portrait.png');

    step('tapping the start screen');
    const sound = () => js(page, () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    summary.soundBeforeTap = await sound();
    await page.touchscreen.tap(WIDTH / 2, HEIGHT - 72);
    now = await waitFor(page, 'the run after the tap', (s) => s.runnerZ > 5, 10);
    summary.soundAfterTap = await sound();
    check(summary.soundBeforeTap === 'suspended', `the sound is ${summary.soundBeforeTap} before the first tap`);
    check(summary.soundAfterTap === 'running', `the sound is ${summary.soundAfterTap} after the first tap`);

    step('counting frames');
    const before = await status(page);
    const t0 = Date.now();
    await sleep(4000);
    const after = await status(page);
    summary.framesPerSecond = +(((after.frames - before.frames) * 1000) / (Date.now() - t0)).toFixed(1);
    step(`${summary.framesPerSecond} frames per second at ${WIDTH}x${HEIGHT}`);
    await screenshot(page, 'portrait-run.png');

    step('swiping right with a finger');
    check(after.runnerLane === 'middle', `the runner left the middle lane by itself (${after.runnerLane})`);
    await swipe(page, [WIDTH / 2 - 60, HEIGHT / 2], [WIDTH / 2 + 100, HEIGHT / 2]);
    now = await waitFor(page, 'the runner on the right lane after the swipe', (s) => s.runnerLane === 'right', 5);
    summary.laneAfterSwipe = now.runnerLane;
    await sleep(300);
    await screenshot(page, 'portrait-swipe.png');

    step('saving a value, reloading, reading it back');
    const loads = await js(page, () => window.switchyard.storedInt('webtest.loads', 0));
    await js(page, (n) => window.switchyard.storeInt('webtest.loads', n), loads + 1);
    check(await js(page, () => window.switchyard.storageIdle()), 'the store was not copied to IndexedDB');
    const loadingsDone = () => consoleLines.filter((l) => /Loading done/.test(l)).length;
    const loadingsBefore = loadingsDone();
    const second = await load(page, () => page.reload({waitUntil: 'load'}));
    summary.firstFrameAfterReloadMs = Math.round(second.firstFrameMs);
    const read = await js(page, () => window.switchyard.storedInt('webtest.loads', 0));
    check(read === loads + 1, `after the reload the stored value is ${read}, not ${loads + 1}`);
    summary.storedValueAfterReload = read;

    // The turned screens show the start screen, not the reloaded scene's loading bar.
    for (const until = Date.now() + 30000; loadingsDone() === loadingsBefore;) {
      if (Date.now() > until) throw new Error('the reloaded play scene never finished loading');
      await sleep(50);
    }
    step('turning the phone to landscape');

    await page.setViewport({width: HEIGHT, height: WIDTH, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
    await sleep(1500);
    const [lw, lh] = await canvasSize(page);
    check(lw === HEIGHT && lh === WIDTH, `in landscape the canvas is ${lw}x${lh}, not ${HEIGHT}x${WIDTH}`);
    await screenshot(page, 'landscape.png');

    step('a screen of twice the pixel density');
    await page.setViewport({...phone, deviceScaleFactor: 2});
    await sleep(1500);
    const [dw, dh] = await canvasSize(page);
    check(dw === 2 * WIDTH && dh === 2 * HEIGHT, `at twice the density the canvas is ${dw}x${dh}, not ${2 * WIDTH}x${2 * HEIGHT}`);
    await screenshot(page, 'portrait-density-2.png');
    await page.setViewport(phone);

    step('the game opened in a second tab, which hides the first');
    const other = await browser.newPage();
    watch(other, 'second tab');
    await other.setViewport(phone);
    await other.goto(url, {waitUntil: 'load'});
    await other.bringToFront();
    await sleep(1000);
    check(await js(other, () => !document.getElementById('failed').hidden &&
                                /already open in another tab/.test(document.getElementById('reason').textContent)),
          'a second tab of the game was not turned away');
    check(await js(other, () => window.Module === undefined), 'a second tab started a second game');
    const hidden = await js(page, () => document.visibilityState);
    if (hidden === 'hidden') {
      const a = (await status(page)).frames;
      await sleep(1000);
      const b = (await status(page)).frames;
      check(b - a <= 2, `the game ran ${b - a} frames in a hidden tab`);
      step(`hidden: ${b - a} frames in a second`);
    } else {
      step(`(this Chromium keeps a background tab ${hidden}; not checked)`);
    }
    await page.bringToFront();
    await other.close();

    step('reloading with the network gone');
    await js(page, () => navigator.serviceWorker.ready.then(() => true));
    await load(page, () => page.reload({waitUntil: 'load'}));  // now under the service worker's control
    check(await js(page, () => !!navigator.serviceWorker.controller), 'the service worker does not control the page');
    page.offline = true;
    await page.setOfflineMode(true);
    const offline = await load(page, () => page.reload({waitUntil: 'load'}));
    summary.firstFrameOfflineMs = Math.round(offline.firstFrameMs);
    await waitFor(page, 'the play scene offline', (s) => s.scene === 'mainlv', 10);
    await page.setOfflineMode(false);
    page.offline = false;

    step('a damaged store in IndexedDB');
    // Damaged from a page of the same site without the game, which would copy its store back when
    // it is left.
    await page.goto(url + 'files.json');
    await sleep(500);
    await damageStore(page);
    expected = [/not a readable settings store/];
    await load(page, () => page.goto(url, {waitUntil: 'load'}));
    await waitForLog(/moved it aside to \/data\/settings\.db\.unreadable-/, 5);
    check(await js(page, () => window.switchyard.storedInt('webtest.loads', 0)) === 0,
          'a damaged store did not start from first-run values');
    await js(page, () => window.switchyard.storeInt('webtest.loads', 7));
    check(await js(page, () => window.switchyard.storageIdle()), 'the fresh store was not copied to IndexedDB');
    const kept = await storedFiles(page);
    check(kept.some((k) => k.startsWith('/data/settings.db.unreadable-')), `the damaged file was not kept (${kept})`);
    await load(page, () => page.reload({waitUntil: 'load'}));
    check(await js(page, () => window.switchyard.storedInt('webtest.loads', 0)) === 7,
          'the fresh store did not persist after a reload');
    expected = [];

    step('a full IndexedDB');
    expected = [/Browser storage: progress (could not be copied|is copied to IndexedDB again)/];
    await js(page, () => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    await js(page, () => window.switchyard.storeInt('webtest.loads', 8));
    check(!(await js(page, () => window.switchyard.storageIdle())), 'a full IndexedDB reported success');
    await waitForLog(/progress could not be copied to IndexedDB \(The quota has been exceeded/, 5);
    check((await status(page)).frames > 0 && await js(page, () => window.switchyard.storedInt('webtest.loads', 0)) === 8,
          'the game lost the value it could not copy');
    await js(page, () => { IDBObjectStore.prototype.put = window.realPut; });
    await js(page, () => window.switchyard.storeInt('webtest.loads', 9));
    check(await js(page, () => window.switchyard.storageIdle()), 'copying did not recover once there was room');
    await waitForLog(/progress is copied to IndexedDB again/, 5);
    await load(page, () => page.reload({waitUntil: 'load'}));
    check(await js(page, () => window.switchyard.storedInt('webtest.loads', 0)) === 9,
          'the value saved after the storage had room again did not persist');
    expected = [];

    step('a browser whose IndexedDB cannot be opened');
    const closed = await browser.createBrowserContext();
    const locked = await closed.newPage();
    watch(locked, 'no storage');
    expected = [/Browser storage: IndexedDB cannot be read/];
    await locked.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
    });
    await locked.setViewport(phone);
    await load(locked, () => locked.goto(url, {waitUntil: 'load'}));
    check(await js(locked, () => window.switchyard.storageState()) === 'unavailable', 'storage was not reported unavailable');
    check(await js(locked, () => !document.getElementById('notice').hidden), 'the player was not told progress is not kept');
    await js(locked, () => window.switchyard.storeInt('webtest.loads', 3));
    check(await js(locked, () => window.switchyard.storedInt('webtest.loads', 0)) === 3,
          'without IndexedDB the store does not even keep values in memory');
    await screenshot(locked, 'no-storage.png');
    await closed.close();
    expected = [];

    step('the autopilot playing (?autopilot)');
    const piloted = await browser.createBrowserContext();
    const pilotPage = await piloted.newPage();
    watch(pilotPage, 'autopilot');
    await pilotPage.setViewport(phone);
    await load(pilotPage, () => pilotPage.goto(url + '?scene=mainlv&autopilot', {waitUntil: 'load'}));
    // The loading bar, its tap-to-start and the opening, then swipes of its own.
    const played = await waitFor(pilotPage, 'the autopilot running', (s) => s.runnerZ > 60, 120);
    summary.autopilotRunnerZ = played.runnerZ;
    await screenshot(pilotPage, 'autopilot.png');
    await piloted.close();
  } finally {
    await browser.close();
    server.kill();
    fs.writeFileSync(path.join(out, 'console.txt'), consoleLines.join('\n') + '\n');
  }
}

main()
    .catch((e) => problems.push(e.stack || String(e)))
    .finally(() => {
      summary.seconds = +((Date.now() - started) / 1000).toFixed(1);
      summary.problems = problems;
      fs.writeFileSync(path.join(out, 'summary.json'), JSON.stringify(summary, null, 2) + '\n');
      console.log(JSON.stringify(summary, null, 2));
      console.log('Screenshots, the console and this summary are in build-web/web-test/.');
      if (problems.length) console.error('Problems:\n  ' + problems.join('\n  '));
      console.log(`web-test: ${checksPassed} passed, ${problems.length} failed`);
      process.exitCode = problems.length ? 1 : 0;
    });
