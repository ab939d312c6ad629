// The game's files in the browser's storage: the web build keeps its data folder in IndexedDB,
// one record per file (Emscripten's IDBFS: a store "FILE_DATA" keyed by the file's path, each
// record its bytes, mode and time).

/// In the page: finds the stored file whose path ends with `/found`; reads it, or (given
/// `bytes`) writes `name` beside it. Null when no such file is stored.
async function inStorage({ found, name, bytes }) {
    const done = (request) =>
        new Promise((resolve, reject) => {
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    for (const { name: databaseName } of await indexedDB.databases()) {
        const database = await done(indexedDB.open(databaseName));
        try {
            if (!database.objectStoreNames.contains('FILE_DATA')) continue;
            const store = database
                .transaction('FILE_DATA', bytes ? 'readwrite' : 'readonly')
                .objectStore('FILE_DATA');
            const key = (await done(store.getAllKeys())).find((key) => String(key).endsWith('/' + found));
            if (key === undefined) continue;
            if (!bytes) {
                const { contents } = await done(store.get(key));
                return contents ? Array.from(new Uint8Array(contents)) : null;
            }
            const file = String(key).slice(0, -found.length) + name;
            await done(store.put({ timestamp: new Date(), mode: 0o100666, contents: new Uint8Array(bytes) }, file));
            return true;
        } finally {
            database.close();
        }
    }
    return null;
}

/// The bytes of the stored file whose path ends with `/name`, or null while there is none.
export async function storedFile(page, name) {
    const bytes = await page.evaluate(inStorage, { found: name });
    return bytes && Buffer.from(bytes);
}

/// Stores `bytes` as the file `name` beside the stored file `beside` (one the game wrote), where
/// the game finds it when the page loads next. False while `beside` is not stored.
export async function storeFileBeside(page, beside, name, bytes) {
    return (await page.evaluate(inStorage, { found: beside, name, bytes: Array.from(bytes) })) === true;
}
