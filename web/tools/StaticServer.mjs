// Serves the built static site: serve-handler (the core of the `serve` package) behind
// gzip compression, or the build's Brotli copy of a file to a browser that takes br,
// with the cache and framing headers a host of the game should send.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import compression from 'compression';
import mime from 'mime-types';
import Negotiator from 'negotiator';
import handler from 'serve-handler';

const compress = compression();

// A request's address, or null for one that is not an address (`//`, say), which must
// not take the server down.
function addressOf(url) {
  return URL.canParse(url, 'http://host') ? new URL(url, 'http://host') : null;
}

// The service worker asks for each file with its content's revision in the query
// (Workbox's __WB_REVISION__), so such an address never changes content and may be
// kept for good. Every other address (the page, sw.js, a file asked for by its plain
// name before the worker runs, the ads) keeps its name across builds: it must be
// revalidated each time, which the ETag makes a 304 when nothing changed.
export function cacheControl(url) {
  const revisioned = addressOf(url)?.searchParams.has('__WB_REVISION__');
  return revisioned ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// The file a request asks for, when its Brotli copy is there, the browser takes br, and
// the copy is no older than the file (a file changed since the build is sent as itself).
function brotliCopyOf(root, request) {
  if (!new Negotiator(request).encodings(['br']).includes('br')) return null;
  const address = addressOf(request.url);
  if (!address) return null;
  let name;
  try {
    name = decodeURIComponent(address.pathname);
  } catch {
    return null;
  }
  const base = path.resolve(root);
  const file = path.join(base, name.endsWith('/') ? `${name}index.html` : name);
  if (!file.startsWith(base + path.sep)) return null;
  try {
    return fs.statSync(`${file}.br`).mtimeMs >= fs.statSync(file).mtimeMs ? file : null;
  } catch {
    return null;
  }
}

const serveOptions = {
  directoryListing: false,
  // `/` is the page and `/index.html` is served as itself, as static hosts do.
  cleanUrls: false,
  rewrites: [{ source: '/', destination: '/index.html' }],
  etag: true,
};

// The copy is served as the file it stands for: its type, br as its encoding, and an
// ETag of its own bytes (serve-handler's), so it never answers for the plain file.
function serveBrotliCopy(root, file, request, response) {
  const { pathname, search } = addressOf(request.url);
  request.url = `${pathname.endsWith('/') ? `${pathname}index.html` : pathname}.br${search}`;
  return handler(request, response, {
    ...serveOptions,
    public: root,
    headers: [{
      source: '**',
      headers: [
        { key: 'Content-Type', value: mime.contentType(path.basename(file)) },
        { key: 'Content-Encoding', value: 'br' },
        { key: 'Content-Disposition', value: null },
        { key: 'Vary', value: 'Accept-Encoding' },
      ],
    }],
  });
}

// No page of another site may show the game in a frame of its own, where it could lay
// its own controls over the game's (the page's <meta> policy cannot say so); nothing
// of the game frames itself either.
const framingHeaders = {
  'Content-Security-Policy': "frame-ancestors 'none'",
  'X-Frame-Options': 'DENY',
};

// `intercept(request, response)`, when given, answers first; it returns whether it did.
export function startStaticServer({ root, host, port, intercept }) {
  const server = http.createServer((request, response) => {
    for (const [name, value] of Object.entries(framingHeaders)) response.setHeader(name, value);
    if (intercept?.(request, response)) return;
    response.setHeader('Cache-Control', cacheControl(request.url));
    const brotliCopy = brotliCopyOf(root, request);
    if (brotliCopy) return serveBrotliCopy(root, brotliCopy, request, response);
    return compress(request, response, () => handler(request, response, { ...serveOptions, public: root }));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}
