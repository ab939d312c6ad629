// The game's files in the browser's storage: the web build keeps its data folder in IndexedDB,
// a database named after the folder it is mounted at, one record per file and folder
// (Emscripten's IDBFS: a store "FILE_DATA" keyed by the path, each record its mode, time and, for
// a file, its bytes).

/// In the page: the record of the stored file whose path ends with `/name`, as bytes, or null.
async function readStored(name) {
    const done = (request) =>
        new Promise((resolve, reject) => {
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    for (const { name: mount } of await indexedDB.databases()) {
        const database = await done(indexedDB.open(mount));
        try {
            if (!database.objectStoreNames.contains('FILE_DATA')) continue;
            const store = database.transaction('FILE_DATA').objectStore('FILE_DATA');
            const key = (await done(store.getAllKeys())).find((key) => String(key).endsWith('/' + name));
            if (key === undefined) continue;
            const { contents } = await done(store.get(key));
            return contents ? Array.from(new Uint8Array(contents)) : null;
        } finally {
            database.close();
        }
    }
    return null;
}

/// In the page: stores `bytes` as the file at `path`, with the folders above it, in the
/// database of the folder it lies in. False when no stored folder holds the path.
async function writeStored(path, bytes) {
    const done = (request) =>
        new Promise((resolve, reject) => {
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    const mount = (await indexedDB.databases())
        .map(({ name }) => name)
        .find((name) => path.startsWith(name + '/'));
    if (!mount) return false;
    const database = await done(indexedDB.open(mount));
    try {
        if (!database.objectStoreNames.contains('FILE_DATA')) return false;
        const store = database.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
        const timestamp = new Date();
        const parts = path.slice(mount.length + 1).split('/');
        for (let i = 1; i < parts.length; ++i)
            await done(store.put({ timestamp, mode: 0o40777 }, [mount, ...parts.slice(0, i)].join('/')));
        await done(store.put({ timestamp, mode: 0o100666, contents: new Uint8Array(bytes) }, path));
        return true;
    } finally {
        database.close();
    }
}

/// The bytes of the stored file whose path ends with `/name`, or null while there is none.
export async function storedFile(page, name) {
    const bytes = await page.evaluate(readStored, name);
    return bytes && Buffer.from(bytes);
}

/// Stores `bytes` as the file at `path` (as the game names it), where the game finds it when the
/// page loads next. False while the page has no storage that holds the path.
export async function storeFile(page, path, bytes) {
    return page.evaluate(writeStored, path, Array.from(bytes));
}
