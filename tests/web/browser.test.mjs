// The web build played in a real browser: headless Chromium loads the page from a server on
// 127.0.0.1, shows the menu as the desktop build's headless run draws it, plays level 1's first
// seconds by keys (the coin counter moves), and after a reload finds the save it kept in the
// browser's storage.
//   node --test browser.test.mjs      (tools/browser-test.sh installs and builds what it needs)
// PAWTRIALS_WEB_DIR names the folder to serve and PAWTRIALS_DESKTOP the desktop game; a failed
// comparison leaves its pictures in PAWTRIALS_WEB_TEST_OUT (default: a folder in /tmp).
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Browser } from './lib/browser.mjs';
import { DesktopGame, intoLevelOne, levelOneShownFrame, settledMenuFrame } from './lib/desktop.mjs';
import { crop, differenceOf, isSameFrame, writePng } from './lib/pictures.mjs';
import { serveFolder } from './lib/server.mjs';
import { storedFile } from './lib/storage.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.PAWTRIALS_WEB_DIR ?? path.join(root, 'build-web/site');
const desktopGame = process.env.PAWTRIALS_DESKTOP ?? path.join(root, 'build/pawtrials');
const keep = process.env.PAWTRIALS_WEB_TEST_OUT ?? mkdtempSync(path.join(tmpdir(), 'pawtrials-web-test-'));
mkdirSync(keep, { recursive: true });

/// The HUD's panel of coins and score, top left of level 1.
const coinPanel = { x: 0, y: 0, width: 280, height: 130 };

let server;
let browser;
let game;
let desktop;
const expected = {};

before(async () => {
    // Each part is kept as soon as it stands, so that `after` ends it even when another fails.
    desktop = new DesktopGame(desktopGame);
    const pictures = Promise.all([
        desktop.pictureAt(settledMenuFrame),
        desktop.pictureAt(levelOneShownFrame, { lines: intoLevelOne }),
    ]);
    server = await serveFolder(webDir);
    browser = await Browser.launch();
    game = await browser.open();
    [expected.menu, expected.freshLevel] = await pictures;
});

after(async () => {
    await browser?.close();
    await server?.close();
    desktop?.close();
});

/// From the menu, the keys a player presses to start level 1 (Play, then the chosen level),
/// and the wait for its HUD; `coins` is the desktop's picture of the panel it must show.
async function enterLevelOne(coins, name) {
    await game.tap('Enter');
    await sleep(1000);
    await game.tap('Enter');
    await game.waitForPicture(coins, { name, region: coinPanel, seconds: 30, keepFolder: keep });
}

test('the page shows the menu as the desktop build draws the same frame', async (t) => {
    await game.load(server.url);
    const seconds = await game.waitForPicture(expected.menu, { name: 'menu', seconds: 120, keepFolder: keep });
    writePng(await game.canvasPicture(), path.join(keep, 'menu.png'));
    t.diagnostic(`the menu shown ${seconds.toFixed(1)} s after the page loaded; pictures in ${keep}`);
});

test("level 1's first seconds played by keys move the coin counter", async () => {
    const noCoins = crop(expected.freshLevel, coinPanel);
    await enterLevelOne(noCoins, 'level-1-start');
    await game.hold('ArrowRight', 3); // the first coins lie just right of the hero
    const after = crop(await game.canvasPicture(), coinPanel);
    writePng(after, path.join(keep, 'level-1-coins.png'));
    assert.ok(!isSameFrame(differenceOf(after, noCoins)), `the coin counter still shows none (${keep})`);
});

test('a reload finds the save the level kept in the browser storage', async () => {
    // Paused (P), down past Resume and the sound buttons, right to Menu: leaving saves.
    await game.tap('KeyP');
    await sleep(500);
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowRight', 'Enter']) await game.tap(key);
    await game.waitForPicture(expected.menu, { name: 'menu-after-level', seconds: 30, keepFolder: keep });
    let save;
    for (let tries = 0; tries < 50 && !save; ++tries) {
        const bytes = await storedFile(game.page, 'game.dat');
        if (bytes && (await desktop.describeSave(bytes)).coinCount > 0) save = bytes;
        else await sleep(100);
    }
    assert.ok(save, 'no save with the coins in the browser storage');

    await game.reload();
    await game.waitForPicture(expected.menu, { name: 'menu-after-reload', seconds: 120, keepFolder: keep });
    const keptCoins = crop(await desktop.pictureAt(levelOneShownFrame, { lines: intoLevelOne, save }), coinPanel);
    assert.ok(!isSameFrame(differenceOf(keptCoins, crop(expected.freshLevel, coinPanel))));
    await enterLevelOne(keptCoins, 'level-1-kept-coins');
    writePng(await game.canvasPicture(), path.join(keep, 'level-1-after-reload.png'));
});
