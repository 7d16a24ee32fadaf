// Offline play: every file of one build is cached under a name made from the build's contents.
// A new build installs its own cache beside the old one; when it takes over (after the old
// build's pages have closed) the old caches are deleted, so two builds never mix. The install
// downloads nothing the page has downloaded already, and only the module this browser runs.
const BUILD = '@BUILD@';
const FILES = @FILES@;  // [path, SHA-256 of its contents]
const CACHE = 'gloopix-' + BUILD;
// What the page downloaded on a first visit, kept for the install below (see shell.js).
const PAGE_COPIES = 'gloopix-page';

// The two modules: a browser runs one of them, and only that one is cached at install (the one
// whose copy the page kept, else the one this browser would pick).
const MODULES = { simd: ['gloopix.js', 'gloopix.wasm'], scalar: ['gloopix-scalar.js', 'gloopix-scalar.wasm'] };
function runsSimd() {
  try {
    return WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
                                                10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]));
  } catch (e) {
    return false;
  }
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}
// The response when its contents are this build's file (it is read through a copy), else null.
async function ifThisBuild(response, sha256) {
  if (!response || !response.ok) return null;
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return hex(digest) === sha256 ? response : null;
}

// One file into the build's cache, downloaded only when no copy of this build's file is at hand:
// the page's own download, then the browser's HTTP cache, then the network (revalidating, so a
// stale copy is never taken; the network's answer is kept whatever it holds, as a host may rewrite
// files).
async function cacheOne(cache, pageCopies, path, sha256) {
  const reused = (await ifThisBuild(await pageCopies.match(path), sha256)) ||
                 (await ifThisBuild(await fetch(path, { cache: 'force-cache' }).catch(() => null), sha256));
  const response = reused || (await fetch(path, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(path + ': ' + response.status);
  await cache.put(path, response);
}

async function moduleRun(pageCopies) {
  if (await pageCopies.match('gloopix-scalar.wasm')) return 'scalar';
  if (await pageCopies.match('gloopix.wasm')) return 'simd';
  return runsSimd() ? 'simd' : 'scalar';
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const [cache, pageCopies] = await Promise.all([caches.open(CACHE), caches.open(PAGE_COPIES)]);
    const skipped = (await moduleRun(pageCopies)) === 'simd' ? MODULES.scalar : MODULES.simd;
    skipped.push('index.html');  // the page itself, "./", below
    await Promise.all(FILES.filter(([path]) => !skipped.includes(path))
      .map(([path, sha256]) => cacheOne(cache, pageCopies, path, sha256)));
    const [, pageHash] = FILES.find(([path]) => path === 'index.html');
    const page = await ifThisBuild(await cache.match('./'), pageHash);
    await (page ? cache.put('index.html', page) : cacheOne(cache, pageCopies, 'index.html', pageHash));
    await caches.delete(PAGE_COPIES);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('gloopix-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Cached files come from the cache; a file of the build that is not cached yet (the other module,
// when a page asks for it) is kept once it has been downloaded.
const PATHS = new Set(FILES.map(([path]) => new URL(path, self.location).pathname));
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }).then((hit) => {
    if (hit) return hit;
    return fetch(request).then((response) => {
      if (response.status === 200 && PATHS.has(url.pathname)) cache.put(url.pathname, response.clone()).catch(() => {});
      return response;
    });
  })));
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
