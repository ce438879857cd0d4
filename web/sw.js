// The game's service worker: every file of the game precached under the revision of its
// content (Workbox fills in self.__WB_MANIFEST at build time), so it plays offline and
// an update fetches only the files that changed. The ad server's requests are not ours
// to keep and go to the network.
import { clientsClaim, setCacheNameDetails } from 'workbox-core';
import { addPlugins, cleanupOutdatedCaches, getCacheKeyForURL, precacheAndRoute } from 'workbox-precaching';

setCacheNameDetails({ prefix: 'film-tahmin' });

// A file is fetched under its revisioned address, which a host may cache for good.
addPlugins([{
  requestWillFetch: async ({ request }) => {
    const revisioned = getCacheKeyForURL(request.url);
    if (!revisioned || revisioned === request.url) return request;
    return new Request(revisioned, { cache: request.cache, credentials: request.credentials });
  },
}]);

// `/`, `/index.html` and either with a query (a home-screen start, a shared link) are
// all the page; no file of the game depends on its query.
precacheAndRoute(self.__WB_MANIFEST, { directoryIndex: 'index.html', ignoreURLParametersMatching: [/./] });
cleanupOutdatedCaches();

// No skipWaiting: a new version waits until every page of the old one has closed, so
// the files of a running game never change under it. Claiming only takes the first
// visit's page, which runs the very files this worker precaches.
clientsClaim();
