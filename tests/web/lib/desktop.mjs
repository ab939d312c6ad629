// The desktop build's headless pictures: what the browser must show for the same frame.
import { execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { readPng } from './pictures.mjs';

const run = promisify(execFile);

/// Frames of 1/60 s, as a headless run counts them: the menu has settled long before this one
/// (the logo shows for 2.9 s).
export const settledMenuFrame = 600;
/// From a fresh start: Return on the menu's Play opens the level selection with level 1
/// chosen; Return again starts it.
export const intoLevelOne = ['240 tap Return', '300 tap Return'];
export const levelOneShownFrame = 400;

export class DesktopGame {
    constructor(executable) {
        this.executable = executable;
        this.work = mkdtempSync(path.join(tmpdir(), 'pawtrials-desktop-'));
        this.runs = 0;
    }

    /// The picture after `frame` frames of a headless run from the first scene, with an input
    /// track of `lines` and, when given, `save` (the bytes of a game.dat) in its data folder.
    async pictureAt(frame, { lines = [], save } = {}) {
        const folder = path.join(this.work, String(++this.runs));
        const data = path.join(folder, 'data');
        mkdirSync(data, { recursive: true });
        if (save) writeFileSync(path.join(data, 'game.dat'), save);
        const track = path.join(folder, 'track.txt');
        writeFileSync(track, lines.join('\n') + '\n');
        const shot = path.join(folder, 'shot.png');
        await run(this.executable, [
            '--headless', '--frames', String(frame), '--data-dir', data, '--input', track,
            '--screenshot', shot, '--at', String(frame),
        ]);
        return readPng(shot);
    }

    /// A save as the save tool prints it (JSON).
    async describeSave(bytes) {
        const file = path.join(this.work, `save-${++this.runs}.dat`);
        writeFileSync(file, bytes);
        const { stdout } = await run(path.join(path.dirname(this.executable), 'pawtrials-save'), ['dump', file]);
        return JSON.parse(stdout);
    }

    close() {
        rmSync(this.work, { recursive: true, force: true });
    }
}
