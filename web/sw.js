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
