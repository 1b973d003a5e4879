// The service worker: keeps every file of the game in a cache named after the build, so the
// installed game starts without a network; a new build's worker replaces the cache.
"use strict";
const BUILD = "@BUILD@";
const CACHE = "smokestack-" + BUILD;
const FILES = [
  "./", "index.html", "page.js", "smokestack.js", "smokestack.wasm", "smokestack.data",
  "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-512-maskable.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("smokestack-") && n !== CACHE)
                                         .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The game's files from the cache (the page itself whatever its query), anything else from the
// network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: request.mode === "navigate" }).then((hit) =>
        hit || fetch(request))));
});
