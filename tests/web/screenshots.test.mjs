// What the page looks like on a phone and on a desktop: the board as the browser draws
// it on the screen, read back square by square against the console program's SVG drawn
// by another renderer (librsvg) at the same size, and nothing wider than a phone's
// screen. The two screenshots are kept for the README when QUORVALE_SCREENSHOTS names
// a folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { allRecords, launchBrowser, openPage, positions, screenshotsDir, temporaryDir, waitFor } from './support.mjs';

const letters = allRecords('arrangement');
// The board picture's own units: 400 by 432, the squares 45 each from (28, 12).
const kWidth = 400;
const kHeight = 432;
const kLeft = 28;
const kTop = 12;
const kSquare = 45;

// The mean difference per channel between the square at (file, row) of `shot` and the
// square `files` files over of `reference`, two pictures of one size on which the
// board's units are placed by `at` (pixel = offset + unit × scale), over the square's
// inner four fifths (its edges are where two renderers' smoothing differs most).
function difference(shot, reference, at, file, row, files = 0) {
  const x0 = Math.round(at.x + (kLeft + kSquare * (file + 0.1)) * at.sx);
  const x1 = Math.round(at.x + (kLeft + kSquare * (file + 0.9)) * at.sx);
  const y0 = Math.round(at.y + (kTop + kSquare * (row + 0.1)) * at.sy);
  const y1 = Math.round(at.y + (kTop + kSquare * (row + 0.9)) * at.sy);
  const shift = Math.round(kSquare * files * at.sx);
  let sum = 0;
  let count = 0;
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      for (let c = 0; c < 3; ++c) {
        sum += Math.abs(shot.rgb[(y * shot.width + x) * 3 + c] - reference.rgb[(y * reference.width + x + shift) * 3 + c]);
        ++count;
      }
    }
  }
  return sum / count;
}

// The console program's SVG drawn by librsvg onto the pixels of `clip`, the board
// where the browser put it (`box`, in fractions of a pixel): its view box made the
// clip's own, so that the two pictures share every pixel.
function drawnLikeTheScreen(svg, box, clip, file) {
  const ux = kWidth / box.width;
  const uy = kHeight / box.height;
  const viewBox = [(clip.x - box.x) * ux, (clip.y - box.y) * uy, clip.width * ux, clip.height * uy].join(' ');
  const placed = svg.replace(/<svg [^>]*>/, (root) =>
    root
      .replace(/ width="[^"]*"/, ` width="${clip.width}"`)
      .replace(/ height="[^"]*"/, ` height="${clip.height}"`)
      .replace(/ viewBox="[^"]*"/, ` viewBox="${viewBox}" preserveAspectRatio="none"`));
  writeFileSync(`${file}.svg`, placed);
  execFileSync('rsvg-convert', ['--background-color', 'white', '--output', `${file}.png`, `${file}.svg`]);
  return decodePng(readFileSync(`${file}.png`));
}

const screens = [
  { name: 'phone', viewport: { width: 360, height: 740 }, number: 312 },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, number: 518 },
];

test('the board on the screen is the console program\'s picture, square by square', async (t) => {
  const browser = await launchBrowser(t);
  const dir = temporaryDir(t);
  for (const { name, viewport, number } of screens) {
    await t.test(`${name}, ${viewport.width}×${viewport.height}`, async (t) => {
      // No two pieces on the back rank two files apart are alike, so every square is
      // told from the one two files over.
      for (let file = 0; file + 2 < 8; ++file) assert.notEqual(letters[number][file], letters[number][file + 2]);
      const { page } = await openPage(browser, t, { hash: `#${number}`, viewport });
      const board = page.locator('#board');
      await waitFor(() => board.evaluate((image) => image.complete && image.naturalWidth > 0), 'the board picture');
      await board.scrollIntoViewIfNeeded();
      const width = await page.evaluate(() => document.scrollingElement.scrollWidth);
      assert.ok(width <= viewport.width, `the page is ${width} px wide on a screen of ${viewport.width}`);
      const box = await board.boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width, `the board at ${JSON.stringify(box)}`);
      const screen = await page.screenshot();
      if (screenshotsDir) {
        mkdirSync(screenshotsDir, { recursive: true });
        writeFileSync(join(screenshotsDir, `web-${name}.png`), screen);
      }
      // The board's pixels on the screen, whole pixels round its box.
      const clip = { x: Math.floor(box.x), y: Math.floor(box.y) };
      clip.width = Math.ceil(box.x + box.width) - clip.x;
      clip.height = Math.ceil(box.y + box.height) - clip.y;
      const shot = decodePng(await page.screenshot({ clip }));
      assert.deepEqual([shot.width, shot.height], [clip.width, clip.height]);
      const svg = positions(['--number', number, '--format', 'svg']).toString('utf8');
      const reference = drawnLikeTheScreen(svg, box, clip, join(dir, `${name}-${number}`));
      assert.deepEqual([reference.width, reference.height], [shot.width, shot.height]);
      const at = { x: box.x - clip.x, y: box.y - clip.y, sx: box.width / kWidth, sy: box.height / kHeight };
      for (let row = 0; row < 8; ++row) {
        for (let file = 0; file < 8; ++file) {
          const own = difference(shot, reference, at, file, row);
          assert.ok(own < 12, `square ${'abcdefgh'[file]}${8 - row} differs by ${own.toFixed(1)} a channel`);
          if (row !== 0 && row !== 7) continue;
          for (const files of [-2, 2]) {
            if (file + files < 0 || file + files > 7) continue;
            const other = difference(shot, reference, at, file, row, files);
            assert.ok(own < other, `square ${'abcdefgh'[file]}${8 - row} is as like the square ${files} files over (${own.toFixed(1)} against ${other.toFixed(1)})`);
          }
        }
      }
    });
  }
});
