// A static file server for the web build on 127.0.0.1, on a free port: the browser test and the
// speed script load the page from it as a player's browser would from any web server.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm', // the browser compiles it while it downloads only with this type
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.svg': 'image/svg+xml',
};

/// The file under `root` that a request's path names, or null when the path leaves the folder.
function fileFor(root, requestUrl) {
    let pathname;
    try {
        pathname = decodeURIComponent(new URL(requestUrl, 'http://127.0.0.1').pathname);
    } catch {
        return null;
    }
    if (pathname.includes('\0')) return null;
    const file = path.resolve(root, '.' + (pathname.endsWith('/') ? pathname + 'index.html' : pathname));
    return file === root || file.startsWith(root + path.sep) ? file : null;
}

async function answer(root, request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    const file = fileFor(root, request.url);
    const info = file && (await stat(file).catch(() => null));
    if (!info?.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
    }
    response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
}

/// Serves the folder until `close()`; `url` is the folder's address.
export async function serveFolder(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        answer(root, request, response).catch((error) => {
            response.destroy(error);
        });
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () =>
            new Promise((resolve) => {
                server.close(resolve);
                server.closeAllConnections();
            }),
    };
}
