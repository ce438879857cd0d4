// The game's service worker: every file of the game precached under the revision of its
// content (Workbox fills in self.__WB_MANIFEST at build time), so it plays offline and
// an update fetches only the files that changed. The ad server's requests are not ours
// to keep and go to the network.
import { setCacheNameDetails } from 'workbox-core';
import { addPlugins, cleanupOutdatedCaches, getCacheKeyForURL, precacheAndRoute } from 'workbox-precaching';

setCacheNameDetails({ prefix: 'film-tahmin' });

const manifest = self.__WB_MANIFEST;

// Each file's SHA-256 as the build wrote it, by its plain address; the page is
// index.html under any query.
const integrities = new Map(manifest.map(({ url, integrity }) => [new URL(url, self.location).href, integrity]));

function integrityOf(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  return integrities.get(url.href);
}

async function digest(response) {
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return `sha256-${btoa(String.fromCharCode(...hash))}`;
}

// Whether a copy is the build's file: a captive portal's page, an error page or a cut
// download is not, whatever its status.
async function isBuildsCopy(request, response) {
  return response.status === 200 && await digest(response) === integrityOf(request);
}

// The build's copy of a kept file fetched again (under the address it is kept by) and
// kept in place of a bad one; null when the network gives no such copy. Workbox would
// fetch it again too, but keeps what it fetched only for a request in cors mode, and
// pictures and sounds are asked for in no-cors mode.
async function fetchAgain(cacheName, key) {
  try {
    const response = await fetch(key.url, { cache: 'no-store' });
    if (!(await isBuildsCopy(key, response))) return null;
    await (await caches.open(cacheName)).put(key, response.clone());
    return response;
  } catch {
    return null;
  }
}

addPlugins([{
  // A file is fetched under its revisioned address, which a host may cache for good,
  // and past the browser's cache both ways: what a captive portal answers the worker
  // must not stay there under the address the page starts from.
  requestWillFetch: async ({ request }) => new Request(getCacheKeyForURL(request.url) ?? request.url, {
    cache: 'no-store', credentials: request.credentials, integrity: request.integrity,
  }),
  // A wrong copy is never kept (on install the worker then fails, and installs again on
  // the next visit).
  cacheWillUpdate: async ({ request, response }) => (await isBuildsCopy(request, response) ? response : null),
  // A kept copy that has gone bad is dropped before it is served, and fetched again. A
  // fetch that asks past every cache (`cache: 'reload'`, the retry of a failed start)
  // gets the network's copy, which Workbox keeps in place of the old one when it checks
  // out; the page itself always opens from here, so that it opens offline.
  cachedResponseWillBeUsed: async ({ cacheName, request, cachedResponse, event }) => {
    const asked = event?.request;
    if (asked && asked.cache === 'reload' && asked.mode !== 'navigate') return null;
    if (!cachedResponse || await isBuildsCopy(request, cachedResponse)) return cachedResponse;
    await (await caches.open(cacheName)).delete(request);
    return fetchAgain(cacheName, request);
  },
}]);

// `/`, `/index.html` and either with a query (a home-screen start, a shared link) are
// all the page; no file of the game depends on its query.
precacheAndRoute(manifest, { directoryIndex: 'index.html', ignoreURLParametersMatching: [/./] });
cleanupOutdatedCaches();

// No skipWaiting: a new version waits until every page of the old one has closed, so
// the files of a running game never change under it. No clientsClaim on activation
// either: a page in the back-forward cache at that moment would be dropped from it, and
// a back and forward would reload it to the menu. A page that opened without the worker
// (the first visit) asks for it once the game is stored, while it is on show, so that a
// network lost mid-game costs it no film picture or other file; only a page of this very
// build (its module under the revision kept here, with the films' titles) is heard, as
// another build's page would get this build's pictures.
function isThisBuildsModule(address) {
  if (typeof address !== 'string' || !URL.canParse(address)) return false;
  const plain = new URL(address);
  plain.search = '';
  return getCacheKeyForURL(plain.href) === address;
}

self.addEventListener('message', (event) => {
  if (isThisBuildsModule(event.data?.takeOver)) event.waitUntil(self.clients.claim());
});
