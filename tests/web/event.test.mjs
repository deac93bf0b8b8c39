// The event's set: for the same options the page must make the console program's set,
// its downloaded PGN and its printed pages byte for byte, whether drawn from a seed or
// from a published statement and its reveal; and what the program refuses is said
// beside the form, with no set made.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { blobText, launchBrowser, openPage, positions, temporaryDir, waitFor, waitReady } from './support.mjs';

// A statement as an organiser publishes one, with a line of UTF-8 beyond ASCII.
const kStatement = `Quorvale Club Championship 2027, Chess960 section — Zürich

Nine rounds, one start position each, drawn by:

  quorvale-positions --statement draw-statement.txt --reveal VALUE \\
      --count 9 --distinct --exclude 518 --format pgn

VALUE is the randomness of round 20000000 of the drand beacon's chain
"quicknet", as the 64 lowercase hex digits it shows.
`;

// Fills the event's form: fields left out keep what the page starts with.
async function fill(page, fields) {
  const text = { count: '#count', exclude: '#exclude', firstRound: '#first-round', event: '#event-name', site: '#site', date: '#date', seed: '#seed', reveal: '#reveal' };
  for (const [name, selector] of Object.entries(text))
    if (fields[name] !== undefined) await page.locator(selector).fill(fields[name]);
  if (fields.distinct !== undefined) await page.locator('#distinct').setChecked(fields.distinct);
  if (fields.statement !== undefined) {
    await page.locator('input[name=source][value=statement]').check();
    if (fields.statement) await page.locator('#statement').setInputFiles(fields.statement);
  }
}

// Clicks "Make the set" and waits until the page has answered: a statement is read
// from its file first, so the answer may come after the click. It is a new error, or a
// new status or set.
async function makeSet(page) {
  const answer = () => page.evaluate(() => ({
    error: document.getElementById('event-error').textContent,
    status: document.getElementById('event-status').textContent,
    first: document.querySelector('#sheet img')?.src ?? '',
  }));
  const before = await answer();
  await page.getByRole('button', { name: 'Make the set' }).click();
  await waitFor(async () => {
    const now = await answer();
    return (now.error && now.error !== before.error) || now.status !== before.status || now.first !== before.first;
  }, 'the answer to Make the set');
}

// What the page made: its status, error, and each printed page's picture and footer.
async function made(page) {
  return page.evaluate(() => ({
    status: document.getElementById('event-status').textContent,
    error: document.getElementById('event-error').textContent,
    pages: [...document.querySelectorAll('#sheet .page')].map((sheetPage) => ({
      src: sheetPage.querySelector('img')?.src,
      alt: sheetPage.querySelector('img')?.alt,
      footer: sheetPage.querySelector('p')?.textContent,
    })),
    printable: !document.getElementById('print').disabled,
    downloadable: !document.getElementById('download').disabled,
    paper: document.getElementById('sheet').className,
  }));
}

async function downloadedPgn(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  assert.equal(download.suggestedFilename(), 'rounds.pgn');
  return readFileSync(await download.path());
}

// The console program's options for what the form says: the draw, then the titles.
function drawOptions(fields, drawnBy) {
  const words = [...drawnBy, '--count', fields.count ?? '9'];
  if (fields.distinct ?? true) words.push('--distinct');
  const exclude = (fields.exclude ?? '518').split(',').map((part) => part.trim()).join(',');
  if (exclude) words.push('--exclude', exclude);
  return words;
}
function titleOptions(fields) {
  const words = [];
  for (const name of ['event', 'site', 'date']) if (fields[name]) words.push(`--${name}`, fields[name]);
  return words;
}

// The page's set against the console program's for the same options: the PGN, and each
// printed page of nine with its rounds and footer.
async function checkSet(page, fields, drawnBy, drawnByWords) {
  const firstRound = Number(fields.firstRound ?? '1');
  const draw = drawOptions(fields, drawnBy);
  const titles = titleOptions(fields);
  const numbers = positions([...draw, '--format', 'number']).toString('utf8').trim().split('\n');
  const count = numbers.length;
  assert.equal(count, Number(fields.count ?? '9'));
  const result = await made(page);
  assert.equal(result.error, '');
  const pageCount = Math.ceil(count / 9);
  const plural = pageCount === 1 ? 'page' : 'pages';
  assert.equal(result.status, `${count} positions, ${pageCount} ${plural}, drawn by ${drawnByWords}${fields.statement ? '' : ': give the same seed to make this set again'}.`);
  assert.equal(result.pages.length, pageCount);
  for (let k = 0; k < pageCount; ++k) {
    const onPage = numbers.slice(9 * k, 9 * k + 9);
    const round = firstRound + 9 * k;
    const svg = positions(['--number', onPage.join(','), '--format', 'svg', '--first-round', round, ...titles]).toString('utf8');
    assert.equal(await blobText(page, result.pages[k].src), svg, `page ${k + 1}'s picture`);
    assert.equal(result.pages[k].footer, `Page ${k + 1} of ${pageCount} · ${drawnByWords}`);
    const rounds = onPage.map((n, i) => `round ${round + i}, position ${n}`).join('; ');
    const last = round + onPage.length - 1;
    assert.equal(result.pages[k].alt, `${last === round ? `Round ${round}` : `Rounds ${round} to ${last}`}: ${rounds}`);
  }
  assert.ok(result.printable && result.downloadable);
  const pgn = positions([...draw, ...titles, '--first-round', firstRound, '--format', 'pgn']);
  assert.ok((await downloadedPgn(page)).equals(pgn), 'the downloaded PGN is the console program\'s');
}

test('a seeded set is the console program\'s, pages and PGN', async (t) => {
  const browser = await launchBrowser(t);
  const sets = [
    { seed: '20261222', count: '9', event: 'Club championship' },
    { seed: '0', count: '10', distinct: false, exclude: '', site: 'Zürich, “Schach” & <Co>', date: '2027.01.02', firstRound: '5' },
    { seed: '4294967295', count: '27', exclude: '518, 519 ,0', event: 'Ünïcode ♞ Open', site: 'Online', date: '1999.12.31', firstRound: '100' },
    { seed: '7', count: '1', distinct: false, exclude: '0,959' },
    // Leading zeros, as the program takes them: the sheet says the seed it read.
    { seed: '0042', count: '0003', exclude: '518,0005', firstRound: '007' },
    // All of them, the last round the largest a first round can be.
    { seed: '12345', count: '960', exclude: '', firstRound: String(4294967295 - 959) },
  ];
  for (const fields of sets) {
    await t.test(JSON.stringify(fields), async (t) => {
      const { page } = await openPage(browser, t, { recordBlobs: true });
      await fill(page, fields);
      await makeSet(page);
      await checkSet(page, fields, ['--seed', fields.seed], `seed ${BigInt(fields.seed)}`);
    });
  }

  await t.test('no seed given: a new one, shown, and the set is that seed\'s', async (t) => {
    const { page } = await openPage(browser, t, { recordBlobs: true });
    const seeds = new Set();
    for (let run = 0; run < 3; ++run) {
      await makeSet(page);
      const { status } = await made(page);
      const seed = /drawn by seed (\d+):/.exec(status)?.[1];
      assert.ok(seed !== undefined && Number(seed) <= 4294967295, status);
      await checkSet(page, {}, ['--seed', seed], `seed ${seed}`);
      seeds.add(seed);
    }
    assert.equal(seeds.size, 3, 'each set its own seed');
  });
});

test('a public draw: the statement file and its reveal give the console program\'s set', async (t) => {
  const browser = await launchBrowser(t);
  const dir = temporaryDir(t);
  const example = join(dir, 'draw-statement.txt');
  writeFileSync(example, kStatement);
  // The same words with Windows' line ends: another file, another hash, another set.
  const crlf = join(dir, 'statement-crlf.txt');
  writeFileSync(crlf, readFileSync(example, 'utf8').replace(/\n/g, '\r\n'));
  const value = '5c3d9e0f6a2b47c18e9d3f0a6b1c2d4e5f60718293a4b5c6d7e8f90a1b2c3d4e';
  const draws = [
    { statement: example, reveal: value, count: '9', event: 'Quorvale Club Championship 2027' },
    { statement: crlf, reveal: `  ${value} `, count: '12', exclude: '' },
    { statement: example, reveal: 'drand round 20000000: ab cd', count: '3', distinct: false, firstRound: '4' },
  ];
  for (const fields of draws) {
    await t.test(JSON.stringify({ ...fields, statement: fields.statement.split('/').pop() }), async (t) => {
      const { page } = await openPage(browser, t, { recordBlobs: true });
      await fill(page, fields);
      await makeSet(page);
      const sha = createHash('sha256').update(readFileSync(fields.statement)).digest('hex');
      await checkSet(page, fields, ['--statement', fields.statement, '--reveal', fields.reveal], `statement ${sha}, reveal “${fields.reveal.trim()}”`);
      // Every game carries the draw.
      const pgn = (await downloadedPgn(page)).toString('utf8');
      assert.equal(pgn.split(`[DrawStatementSHA256 "${sha}"]`).length - 1, Number(fields.count));
    });
  }
});

test('choosing a statement file or typing a seed chooses what the set is drawn from', async (t) => {
  const browser = await launchBrowser(t);
  const file = join(temporaryDir(t), 'draw-statement.txt');
  writeFileSync(file, kStatement);
  const sha = createHash('sha256').update(kStatement).digest('hex');
  const source = (page) => page.locator('input[name=source]:checked').getAttribute('value');
  for (const first of ['file', 'reveal']) {
    await t.test(`the ${first} first`, async (t) => {
      const { page } = await openPage(browser, t, { recordBlobs: true });
      // The radio button left at "A seed", as someone does who sees only the fields.
      if (first === 'file') await page.locator('#statement').setInputFiles(file);
      await page.locator('#reveal').fill('42');
      assert.equal(await source(page), first === 'file' ? 'statement' : 'seed');
      if (first === 'reveal') await page.locator('#statement').setInputFiles(file);
      assert.equal(await source(page), 'statement');
      await makeSet(page);
      await checkSet(page, { statement: file }, ['--statement', file, '--reveal', '42'], `statement ${sha}, reveal “42”`);
      await page.locator('#seed').fill('5');
      assert.equal(await source(page), 'seed');
      await makeSet(page);
      await checkSet(page, {}, ['--seed', '5'], 'seed 5');
    });
  }
});

test('the statement file, read while the page goes on: asked twice, one set; gone, said so', async (t) => {
  const browser = await launchBrowser(t);
  const dir = temporaryDir(t);
  await t.test('Make the set twice at once', async (t) => {
    const file = join(dir, 'twice.txt');
    writeFileSync(file, kStatement);
    const { page } = await openPage(browser, t);
    await fill(page, { statement: file, reveal: '42' });
    await page.evaluate(() => {
      const form = document.getElementById('event-form');
      form.requestSubmit();
      form.requestSubmit();
    });
    await waitFor(() => page.locator('#event-status').textContent(), 'the set');
    // Both reads done: a second set would be on the sheet by now.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    const result = await made(page);
    assert.equal(result.pages.length, 1);
    assert.equal(result.error, '');
  });
  await t.test('the file gone from the disk since it was chosen', async (t) => {
    const file = join(dir, 'gone.txt');
    writeFileSync(file, kStatement);
    const { page, watch } = await openPage(browser, t);
    await fill(page, { statement: file, reveal: '42' });
    rmSync(file);
    await makeSet(page);
    const result = await made(page);
    assert.match(result.error, /^The statement file could not be read \(.+\): choose it again\.$/);
    assert.equal(result.pages.length, 0);
    assert.deepEqual((await watch.collect()).pageErrors, []);
  });
});

test('what the program refuses is said, and no set is made', async (t) => {
  const browser = await launchBrowser(t);
  const dir = temporaryDir(t);
  const empty = join(dir, 'empty.txt');
  writeFileSync(empty, '');
  const statement = join(dir, 'draw-statement.txt');
  writeFileSync(statement, kStatement);
  const refusals = [
    { fields: { count: '0' }, error: "Rounds takes a whole number from 1 to 4294967295, not '0'", field: 'count' },
    { fields: { count: '' }, error: "Rounds takes a whole number from 1 to 4294967295, not ''", field: 'count' },
    // The page's own bound, however the number is written.
    { fields: { count: '1001' }, error: 'Rounds: at most 1000 on this page (quorvale-positions makes more), not 1001.', field: 'count' },
    { fields: { count: '0099999999999999999999' }, error: 'Rounds: at most 1000 on this page (quorvale-positions makes more), not 0099999999999999999999.', field: 'count' },
    { fields: { count: 'nine' }, error: "Rounds takes a whole number from 1 to 4294967295, not 'nine'", field: 'count' },
    { fields: { exclude: '960' }, error: "Never these numbers takes position numbers from 0 to 959, separated by commas, not '960'", field: 'exclude' },
    // A blank inside a number is no blank around a comma: "5 18" is not taken for 518.
    { fields: { exclude: '5 18' }, error: "Never these numbers takes position numbers from 0 to 959, separated by commas, not '5 18'", field: 'exclude' },
    { fields: { date: '2027.13.01' }, error: "Date takes a date as PGN writes it, YYYY.MM.DD, not '2027.13.01'", field: 'date' },
    { fields: { seed: 'abc' }, error: "Seed takes a whole number from 0 to 4294967295, not 'abc'", field: 'seed' },
    { fields: { seed: '4294967296' }, error: "Seed takes a whole number from 0 to 4294967295, not '4294967296'", field: 'seed' },
    { fields: { firstRound: '0' }, error: "First round takes a whole number from 1 to 4294967295, not '0'", field: 'first-round' },
    // A page whose first round would be past the largest the program takes.
    { fields: { count: '10', firstRound: '4294967290' }, error: "Page 2: First round takes a whole number from 1 to 4294967295, not '4294967299'", field: 'first-round' },
    { fields: { event: 'a\tb' }, error: 'Event takes a name without control characters, not control characters', field: 'event-name' },
    { fields: { statement: '' }, error: 'Choose the statement file the draw published.', field: 'statement' },
    { fields: { statement, reveal: '' }, error: 'Reveal takes the public value as published, not an empty text', field: 'reveal' },
    { fields: { statement: empty, reveal: 'x' }, error: "Statement file takes the file published before the draw, not the empty 'statement'", field: 'statement' },
  ];
  // The field a refusal names is marked invalid, described by the refusal and focused,
  // and no other; the mark goes once the set is made.
  const marks = (page) => page.evaluate(() => [...document.querySelectorAll('#event-form input')].map((input) => ({
    id: input.id,
    invalid: input.getAttribute('aria-invalid'),
    describedBy: (input.getAttribute('aria-describedby') || '').split(' ').filter(Boolean),
    focused: document.activeElement === input,
  })).filter((mark) => mark.invalid || mark.describedBy.includes('event-error') || mark.focused));
  for (const { fields, error, field } of refusals) {
    await t.test(JSON.stringify({ ...fields, ...(fields.statement ? { statement: fields.statement.split('/').pop() } : {}) }), async (t) => {
      const { page } = await openPage(browser, t);
      await fill(page, fields);
      await makeSet(page);
      const result = await made(page);
      assert.equal(result.error, error);
      const helps = { exclude: ['exclude-help'], seed: ['seed-help'] }[field] ?? [];
      assert.deepEqual(await marks(page), [{ id: field, invalid: 'true', describedBy: [...helps, 'event-error'], focused: true }]);
      assert.equal(result.pages.length, 0);
      assert.equal(result.status, '');
      assert.ok(!result.printable && !result.downloadable, 'nothing to print or download');
      // And once corrected, the set is made and the error goes.
      await fill(page, { count: '2', exclude: '', date: '', seed: '1', firstRound: '1', event: '', reveal: 'x' });
      if (fields.statement !== undefined) await page.locator('#statement').setInputFiles(statement);
      await makeSet(page);
      const corrected = await made(page);
      assert.equal(corrected.error, '');
      assert.equal(corrected.pages.length, 1);
      assert.deepEqual(await marks(page), []);
      assert.equal(await page.locator(`#${field}`).getAttribute('aria-describedby'), helps.length ? helps.join(' ') : null);
    });
  }
});

test('a changed option takes the set away: nothing printed or saved is of other options', async (t) => {
  const browser = await launchBrowser(t);
  const statement = join(temporaryDir(t), 'draw-statement.txt');
  writeFileSync(statement, kStatement);
  const changes = [
    { count: '8' },
    { distinct: false },
    { exclude: '518,519' },
    { firstRound: '2' },
    { event: 'Club championship' },
    { site: 'Zürich' },
    { date: '2027.01.02' },
    { seed: '8' },
    { statement },
  ];
  for (const change of changes) {
    await t.test(JSON.stringify(change.statement ? { statement: 'draw-statement.txt' } : change), async (t) => {
      const { page } = await openPage(browser, t);
      await fill(page, { seed: '7' });
      await makeSet(page);
      assert.equal((await made(page)).pages.length, 1);
      await fill(page, change);
      const result = await made(page);
      assert.equal(result.pages.length, 0);
      assert.ok(!result.printable && !result.downloadable, 'nothing to print or download');
      assert.equal(result.status, 'The options changed since the set drawn by seed 7: make the set again to print or download it.');
    });
  }

  await t.test('the paper, chosen after the set, is the sheet\'s', async (t) => {
    const { page } = await openPage(browser, t);
    await makeSet(page);
    await page.locator('#paper').selectOption('letter');
    const result = await made(page);
    assert.equal(result.paper, 'letter');
    assert.equal(result.pages.length, 1);
    assert.ok(result.printable && result.downloadable);
  });
});

// A phone's Safari asks whether to save after the click: the PGN's address must still
// be there when the answer comes, for as long as the set is, and goes with it.
test('the downloaded PGN\'s address lives as long as its set', async (t) => {
  const browser = await launchBrowser(t);
  const { context, page } = await openPage(browser, t);
  await context.addInitScript(() => {
    window.__quorvaleRevoked = [];
    const revoke = URL.revokeObjectURL;
    URL.revokeObjectURL = (address) => {
      window.__quorvaleRevoked.push(address);
      revoke.call(URL, address);
    };
  });
  await page.reload();
  await waitReady(page);
  await fill(page, { seed: '7' });
  await makeSet(page);
  const address = async () => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
    await download.path();
    return download.url();
  };
  const first = await address();
  // A turn of the page's tasks, for whatever the click left to run.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  const revoked = () => page.evaluate(() => window.__quorvaleRevoked);
  assert.ok(!(await revoked()).includes(first), `revoked while its set is there: ${first} in ${await revoked()}`);
  assert.equal(await address(), first, 'the second download is of the same address');
  await fill(page, { seed: '8' });
  assert.ok((await revoked()).includes(first), 'kept once its set is gone');
});
