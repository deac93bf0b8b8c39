// Going to a number, by the form and by the address: what is taken shows that position
// and puts its number in the address; what is not is said in the field's own error,
// which a screen reader reads out, and leaves the position as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { allRecords, launchBrowser, openPage, shown, waitFor, waitReady } from './support.mjs';

const letters = allRecords('arrangement');

// The page's state that these cases look at, read in one go.
function state(page) {
  return page.evaluate(() => {
    const field = document.getElementById('go-to-number');
    return {
      number: document.getElementById('number').value,
      letters: document.getElementById('letters').value,
      hash: location.hash,
      error: document.getElementById('go-to-error').textContent,
      invalid: field.getAttribute('aria-invalid'),
      focused: document.activeElement === field,
      status: document.getElementById('copy-status').textContent,
      announcement: document.getElementById('announcement').textContent,
    };
  });
}

const spelled = (number) => letters[number].split('').join(' ');

test('go to a number', async (t) => {
  const browser = await launchBrowser(t);
  const accepted = [
    { entry: '0', number: 0 },
    { entry: '959', number: 959 },
    { entry: ' 12 ', number: 12 },
    { entry: '518', number: 518 },
  ];
  for (const { entry, number } of accepted) {
    await t.test(`"${entry}" shows position ${number}`, async (t) => {
      // From another position, so that the change is seen.
      const { page } = await openPage(browser, t, { hash: '#1' });
      await page.locator('#go-to-number').fill(entry);
      await page.keyboard.press('Enter');
      const after = await state(page);
      assert.equal(after.number, String(number));
      assert.equal(after.letters, letters[number]);
      assert.equal(after.hash, `#${number}`);
      assert.equal(after.error, '');
      assert.equal(after.invalid, null);
      assert.equal(after.announcement, `Position ${number}: ${spelled(number)}`);
    });
  }

  const wholeNumber = 'enter a whole number from 0 to 959.';
  const refused = [
    { entry: '', error: 'Enter a whole number from 0 to 959.' },
    { entry: '   ', error: 'Enter a whole number from 0 to 959.' },
    { entry: '960', error: `There is no position “960”: ${wholeNumber}` },
    { entry: '-1', error: `There is no position “-1”: ${wholeNumber}` },
    { entry: 'abc', error: `There is no position “abc”: ${wholeNumber}` },
    { entry: '3.5', error: `There is no position “3.5”: ${wholeNumber}` },
    { entry: '1,2', error: `There is no position “1,2”: ${wholeNumber}` },
    { entry: '1e2', error: `There is no position “1e2”: ${wholeNumber}` },
    { entry: '0x10', error: `There is no position “0x10”: ${wholeNumber}` },
    { entry: '٣', error: `There is no position “٣”: ${wholeNumber}` },
  ];
  for (const { entry, error } of refused) {
    await t.test(`"${entry}" is refused`, async (t) => {
      const { page } = await openPage(browser, t, { hash: '#312' });
      await page.locator('#go-to-number').fill(entry);
      // The Go button this time, as a mouse would.
      await page.getByRole('button', { name: 'Go', exact: true }).click();
      const after = await state(page);
      assert.equal(after.error, error);
      assert.equal(after.invalid, 'true');
      assert.ok(after.focused, 'the field keeps the focus, to correct it');
      assert.equal(after.number, '312');
      assert.equal(after.hash, '#312');
      // The error is the field's description, so a screen reader reads it with it.
      const description = await page.locator('#go-to-number').getAttribute('aria-describedby');
      assert.ok(description.split(' ').includes('go-to-error'), description);
      // And a good entry then clears it.
      await page.locator('#go-to-number').fill('7');
      await page.keyboard.press('Enter');
      const corrected = await state(page);
      assert.equal(corrected.number, '7');
      assert.equal(corrected.error, '');
      assert.equal(corrected.invalid, null);
    });
  }
});

test('the address', async (t) => {
  const browser = await launchBrowser(t);

  await t.test('opened at #312 shows 312, announcing nothing yet', async (t) => {
    const { page } = await openPage(browser, t, { hash: '#312' });
    const first = await state(page);
    assert.equal(first.number, '312');
    assert.equal(first.letters, letters[312]);
    assert.equal(first.hash, '#312');
    assert.equal(first.status, '');
    // The live region speaks of a change; the first position is no change.
    assert.equal(first.announcement, '');
  });

  await t.test('a new address shows its number; Next puts the new number in the address', async (t) => {
    const { page } = await openPage(browser, t, { hash: '#312' });
    await page.evaluate(() => { location.hash = '#5'; });
    await waitFor(async () => (await state(page)).number === '5', 'position 5');
    const five = await state(page);
    assert.equal(five.letters, letters[5]);
    assert.equal(five.announcement, `Position 5: ${spelled(5)}`);
    await page.locator('#next').click();
    const next = await state(page);
    assert.match(next.number, /^\d+$/);
    assert.equal(next.hash, `#${next.number}`);
    assert.equal(next.letters, letters[Number(next.number)]);
    // One that names no position, while the page is open: a random one, said so, and
    // the address is that one's.
    await page.evaluate(() => { location.hash = '#abc'; });
    await waitFor(async () => (await state(page)).status, 'the message on #abc');
    const random = await state(page);
    assert.equal(random.status, 'There is no position “abc”: here is a random one.');
    assert.equal(random.hash, `#${random.number}`);
    assert.equal(random.letters, letters[Number(random.number)]);
    // The address shown is the page's own, reloaded: the same position again.
    await page.reload();
    await waitFor(async () => (await state(page)).number === random.number, `position ${random.number} after reloading`);
  });

  await t.test('the skip link goes to the event and leaves the position as it is', async (t) => {
    const { page } = await openPage(browser, t, { hash: '#312', viewport: { width: 360, height: 740 } });
    await page.locator('.skip').focus();
    await page.keyboard.press('Enter');
    await waitFor(() => page.evaluate(() => location.hash === '#event-heading'), 'the skip link\'s address');
    // Past the board and the controls, at the event's heading.
    await waitFor(() => page.evaluate(() => {
      const top = document.getElementById('event-heading').getBoundingClientRect().top;
      return top >= 0 && top < 100;
    }), 'the event\'s heading at the top');
    const after = await state(page);
    assert.equal(after.number, '312');
    assert.equal(after.status, '');
    assert.equal(after.announcement, '');
    // Reloaded there, the page shows the same position, and its address again.
    await page.reload();
    await waitReady(page);
    const reloaded = await state(page);
    assert.equal(reloaded.number, '312');
    assert.equal(reloaded.hash, '#312');
    assert.equal(reloaded.status, '');
  });

  await t.test('Back and Forward go over the positions asked for, an address fixed up is no step', async (t) => {
    const { page } = await openPage(browser, t, { hash: '#312' });
    const at = async (number) => {
      await waitFor(async () => (await state(page)).number === number, `position ${number}`);
      const now = await state(page);
      assert.equal(now.hash, `#${number}`);
      assert.equal(now.letters, letters[Number(number)]);
    };
    await page.locator('#go-to-number').fill('5');
    await page.keyboard.press('Enter');
    await at('5');
    // One that names no position becomes a random one in its place.
    await page.evaluate(() => { location.hash = '#abc'; });
    await waitFor(async () => (await state(page)).status, 'the message on #abc');
    const random = (await state(page)).number;
    // Next draws 5 again once in 960 times: that is no new step.
    for (let click = 0; click < 5 && (await state(page)).number === random; ++click) await page.locator('#next').click();
    const next = (await state(page)).number;
    assert.notEqual(next, random);
    await page.goBack();
    await at(random);
    await page.goBack();
    await at('5');
    await page.goBack();
    await at('312');
    await page.goForward();
    await at('5');
    await page.goForward();
    await page.goForward();
    await at(next);
  });

  for (const hash of ['#999', '#960', '#abc', '#-1', '#%', '#']) {
    await t.test(`opened at ${hash} shows a random position and says so`, async (t) => {
      const { page } = await openPage(browser, t, { hash });
      const first = await state(page);
      const number = Number(first.number);
      assert.match(first.number, /^\d+$/);
      assert.ok(number < 960, first.number);
      assert.equal(first.letters, letters[number]);
      assert.equal(first.hash, `#${number}`);
      const entry = hash.slice(1);
      if (entry) assert.equal(first.status, `There is no position “${entry}”: here is a random one.`);
      const { alt } = await shown(page);
      assert.ok(alt.startsWith(`Position ${number}, ${letters[number]}. `), alt);
    });
  }
});
