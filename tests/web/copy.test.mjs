// What the page hands over for the shown position: the texts its Copy buttons put on
// the clipboard are the console program's records, the picture is the desktop's
// "Copy board picture" pixel for pixel, the board shown is the console program's SVG,
// and the lichess.org link opens that position.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { blobText, boardPicturePath, launchBrowser, openPage, positions, showByAddress, temporaryDir, waitFor, waitReady } from './support.mjs';

// Waits for the page to say `status`, that a copy is done.
async function saidOnCopy(page, status) {
  const said = page.locator('#copy-status');
  await waitFor(async () => (await said.textContent()) === status, async () => `"${status}" (the status says "${await said.textContent()}")`);
}

// Clicks a Copy button and waits for the page to say `status`.
async function copy(page, kind, status) {
  await page.locator(`[data-copy=${kind}]`).click();
  await saidOnCopy(page, status);
}

const numbers = [0, 518, 959, 312];

test('copied texts are the console program\'s records', async (t) => {
  const browser = await launchBrowser(t);
  const { page } = await openPage(browser, t, { permissions: ['clipboard-read', 'clipboard-write'], recordBlobs: true });
  const kinds = [
    { kind: 'fen', what: 'The FEN', expected: (n) => positions(['--number', n, '--format', 'fen']).toString('utf8').trimEnd() },
    { kind: 'shredder', what: 'The Shredder-FEN', expected: (n) => positions(['--number', n, '--format', 'fen', '--shredder']).toString('utf8').trimEnd() },
    { kind: 'pgn', what: 'The PGN', expected: (n) => positions(['--number', n, '--format', 'pgn']).toString('utf8') },
    { kind: 'number', what: 'The number', expected: (n) => String(n) },
  ];
  for (const number of numbers) {
    await t.test(`position ${number}`, async () => {
      await showByAddress(page, number);
      for (const { kind, what, expected } of kinds) {
        await copy(page, kind, `${what} of position ${number} is on the clipboard.`);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected(number), kind);
      }
      // The board shown is the console program's picture of it, and the link is
      // lichess.org's analysis board at its FEN, the blanks written as _.
      const board = await page.locator('#board').getAttribute('src');
      assert.match(board, /^blob:/);
      assert.equal(await blobText(page, board), positions(['--number', number, '--format', 'svg']).toString('utf8'));
      const fen = positions(['--number', number, '--format', 'fen']).toString('utf8').trimEnd();
      assert.equal(await page.locator('#lichess').getAttribute('href'), `https://lichess.org/analysis/chess960/${fen.replace(/ /g, '_')}`);
    });
  }
});

test('the copied picture is the desktop\'s, pixel for pixel', async (t) => {
  if (!existsSync(boardPicturePath)) {
    t.skip(`no ${boardPicturePath || 'QUORVALE_BOARD_PICTURE'}: the Linux build's picture tool`);
    return;
  }
  const dir = temporaryDir(t);
  const browser = await launchBrowser(t);
  const { page } = await openPage(browser, t, { permissions: ['clipboard-read', 'clipboard-write'] });
  for (const number of numbers) {
    await t.test(`position ${number}`, async () => {
      await showByAddress(page, number);
      await copy(page, 'picture', `The picture of position ${number} is on the clipboard.`);
      const copied = await copiedPng(page);
      assert.deepEqual(copied.types, ['image/png']);
      const file = join(dir, `${number}.png`);
      execFileSync(boardPicturePath, [String(number), '96', file]);
      const expected = decodePng(readFileSync(file));
      const actual = decodePng(Buffer.from(copied.png, 'base64'));
      assert.deepEqual([actual.width, actual.height], [expected.width, expected.height]);
      // The first pixel that differs, if any, rather than a megabyte of diff.
      const differs = actual.rgb.findIndex((value, i) => value !== expected.rgb[i]);
      assert.equal(differs, -1, `pixel (${Math.floor(differs / 3) % expected.width}, ${Math.floor(differs / 3 / expected.width)}) differs`);
    });
  }
});

// The clipboard's PNG, as base64.
async function copiedPng(page) {
  return page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const png = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
    let text = '';
    for (const byte of png) text += String.fromCharCode(byte);
    return { types: item.types, png: btoa(text) };
  });
}

// Chrome 97, the oldest the page is for, takes a picture made, not one to come: its
// ClipboardItem refuses a promise as Chrome 97's does.
test('the picture is copied where the clipboard takes only a picture made', async (t) => {
  const browser = await launchBrowser(t);
  const permissions = ['clipboard-read', 'clipboard-write'];
  const { page: today } = await openPage(browser, t, { hash: '#312', permissions });
  await copy(today, 'picture', 'The picture of position 312 is on the clipboard.');
  const expected = await copiedPng(today);
  const { context, page } = await openPage(browser, t, { hash: '#312', permissions });
  await context.addInitScript(() => {
    const Native = window.ClipboardItem;
    window.ClipboardItem = class extends Native {
      constructor(items, options) {
        if (Object.values(items).some((value) => value instanceof Promise))
          throw new TypeError("Failed to construct 'ClipboardItem': Failed to convert value to 'Blob'.");
        super(items, options);
      }
    };
  });
  await page.reload();
  await waitReady(page);
  await copy(page, 'picture', 'The picture of position 312 is on the clipboard.');
  assert.deepEqual(await copiedPng(page), expected);
});

// A page from a static host over plain http is no secure context: the browser gives it
// no navigator.clipboard, and the texts are copied all the same.
test('the texts are copied where the page has no navigator.clipboard', async (t) => {
  const browser = await launchBrowser(t);
  const permissions = ['clipboard-read', 'clipboard-write'];
  const { context, page } = await openPage(browser, t, { hash: '#312', permissions });
  await context.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined });
  });
  await page.reload();
  await waitReady(page);
  // The clipboard read back from a page that has one, in the same browser.
  const { page: reader } = await openPage(browser, t, { permissions });
  const kinds = [
    { kind: 'fen', what: 'The FEN', expected: positions(['--number', 312, '--format', 'fen']).toString('utf8').trimEnd() },
    { kind: 'pgn', what: 'The PGN', expected: positions(['--number', 312, '--format', 'pgn']).toString('utf8') },
    { kind: 'number', what: 'The number', expected: '312' },
  ];
  for (const { kind, what, expected } of kinds) {
    await page.locator(`[data-copy=${kind}]`).focus();
    await page.keyboard.press('Enter');
    await saidOnCopy(page, `${what} of position 312 is on the clipboard.`);
    assert.equal(await reader.evaluate(() => navigator.clipboard.readText()), expected, kind);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.copy), kind, 'the focus is on the button');
  }
});
