'use strict';
// Keeps the page's files so the game starts offline once it has loaded. Each build has its own
// cache (the version is the build's content hash, written in by web/stage-page.mjs); a new build
// replaces the old cache when it activates, and the page picks the new files up at the next load.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'switchyard-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith('switchyard-') && n !== CACHE)
                                                       .map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The build's own files from the cache (whatever their ?v= query), anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
                        .then((hit) => hit || fetch(event.request)));
});
