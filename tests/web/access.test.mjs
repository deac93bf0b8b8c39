// The page for someone who does not see the board or does not use a mouse: the
// accessibility tree names the board by the position in words, a new position is
// announced, and the keyboard alone reaches Next position and draws with it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { allRecords, launchBrowser, openPage, shown, waitFor } from './support.mjs';

const letters = allRecords('arrangement');
const kPieces = { K: 'king', Q: 'queen', R: 'rook', B: 'bishop', N: 'knight' };

// The words for position `number`, made here from its letters: each of White's pieces
// on its square, then the pawns, and Black's mirror.
function inWords(number) {
  const pieces = [...letters[number]].map((letter, file) => `${kPieces[letter]} ${'abcdefgh'[file]}1`);
  return `White: ${pieces.join(', ')}, pawns on rank 2. Black: the same on ranks 8 and 7.`;
}

const spelled = (number) => [...letters[number]].join(' ');

test('the accessibility tree names the board by the position in words', async (t) => {
  const browser = await launchBrowser(t);
  for (const number of [0, 518, 959, 312]) {
    await t.test(`position ${number}`, async (t) => {
      const { page } = await openPage(browser, t, { hash: `#${number}` });
      const name = `Position ${number}, ${letters[number]}. ${inWords(number)}`;
      // The name the browser computes, as a screen reader gets it, not just the alt.
      assert.equal(await page.getByRole('img', { name, exact: true }).count(), 1);
      const tree = await page.locator('#position').ariaSnapshot();
      assert.ok(tree.includes(`img "${name}"`), tree);
      assert.equal((await shown(page)).alt, name);
    });
  }
});

test('a new position is announced by the live region', async (t) => {
  const browser = await launchBrowser(t);
  const { page } = await openPage(browser, t, { hash: '#312' });
  const region = page.locator('#announcement');
  assert.equal(await region.getAttribute('aria-live'), 'polite');
  assert.equal(await region.textContent(), '');
  for (let click = 0; click < 5; ++click) {
    await page.getByRole('button', { name: 'Next position' }).click();
    const { number } = await shown(page);
    assert.equal(await region.textContent(), `Position ${number}: ${spelled(Number(number))}`);
    // And it is in the tree, where a screen reader reads it from.
    const tree = await page.locator('#position').ariaSnapshot();
    assert.ok(tree.includes(`Position ${number}: ${spelled(Number(number))}`), tree);
  }
});

test('the keyboard alone: Tab reaches Next position, Enter and Space draw, the number is typed', async (t) => {
  const browser = await launchBrowser(t);
  const { page } = await openPage(browser, t, { hash: '#312' });
  const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.textContent);
  // From the top of the page: the skip link first, then Next position.
  const path = [];
  for (let tab = 0; tab < 5 && (await focused()) !== 'next'; ++tab) {
    await page.keyboard.press('Tab');
    path.push(await focused());
  }
  assert.deepEqual(path, ['Skip to the event\'s positions', 'next']);
  const seen = new Set(['312']);
  for (const key of ['Enter', 'Enter', 'Space', 'Enter', 'Space', 'Enter']) {
    // Each draw is a new picture, even of the number drawn just before.
    const before = await page.locator('#board').getAttribute('src');
    await page.keyboard.press(key);
    await waitFor(async () => (await page.locator('#board').getAttribute('src')) !== before, `a draw on ${key}`);
    const { number } = await shown(page);
    assert.equal(await page.locator('#announcement').textContent(), `Position ${number}: ${spelled(Number(number))}`, key);
    assert.equal(await focused(), 'next', 'the focus stays on Next position');
    seen.add(number);
  }
  assert.ok(seen.size >= 3, `the keys drew ${[...seen].join(', ')}`);
  // On to the number field, and a number typed and sent with Enter.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'go-to-number');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  assert.equal((await shown(page)).number, '5');
  assert.equal(await page.locator('#announcement').textContent(), `Position 5: ${spelled(5)}`);
});

// WCAG's contrast ratio of two computed colours, "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => Number(v) / 255)
      .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('text and the fields\' edges stand out from the page in light and in dark mode', async (t) => {
  const browser = await launchBrowser(t);
  for (const colorScheme of ['light', 'dark']) {
    await t.test(colorScheme, async (t) => {
      const { page } = await openPage(browser, t);
      await page.emulateMedia({ colorScheme });
      const colours = await page.evaluate(() => {
        const style = (selector) => getComputedStyle(document.querySelector(selector));
        const paper = getComputedStyle(document.body).backgroundColor;
        return {
          paper,
          text: [
            ['label', style('label[for=count]').color, paper],
            ['help', style('#seed-help').color, paper],
            ['error', style('#event-error').color, paper],
            ['link', style('#lichess').color, paper],
            ['caption', style('.caption-label').color, paper],
            ['footer', style('footer').color, paper],
            ['Next position', style('#next').color, style('#next').backgroundColor],
          ],
          edges: [
            ['text field', style('#count').borderTopColor],
            ['list', style('#paper').borderTopColor],
            ['button', style('#print').borderTopColor],
          ],
        };
      });
      // Text 4.5 to 1 at least; a field's edge, all that shows where it is, 3 to 1.
      for (const [what, ink, ground] of colours.text)
        assert.ok(contrast(ink, ground) >= 4.5, `${what}: ${ink} on ${ground}, ${contrast(ink, ground).toFixed(2)}`);
      for (const [what, edge] of colours.edges)
        assert.ok(contrast(edge, colours.paper) >= 3, `${what}'s edge: ${edge} on ${colours.paper}, ${contrast(edge, colours.paper).toFixed(2)}`);
    });
  }
});
