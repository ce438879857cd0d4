// Serves the built static site: serve-handler (the core of the `serve` package) behind
// gzip compression.
import http from 'node:http';
import compression from 'compression';
import handler from 'serve-handler';

const compress = compression();

export function startStaticServer({ root, host, port }) {
  const server = http.createServer((request, response) => {
    compress(request, response, () => handler(request, response, {
      public: root,
      directoryListing: false,
      headers: [
        // The shell must revalidate so a new build (and its service worker) is seen.
        { source: '**/*.@(html|js|webmanifest)', headers: [{ key: 'Cache-Control', value: 'no-cache' }] },
      ],
    }));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}
