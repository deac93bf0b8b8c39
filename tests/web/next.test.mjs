// "Next position" clicked two thousand times, with real mouse clicks, each position
// copied as FEN through the clipboard: every one must be the console program's record
// of the number shown, a start position another chess library accepts, and the numbers
// must move over the whole range rather than stick or repeat a short cycle.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseFen, makeFen } from 'chessops/fen';
import { setupPosition } from 'chessops/variant';
import { allRecords, launchBrowser, openPage, shown, waitFor } from './support.mjs';

// Four browsers at once, each clicking its share: the same test in a quarter of the time.
const kWalks = 4;
const kClicksEach = 500;

// Where a real click lands on an element: the middle of its box.
async function middle(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// One walk of `clicks` positions in a browser of its own (the clipboard is the
// browser's, shared by its contexts): the numbers it saw, each checked on the way.
async function walk(t, clicks, letters, fens) {
  const browser = await launchBrowser(t);
  const { page } = await openPage(browser, t, { permissions: ['clipboard-read', 'clipboard-write'] });
  // The buttons stay where they are: the board's size is fixed by its aspect ratio.
  const next = await middle(page, '#next');
  const copyFen = await middle(page, '[data-copy=fen]');
  const numbers = [];
  for (let click = 0; click < clicks; ++click) {
    await page.mouse.click(next.x, next.y);
    await page.mouse.click(copyFen.x, copyFen.y);
    const state = await page.evaluate(async () => {
      // The copy is done once the status says so; Next clears it.
      const end = Date.now() + 10000;
      while (!document.getElementById('copy-status').textContent) {
        if (Date.now() > end) throw new Error('Copy FEN said nothing in 10 s');
        await new Promise((resolve) => setTimeout(resolve, 1));
      }
      return {
        number: document.getElementById('number').value,
        letters: document.getElementById('letters').value,
        hash: location.hash,
        fen: await navigator.clipboard.readText(),
      };
    });
    assert.match(state.number, /^(0|[1-9]\d{0,2})$/, `click ${click}`);
    const number = Number(state.number);
    assert.ok(number < 960, `click ${click}: ${number}`);
    assert.equal(state.letters, letters[number], `click ${click}: letters of ${number}`);
    assert.equal(state.fen, fens[number], `click ${click}: FEN of ${number}`);
    assert.equal(state.hash, `#${number}`, `click ${click}: the address`);
    numbers.push(number);
  }
  // And the last position is the one the board shows.
  const last = await shown(page);
  assert.ok(last.alt.startsWith(`Position ${last.number}, ${last.letters}. `), last.alt);
  await waitFor(() => page.locator('#board').evaluate((board) => board.complete && board.naturalWidth > 0), 'the board picture');
  return numbers;
}

test(`${kWalks * kClicksEach} clicks on Next position show the console program's positions, copied as its FEN`, async (t) => {
  const letters = allRecords('arrangement');
  const fens = allRecords('fen');
  const walks = await Promise.all(Array.from({ length: kWalks }, () => walk(t, kClicksEach, letters, fens)));
  const seen = new Map();
  for (const number of walks.flat()) seen.set(number, (seen.get(number) ?? 0) + 1);
  const clicks = kWalks * kClicksEach;
  // 2000 uniform draws of 960 hit about 840 numbers (a standard deviation under 10),
  // none of them much more than ten times.
  assert.ok(seen.size >= 700, `${seen.size} distinct numbers of ${clicks}`);
  const most = Math.max(...seen.values());
  assert.ok(most <= 14, `one number shown ${most} times of ${clicks}`);
  // Another chess library reads each FEN seen as a legal start: White to move, four
  // castling rights, and the FEN it writes back is ours.
  for (const number of seen.keys()) {
    const setup = parseFen(fens[number]);
    assert.ok(setup.isOk, `${number}: ${fens[number]}`);
    const position = setupPosition('chess', setup.value);
    assert.ok(position.isOk, `${number}: ${fens[number]}: ${position.error?.message}`);
    assert.equal(position.value.castles.castlingRights.size(), 4, `${number}: castling rights`);
    assert.equal(position.value.turn, 'white', `${number}: to move`);
    assert.equal(makeFen(position.value.toSetup()), fens[number], `${number}: read back`);
  }
});
