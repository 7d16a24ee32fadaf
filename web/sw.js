// Offline play: every file of one build is cached under a name made from the build's contents.
// A new build installs its own cache beside the old one; when it takes over (after the old
// build's pages have closed) the old caches are deleted, so two builds never mix.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'gloopix-' + BUILD;

self.addEventListener('install', (event) => {
  // 'no-cache' revalidates with the server, so the cache never takes a stale copy of a file.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('gloopix-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});

// The game's test notification: shown after its delay, also when the page is in the background.
self.addEventListener('message', (event) => {
  const m = event.data;
  if (!m || m.type !== 'gloopix-notify') return;
  event.waitUntil(new Promise((r) => setTimeout(r, Math.max(0, Math.min(m.delay || 0, 60000))))
    .then(() => self.registration.showNotification(String(m.title), { body: String(m.body), tag: 'gloopix-test' }))
    .then(() => self.clients.matchAll())
    .then((clients) => clients.forEach((c) => c.postMessage({ type: 'gloopix-notified', body: String(m.body) }))));
});

self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil(self.clients.matchAll({ type: 'window' }).then((list) => list.length ? list[0].focus() : self.clients.openWindow('./')));
});
