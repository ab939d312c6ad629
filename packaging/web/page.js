// The page around the game: it checks that the browser can run it, shows the download of the
// game's data on a bar, hands the canvas to the game and says plainly when something fails.
(function () {
    'use strict';

    const canvas = document.getElementById('canvas');
    const loading = document.getElementById('loading');
    const progress = document.getElementById('progress');
    const statusLine = document.getElementById('status');
    const message = document.getElementById('message');
    const messageText = document.getElementById('message-text');
    const notice = document.getElementById('notice');
    let lastError = '';
    let stopped = false;

    // The first word on what went wrong stands: later errors are its consequences.
    function show(text) {
        if (stopped) return;
        stopped = true;
        loading.hidden = true;
        canvas.hidden = true;
        messageText.textContent = text;
        message.hidden = false;
    }

    function hasWebGl() {
        try {
            const probe = document.createElement('canvas');
            return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
        } catch (error) {
            return false;
        }
    }

    function cannotRun() {
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
            return 'This browser cannot run Paw Trials: it has no WebAssembly. ' +
                'A current Firefox, Chrome, Edge or Safari plays it.';
        if (!hasWebGl())
            return 'This browser cannot run Paw Trials: WebGL is missing or switched off ' +
                '(in the browser\'s settings, or by its graphics driver).';
        return '';
    }

    // The file packager reports "Downloading data... (LOADED/TOTAL)" as the data arrives.
    function setStatus(text) {
        if (stopped || !text) return;
        const counts = /\((\d+)\/(\d+)\)/.exec(text);
        if (counts && Number(counts[2]) > 0) {
            const share = Math.min(1, Number(counts[1]) / Number(counts[2]));
            progress.style.width = (share * 100).toFixed(1) + '%';
            statusLine.textContent = 'Downloading the game… ' + Math.round(share * 100) + '%';
        } else if (/^Running/.test(text)) {
            progress.style.width = '100%';
            statusLine.textContent = 'Starting…';
        }
    }

    function failedDownload(what) {
        show('Paw Trials could not be downloaded (' + what + '). Check the connection and ' +
            'reload the page.');
    }

    const problem = cannotRun();
    if (problem) {
        show(problem);
        return;
    }

    window.addEventListener('error', function (event) {
        const text = String(event.message || event.error || '').replace(/^Uncaught (Error: )?/, '');
        if (/NetworkError|Failed to fetch|: http/i.test(text) || event.target !== window)
            failedDownload(text || 'a file is missing');
    }, true);

    window.Module = {
        canvas: canvas,
        setStatus: setStatus,
        print: function (text) {
            console.log(text);
        },
        printErr: function (text) {
            console.warn(text);
            if (/^pawtrials: /.test(text)) lastError = text.replace(/^pawtrials: /, '');
        },
        onAbort: function (what) {
            if (/fetching of the wasm/.test(String(what))) failedDownload('pawtrials.wasm');
            else if (/fetch|download/i.test(String(what))) failedDownload(String(what));
            else show('Paw Trials stopped: ' + (lastError || what) + '. Reload the page to ' +
                'play again.');
        },
        // The game's frames have started: the picture is the game's from now on.
        onGameStarted: function () {
            loading.hidden = true;
            canvas.focus();
        },
        onGameEnded: function () {
            show(lastError ? 'Paw Trials stopped: ' + lastError + '.' :
                'Thanks for playing Paw Trials! Reload the page to play again.');
        },
        // Main returns at once once the frames run; when it returned without starting them,
        // the game could not start and said why.
        postRun: [function () {
            if (!loading.hidden && !stopped)
                show('Paw Trials could not start: ' + (lastError || 'see the browser\'s console') +
                    '.');
        }],
        onStorageError: function (text) {
            notice.textContent = text + '.';
            notice.hidden = false;
            setTimeout(function () { notice.hidden = true; }, 8000);
        },
    };

    // Keys reach the game wherever the focus is; the page must not scroll or act on them.
    window.addEventListener('keydown', function (event) {
        if (['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', ' ', 'Tab'].includes(event.key))
            event.preventDefault();
    });
    canvas.addEventListener('contextmenu', function (event) {
        event.preventDefault();
    });

    const script = document.createElement('script');
    script.src = 'pawtrials.js';
    script.onerror = function () {
        failedDownload('pawtrials.js');
    };
    document.body.appendChild(script);
})();
