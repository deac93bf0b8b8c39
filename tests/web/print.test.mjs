// Printing the event's set: the browser's own print to PDF, read back with poppler's
// tools. Each printed page of nine boards is one sheet of the paper chosen, with its
// footer on it, and the page's screen parts are left out.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, openPage, temporaryDir, waitFor } from './support.mjs';

// Sizes in points, as pdfinfo names them: A4 is 210 by 297 mm, Letter 8.5 by 11 in.
// Chromium keeps a page's size in whole CSS pixels, a fraction of a point off.
const kSizes = { a4: { name: 'A4', width: 595.276, height: 841.89 }, letter: { name: 'letter', width: 612, height: 792 } };

test('printing to PDF gives a sheet of paper for each page of nine', async (t) => {
  const browser = await launchBrowser(t);
  const dir = temporaryDir(t);
  const prints = [
    { count: 9, paper: 'a4', sheets: 1 },
    { count: 10, paper: 'a4', sheets: 2 },
    { count: 27, paper: 'a4', sheets: 3 },
    { count: 10, paper: 'letter', sheets: 2 },
    { count: 1, paper: 'letter', sheets: 1 },
    // The paper chosen once the set is made, as one does on seeing it.
    { count: 10, paper: 'letter', sheets: 2, chosenAfter: true },
  ];
  for (const { count, paper, sheets, chosenAfter } of prints) {
    await t.test(`${count} boards on ${paper}${chosenAfter ? ', chosen after the set' : ''}: ${sheets} sheets`, async (t) => {
      const { page } = await openPage(browser, t);
      await page.locator('#count').fill(String(count));
      await page.locator('#seed').fill('960');
      if (!chosenAfter) await page.locator('#paper').selectOption(paper);
      await page.getByRole('button', { name: 'Make the set' }).click();
      await waitFor(() => page.locator('#event-status').textContent(), 'the set');
      if (chosenAfter) await page.locator('#paper').selectOption(paper);
      // Every picture drawn before printing, as a person waits to see them.
      await waitFor(() => page.evaluate(() => [...document.querySelectorAll('#sheet img')].every((image) => image.complete && image.naturalWidth > 0)), 'the sheet\'s pictures');
      await page.emulateMedia({ media: 'print' });
      const file = join(dir, `${count}-${paper}.pdf`);
      writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
      const info = execFileSync('pdfinfo', ['-f', '1', '-l', '999', file]).toString('utf8');
      assert.match(info, new RegExp(`^Pages: +${sheets}$`, 'm'), info);
      const sizes = [...info.matchAll(/^Page +\d+ size: +([\d.]+) x ([\d.]+) pts \((\w+)\)$/gm)];
      assert.equal(sizes.length, sheets, info);
      const { name, width, height } = kSizes[paper];
      for (const [line, w, h, named] of sizes) {
        assert.equal(named, name, line);
        assert.ok(Math.abs(Number(w) - width) < 1 && Math.abs(Number(h) - height) < 1, line);
      }
      for (let sheet = 1; sheet <= sheets; ++sheet) {
        const text = execFileSync('pdftotext', ['-f', String(sheet), '-l', String(sheet), '-layout', file, '-']).toString('utf8');
        assert.match(text, new RegExp(`Page ${sheet} of ${sheets} · seed 960`), `sheet ${sheet}: ${text}`);
        assert.doesNotMatch(text, /Next position|Make the set|Positions for an event/, `sheet ${sheet} shows the screen's parts`);
      }
    });
  }
});

// The page's minimum browsers read every rule: Firefox drops a rule whose selector holds
// :has() before 121, and the rule that keeps the screen's parts off the printed set
// with it.
test('every style rule is one that Firefox 113 reads', async (t) => {
  const browser = await launchBrowser(t);
  const { page } = await openPage(browser, t);
  const selectors = await page.evaluate(() => {
    const all = [];
    const walk = (rules) => {
      for (const rule of rules) {
        if (rule.selectorText) all.push(rule.selectorText);
        if (rule.cssRules) walk(rule.cssRules);
      }
    };
    for (const sheet of document.styleSheets) walk(sheet.cssRules);
    return all;
  });
  assert.ok(selectors.length > 20, selectors.join('\n'));
  assert.deepEqual(selectors.filter((selector) => /:has\(/.test(selector)), []);
});
