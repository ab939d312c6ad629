// The web build's speed in headless Chromium, on this machine: the time from opening the page to
// the menu (a first visit: nothing cached), and the frame time of level 5's boss fight against
// the desktop window's on the same fight (tools/window-cpu.sh's Boss figures, handed in).
//   node bench/web/speed.mjs SITE_DIR DESKTOP_GAME DESKTOP_CPU_PERCENT DESKTOP_FPS
// tools/web-speed.sh builds both and runs it. Prints "web-... NAME: VALUE" lines and, for the
// page's own renderer (auto: WebGL) and the game's software drawing, "ratio
// web-boss-frame-work-RENDERER: X" (a frame's work on the page's thread over the desktop's CPU
// for a frame) and "ratio web-boss-frame-RENDERER: X" (every browser process's CPU for a frame
// over the desktop's), each with its goal.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { Browser } from '../../tests/web/lib/browser.mjs';
import { DesktopGame, settledMenuFrame } from '../../tests/web/lib/desktop.mjs';
import { writePng } from '../../tests/web/lib/pictures.mjs';
import { serveFolder } from '../../tests/web/lib/server.mjs';
import { storeFile } from '../../tests/web/lib/storage.mjs';

const [site, desktopGame, desktopCpuPercent, desktopFps] = process.argv.slice(2);
if (!desktopFps) {
    console.error('usage: node bench/web/speed.mjs SITE_DIR DESKTOP_GAME DESKTOP_CPU_PERCENT DESKTOP_FPS');
    process.exit(2);
}
const loads = Number(process.env.WEB_SPEED_LOADS ?? 3);
const fightSeconds = Number(process.env.WEB_SPEED_SECONDS ?? 20);
const settleSeconds = 3;
/// Level 5 from a checkpoint at the toad king's sign, as tools/window-cpu.sh starts its fight.
const bossSettings = readFileSync(new URL('../level-5-boss-fight.json', import.meta.url));
const goal = 2;

const clockTicks = Number(execFileSync('getconf', ['CLK_TCK']).toString());

/// The CPU seconds the process `pid` and every process below it have used so far.
function cpuSecondsOfTree(pid) {
    const children = new Map();
    const ticks = new Map();
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        let stat;
        try {
            stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        } catch {
            continue; // ended meanwhile
        }
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        const parent = Number(fields[1]);
        if (!children.has(parent)) children.set(parent, []);
        children.get(parent).push(Number(entry));
        ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    }
    let total = 0;
    for (const queue = [pid]; queue.length; ) {
        const next = queue.pop();
        total += ticks.get(next) ?? 0;
        queue.push(...(children.get(next) ?? []));
    }
    return total / clockTicks;
}

/// Before the page's scripts: the game's command line (the page hands Module to the game), a
/// note of when its frames start, and the time each animation frame's callback takes.
function instrument(args) {
    window.frameWork = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const start = performance.now();
            callback(time);
            window.frameWork.push([start, performance.now() - start]);
        });
    Object.defineProperty(window, 'Module', {
        configurable: true,
        set(module) {
            if (args.length) module.arguments = args;
            const started = module.onGameStarted;
            module.onGameStarted = () => {
                window.gameStartedAt = performance.now();
                started?.();
            };
            Object.defineProperty(window, 'Module', { value: module, writable: true, configurable: true });
        },
    });
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, share) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

/// Seconds from opening the page to the menu on screen, each load a first visit.
async function timeToMenu(url, menu) {
    const times = [];
    for (let i = 0; i < loads; ++i) {
        const browser = await Browser.launch();
        try {
            const game = await browser.open();
            await game.load(url);
            times.push(await game.waitForPicture(menu, { name: 'menu', seconds: 120 }));
        } finally {
            await browser.close();
        }
    }
    return times;
}

/// The boss fight in the page, drawn by `renderer` (the game's --renderer): its frames' work on
/// the page's thread, their pace, and the CPU the whole browser spends on them.
async function bossFight(url, renderer) {
    const browser = await Browser.launch();
    try {
        const game = await browser.open();
        // A first visit: the game names its save's path as it starts; the fight's settings go
        // beside it, in the browser's storage, for the next load.
        await game.load(url);
        let save;
        for (let tries = 0; tries < 600 && !save; ++tries) {
            save = game.console.find((line) => line.startsWith('/') && line.endsWith('/game.dat'));
            if (!save) await sleep(100);
        }
        if (!save) throw new Error('the game named no save within a minute');
        const settings = save.replace(/game\.dat$/, 'settings.json');
        if (!(await storeFile(game.page, settings, bossSettings)))
            throw new Error(`the page has no storage for ${settings}`);
        await game.page.evaluateOnNewDocument(instrument, ['--scene', '5', '--renderer', renderer]);
        await game.reload();
        await game.page.waitForFunction(() => window.gameStartedAt !== undefined, { timeout: 120000 });
        await sleep(settleSeconds * 1000);
        game.throwOnPageError();
        const pid = browser.chromium.process().pid;
        const cpu0 = cpuSecondsOfTree(pid);
        const from = await game.page.evaluate(() => performance.now());
        await sleep(fightSeconds * 1000);
        const cpu1 = cpuSecondsOfTree(pid);
        const to = await game.page.evaluate(() => performance.now());
        const work = (await game.page.evaluate(() => window.frameWork)).filter(([start]) => start >= from && start < to);
        game.throwOnPageError();
        return {
            frames: work.length,
            fps: (work.length * 1000) / (to - from),
            workMedian: median(work.map(([, ms]) => ms)),
            work95: percentile(work.map(([, ms]) => ms), 0.95),
            cpuPerFrame: ((cpu1 - cpu0) * 1000) / work.length,
            picture: await game.canvasPicture(),
        };
    } finally {
        await browser.close();
    }
}

const server = await serveFolder(site);
const desktop = new DesktopGame(desktopGame);
try {
    const menu = await desktop.pictureAt(settledMenuFrame);
    const menuTimes = await timeToMenu(server.url, menu);
    console.log(`web-menu-seconds: ${median(menuTimes).toFixed(2)} (loads: ${menuTimes.map((t) => t.toFixed(2)).join(' ')})`);
    const desktopPerFrame = (Number(desktopCpuPercent) / 100) * (1000 / Number(desktopFps));
    console.log(`desktop-cpu-per-frame Boss: ${desktopPerFrame.toFixed(2)} ms (${desktopCpuPercent} % at ${desktopFps} fps)`);
    // auto is what a player's page draws with (WebGL); software is the game's own drawing,
    // shown on the canvas without GL.
    for (const renderer of ['auto', 'software']) {
        const fight = await bossFight(server.url, renderer);
        const name = `Boss ${renderer}`;
        console.log(`web-fps ${name}: ${fight.fps.toFixed(1)}`);
        console.log(`web-frame-work ${name}: ${fight.workMedian.toFixed(2)} ms median, ${fight.work95.toFixed(2)} ms at 95 %`);
        console.log(`web-cpu-per-frame ${name}: ${fight.cpuPerFrame.toFixed(2)} ms (every browser process)`);
        console.log(`ratio web-boss-frame-${renderer}: ${(fight.cpuPerFrame / desktopPerFrame).toFixed(2)}`);
        console.log(`ratio web-boss-frame-work-${renderer}: ${(fight.workMedian / desktopPerFrame).toFixed(2)}`);
        console.log(`goal web-boss-frame-${renderer}: ${goal.toFixed(2)}`);
        if (process.env.WEB_SPEED_PICTURE)
            writePng(fight.picture, process.env.WEB_SPEED_PICTURE.replace(/(\.png)?$/, `-${renderer}.png`));
    }
} finally {
    desktop.close();
    await server.close();
}
