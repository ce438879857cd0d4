// Serves the built static site: serve-handler (the core of the `serve` package) behind
// gzip compression, with the cache headers a host of the game should send.
import http from 'node:http';
import compression from 'compression';
import handler from 'serve-handler';

const compress = compression();

// The service worker asks for each file with its content's revision in the query
// (Workbox's __WB_REVISION__), so such an address never changes content and may be
// kept for good. Every other address (the page, sw.js, a file asked for by its plain
// name before the worker runs, the ads) keeps its name across builds: it must be
// revalidated each time, which the ETag makes a 304 when nothing changed.
export function cacheControl(url) {
  const revisioned = new URL(url, 'http://host').searchParams.has('__WB_REVISION__');
  return revisioned ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// `intercept(request, response)`, when given, answers first; it returns whether it did.
export function startStaticServer({ root, host, port, intercept }) {
  const server = http.createServer((request, response) => {
    if (intercept?.(request, response)) return;
    response.setHeader('Cache-Control', cacheControl(request.url));
    compress(request, response, () => handler(request, response, {
      public: root,
      directoryListing: false,
      // `/` is the page and `/index.html` is served as itself, as static hosts do.
      cleanUrls: false,
      rewrites: [{ source: '/', destination: '/index.html' }],
      etag: true,
    }));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}
