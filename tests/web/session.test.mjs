// A whole session on the page, every control used as a person would, on a phone's
// screen and on a desktop's: nothing goes wrong that the browser would report (a
// console error, an uncaught error, a refusal by the page's policy), and the page asks
// for nothing but its own file and the addresses it makes itself, wherever it is
// opened from. The lichess.org link is the one control left unclicked: it is a
// person's own way out of the page, and where it goes is checked with the copies.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, openPage, pageAddress, pagePath, showByAddress, temporaryDir, waitFor } from './support.mjs';

async function session(page, statement) {
  const status = page.locator('#copy-status');
  await page.getByRole('button', { name: 'Next position' }).click();
  await page.keyboard.press('Enter');
  await page.locator('#go-to-number').fill('abc');
  await page.keyboard.press('Enter');
  await page.locator('#go-to-number').fill('312');
  await page.getByRole('button', { name: 'Go', exact: true }).click();
  for (const kind of ['fen', 'shredder', 'pgn', 'number', 'picture']) {
    const before = await status.textContent();
    await page.locator(`[data-copy=${kind}]`).click();
    await waitFor(async () => (await status.textContent()) !== before, `Copy ${kind}`);
  }
  await showByAddress(page, 5);
  await page.evaluate(() => { location.hash = '#nothing'; });
  await waitFor(() => status.textContent(), 'the message on #nothing');
  // The skip link, by the keyboard.
  await page.locator('.skip').focus();
  await page.keyboard.press('Enter');
  // A refused set, then a seeded one with every field, then a public draw.
  const eventStatus = page.locator('#event-status');
  await page.locator('#count').fill('0');
  await page.getByRole('button', { name: 'Make the set' }).click();
  await waitFor(() => page.locator('#event-error').textContent(), 'the refusal');
  await page.locator('#count').fill('12');
  await page.locator('#distinct').setChecked(false);
  await page.locator('#exclude').fill('518, 0');
  await page.locator('#first-round').fill('3');
  await page.locator('#event-name').fill('Club “960” <Open>');
  await page.locator('#site').fill('Zürich');
  await page.locator('#date').fill('2027.01.02');
  await page.locator('#paper').selectOption('letter');
  await page.locator('#seed').fill('42');
  await page.getByRole('button', { name: 'Make the set' }).click();
  await waitFor(() => eventStatus.textContent(), 'the seeded set');
  await page.locator('input[name=source][value=statement]').check();
  await page.locator('#statement').setInputFiles(statement);
  await page.locator('#reveal').fill('42 42 42');
  await page.getByRole('button', { name: 'Make the set' }).click();
  await waitFor(async () => (await eventStatus.textContent()).includes('statement'), 'the public draw');
  await page.locator('#print').click();
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  await download.path();
}

test('a session with every control: no error, no refusal by the policy, no request', async (t) => {
  const browser = await launchBrowser(t);
  const statement = join(temporaryDir(t), 'statement.txt');
  writeFileSync(statement, 'The draw of the club\'s Chess960 rounds: the reveal is three numbers.\n');
  for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
    await t.test(`${viewport.width}×${viewport.height}`, async (t) => {
      const { page, watch } = await openPage(browser, t, { viewport, permissions: ['clipboard-read', 'clipboard-write'] });
      await session(page, statement);
      const seen = await watch.collect();
      assert.deepEqual(seen, { consoleErrors: [], pageErrors: [], violations: [], requests: [] });
    });
  }
});

// The watch itself: what it must see is seen, so that an empty report means something.
test('the watch sees an error, a refusal by the policy and a request', async (t) => {
  const browser = await launchBrowser(t);
  const { context, page, watch } = await openPage(browser, t);
  const elsewhere = `${pageAddress}.elsewhere.html`;
  await (await context.newPage()).goto(elsewhere).catch(() => {});
  await page.evaluate(() => {
    console.error('seen');
    setTimeout(() => { throw new Error('thrown'); }, 0);
    const image = new Image();
    image.src = 'https://example.invalid/picture.png';
    document.body.append(image);
  });
  await waitFor(async () => (await watch.collect()).pageErrors.length && (await watch.collect()).violations.length, 'the error and the refusal');
  const seen = await watch.collect();
  assert.ok(seen.consoleErrors.includes('seen'), JSON.stringify(seen));
  assert.match(seen.pageErrors.join('\n'), /thrown/);
  assert.match(seen.violations.join('\n'), /^img-src https:\/\/example\.invalid\/picture\.png$/m);
  // A request the policy stops is a request all the same: the page asked.
  assert.deepEqual(seen.requests.sort(), [elsewhere, 'https://example.invalid/picture.png'].sort());
});

// The page is one file to send to a phone: it stays under 150 kB.
test('the page is under 150 kB', () => {
  const { size } = statSync(pagePath);
  assert.ok(size < 150000, `${size} bytes`);
});
