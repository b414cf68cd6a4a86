// Keeps this build of the page for playing offline: what the game reads is cached on install
// and served from the cache first; a new build (a new cache name) replaces the old one.
// A room's walkthrough (a page and a hundred pictures or so, that only the hint opens) is
// not part of the first visit: it is kept, whole, in a cache of its own when the player first
// opens it, and from then on it opens offline too. Its cache's name changes only with its
// files, so a new build keeps it, or fetches the new one in its place as it installs.
const CACHE = '@CACHE@';
const FILES = @FILES@;
const WALKTHROUGHS = @WALKTHROUGHS@;

// The rooms the player has kept under an older name are fetched anew with this build.
async function renewWalkthroughs() {
  const names = await caches.keys();
  for (const room of WALKTHROUGHS) {
    if (names.includes(room.cache) || !names.some((n) => n.startsWith(room.prefix))) continue;
    await (await caches.open(room.cache)).addAll(room.files);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(renewWalkthroughs)
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const current = new Set([CACHE, ...WALKTHROUGHS.map((room) => room.cache)]);
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => !current.has(n))
                                       .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

async function isKept(room) {
  if (!(await caches.has(room.cache))) return false;
  const cache = await caches.open(room.cache);
  const found = await Promise.all(room.files.map((name) => cache.match(name)));
  return found.every(Boolean);
}

// One keeping of a room at a time; its pictures, asked for meanwhile, wait for it rather than
// come down twice. A keeping that failed (the network went) leaves no half room behind.
const keeping = new Map();
function keep(room) {
  if (!keeping.has(room.cache)) {
    const done = isKept(room)
        .then((kept) => kept || caches.open(room.cache).then((cache) => cache.addAll(room.files)))
        .catch(() => caches.delete(room.cache))
        .finally(() => keeping.delete(room.cache));
    keeping.set(room.cache, done);
  }
  return keeping.get(room.cache);
}

async function answer(request, room) {
  // The walkthrough's page shows at once; its pictures wait for their room's keeping.
  if (room && request.mode !== 'navigate' && keeping.has(room.cache))
    await keeping.get(room.cache);
  for (const name of room ? [room.cache, CACHE] : [CACHE]) {
    if (!(await caches.has(name))) continue;  // opening it would make an empty one
    // The page's own query (?ads=none) does not make it another page.
    const hit = await (await caches.open(name)).match(request, {ignoreSearch: true});
    if (hit) return hit;
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const path = url.pathname.substring(new URL(self.registration.scope).pathname.length);
  const room = WALKTHROUGHS.find((r) => path.startsWith(r.folder));
  // The game reads the walkthroughs' pages too; only the player's opening one keeps a room.
  if (room && request.mode === 'navigate') event.waitUntil(keep(room));
  event.respondWith(answer(request, room));
});
