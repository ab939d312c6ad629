// Debian's Chromium, headless, driven over its DevTools protocol (puppeteer-core): the page of the
// web build opened as a player would, with its canvas read back as pictures.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import { crop, describe, differenceOf, isSameFrame, pngFromBytes, writePng } from './pictures.mjs';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

/// WebGL without a GPU: ANGLE on SwiftShader, Chromium's own software GL, which headless
/// Chromium otherwise offers only on some machines.
const chromiumFlags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];

/// The game draws 1280 × 720 pixels, as headless runs do, when its canvas has that size.
export const gameWidth = 1280;
export const gameHeight = 720;

export class Browser {
    static async launch() {
        const profile = mkdtempSync(path.join(tmpdir(), 'pawtrials-chromium-'));
        const flags = [...chromiumFlags, `--window-size=${gameWidth},${gameHeight}`];
        if (process.getuid?.() === 0) flags.push('--no-sandbox'); // Chromium's sandbox refuses root
        const chromium = await puppeteer.launch({
            executablePath: chromiumPath,
            headless: true,
            userDataDir: profile, // one profile for the whole run: the browser storage outlives a reload
            args: flags,
            defaultViewport: { width: gameWidth, height: gameHeight, deviceScaleFactor: 1 },
        });
        return new Browser(chromium, profile);
    }

    constructor(chromium, profile) {
        this.chromium = chromium;
        this.profile = profile;
    }

    /// A new tab whose console lines and page errors are kept.
    async open() {
        const page = await this.chromium.newPage();
        return new GamePage(page);
    }

    async close() {
        await this.chromium.close();
        rmSync(this.profile, { recursive: true, force: true });
    }
}

export class GamePage {
    constructor(page) {
        this.page = page;
        this.console = [];
        this.errors = [];
        page.on('console', (message) => this.console.push(message.text()));
        page.on('pageerror', (error) => this.errors.push(error.message));
    }

    async load(url) {
        this.console.length = 0;
        this.loadedAt = Date.now();
        await this.page.goto(url, { waitUntil: 'load' });
    }

    async reload() {
        this.console.length = 0;
        this.loadedAt = Date.now();
        await this.page.reload({ waitUntil: 'load' });
    }

    /// What the canvas shows now, as drawn (its backing pixels, one to one).
    async canvasPicture() {
        const canvas = await this.page.$('canvas');
        if (!canvas) throw new Error('the page has no canvas');
        return pngFromBytes(await canvas.screenshot({ type: 'png', omitBackground: false }));
    }

    /// Waits until the canvas (or its `region`) shows `expected` within the anti-aliasing class;
    /// gives up after `seconds`, with the last picture, the expected one and their difference
    /// written to `keepFolder`. Returns the seconds since the page was loaded.
    async waitForPicture(expected, { name, region, seconds = 60, keepFolder }) {
        const deadline = Date.now() + seconds * 1000;
        let difference;
        let shown;
        do {
            this.throwOnPageError();
            shown = await this.canvasPicture();
            if (region) shown = crop(shown, region);
            difference = differenceOf(shown, expected);
            if (isSameFrame(difference)) return (Date.now() - this.loadedAt) / 1000;
            await sleep(100);
        } while (Date.now() < deadline);
        if (keepFolder) {
            writePng(shown, path.join(keepFolder, `${name}-browser.png`));
            writePng(expected, path.join(keepFolder, `${name}-desktop.png`));
            if (difference.marked) writePng(difference.marked, path.join(keepFolder, `${name}-difference.png`));
        }
        throw new Error(
            `the browser did not show ${name} within ${seconds} s: ${describe(difference)}` +
                (keepFolder ? ` (pictures in ${keepFolder})` : '') +
                `\nthe page's console:\n${this.console.slice(-20).join('\n')}`,
        );
    }

    /// A key held for a few frames, so that the game's frame sees it down.
    async tap(key) {
        await this.page.keyboard.down(key);
        await sleep(120);
        await this.page.keyboard.up(key);
        await sleep(120);
    }

    async hold(key, seconds) {
        await this.page.keyboard.down(key);
        await sleep(seconds * 1000);
        await this.page.keyboard.up(key);
    }

    throwOnPageError() {
        if (this.errors.length) throw new Error(`the page failed: ${this.errors.join('; ')}`);
    }
}
