// Pictures of the game as RGBA pixels, and how far two of them differ. Two pictures count as the
// same frame within the class of the window picture test (tests/window): only the edges of
// blended pictures (text) differ, fewer than one pixel in 50, each by a rounding. The window's
// pixel format rounds them by at most 2 of 255; the page's letters one step more, as SDL_ttf
// and SDL blend their edges with plain C code in WebAssembly where the desktop's use SSE2 (the
// menu: 54 of its 921,600 pixels off by 3, none by more).
import { readFileSync, writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';

export const largestChannelDifference = 3;
export const differingShare = 1 / 50;

export function readPng(file) {
    return PNG.sync.read(readFileSync(file));
}

export function pngFromBytes(bytes) {
    return PNG.sync.read(Buffer.from(bytes));
}

export function writePng(picture, file) {
    writeFileSync(file, PNG.sync.write(picture));
}

/// The part of a picture inside `region` ({x, y, width, height}), as a picture of its own.
export function crop(picture, region) {
    const part = new PNG({ width: region.width, height: region.height });
    PNG.bitblt(picture, part, region.x, region.y, region.width, region.height, 0, 0);
    return part;
}

/// The largest difference of a colour channel, how many pixels differ at all, and a picture that
/// marks them in red over a faded copy of `a`.
export function differenceOf(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return { sizes: `${a.width}×${a.height} against ${b.width}×${b.height}`, largest: 255, pixels: a.width * a.height };
    const marked = new PNG({ width: a.width, height: a.height });
    let largest = 0;
    let pixels = 0;
    for (let i = 0; i < a.data.length; i += 4) {
        const most = Math.max(
            Math.abs(a.data[i] - b.data[i]),
            Math.abs(a.data[i + 1] - b.data[i + 1]),
            Math.abs(a.data[i + 2] - b.data[i + 2]),
        );
        largest = Math.max(largest, most);
        pixels += most > 0;
        const grey = 128 + (a.data[i] + a.data[i + 1] + a.data[i + 2]) / 6;
        marked.data.set(most > 0 ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
    }
    return { largest, pixels, total: a.width * a.height, marked };
}

export function isSameFrame(difference) {
    return (
        !difference.sizes &&
        difference.largest <= largestChannelDifference &&
        difference.pixels < difference.total * differingShare
    );
}

export function describe(difference) {
    if (difference.sizes) return `sizes differ (${difference.sizes})`;
    const share = ((100 * difference.pixels) / difference.total).toFixed(2);
    return `largest channel difference ${difference.largest}, ${difference.pixels} pixels (${share} %) differ`;
}
