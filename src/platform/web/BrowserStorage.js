// The page's half of BrowserStorage (linked in before the game's own script): the player's
// files live in the browser's IndexedDB. Before main runs, the data folder is mounted and
// filled from there (the game waits for it, so it reads its save and settings as stored);
// BrowserStorage::keep() copies the folder's changes back after every write the game makes.
// The game finds the folder as its data home ($XDG_DATA_HOME/pawtrials), as on the desktop.
(function () {
    const folder = '/data';
    let copying = false;
    let copyAgain = false;

    function report(what, error) {
        const text = 'The browser cannot ' + what + ' (' + error + '): progress is not kept';
        if (Module.onStorageError) Module.onStorageError(text);
        (Module.printErr || console.error)(text);
    }

    function copyToStorage() {
        copying = true;
        FS.syncfs(false, function (error) {
            copying = false;
            if (error) report('store the save', error);
            if (copyAgain) {
                copyAgain = false;
                copyToStorage();
            }
        });
    }

    Module.pawtrialsStorage = {
        keep: function () {
            if (copying) copyAgain = true;
            else copyToStorage();
        },
        // Whether every change has reached the browser's storage (for tests of the page).
        settled: function () {
            return !copying && !copyAgain;
        },
    };

    const before = Module.preRun ? [].concat(Module.preRun) : [];
    Module.preRun = before.concat(function () {
        ENV.XDG_DATA_HOME = folder;
        FS.mkdir(folder);
        if (typeof indexedDB === 'undefined') return;  // under Node: the folder stays in memory
        try {
            FS.mount(IDBFS, {}, folder);
        } catch (error) {
            report('open its storage', error);
            return;
        }
        addRunDependency('pawtrials-storage');
        FS.syncfs(true, function (error) {
            if (error) report('read its storage', error);
            removeRunDependency('pawtrials-storage');
        });
    });
})();
