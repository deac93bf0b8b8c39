// What every file of the page's suite shares: where the page, the console program and
// the browser are, the console program run on a command line, and the page opened in
// a fresh browser context with a watch on everything it reports or asks for. The
// console program is the reference throughout: the page is quorvale-positions compiled
// for the browser, so for the same options it must show and hand over the same bytes.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the suite through tools/web-suite`);
  return value;
}

export const pagePath = required('QUORVALE_PAGE');
export const positionsPath = required('QUORVALE_POSITIONS');
export const pageAddress = pathToFileURL(pagePath).href;
// The desktop's picture tool, beside the console program in the Linux build; the
// picture cases skip without it.
export const boardPicturePath = process.env.QUORVALE_BOARD_PICTURE || '';
export const screenshotsDir = process.env.QUORVALE_SCREENSHOTS || '';

// quorvale-positions ARGS: its standard output as bytes; a non-zero exit throws.
export function positions(args) {
  return execFileSync(positionsPath, args.map(String), { maxBuffer: 64 << 20 });
}

// quorvale-positions ARGS that may refuse: { status, out, err }.
export function positionsRun(args) {
  const run = spawnSync(positionsPath, args.map(String), { maxBuffer: 64 << 20 });
  return { status: run.status, out: run.stdout, err: run.stderr.toString('utf8') };
}

// The console program's records of all 960 positions in one format, by number.
export function allRecords(...format) {
  const lines = positions(['--all', '--format', ...format]).toString('utf8').split('\n');
  return lines.slice(0, 960);
}

// A temporary folder removed when the test file ends.
export function temporaryDir(t) {
  const dir = mkdtempSync(join(tmpdir(), 'quorvale-web-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  return dir;
}

// Debian's Chromium with the switches that keep it from reaching out on its own
// (updates, sync, safe browsing lists), so that any request seen is the page's.
export async function launchBrowser(t) {
  const executablePath = process.env.QUORVALE_CHROMIUM || 'chromium';
  const browser = await chromium.launch({
    executablePath: executablePath.includes('/') ? executablePath : which(executablePath),
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
  t.after(() => browser.close());
  return browser;
}

function which(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = join(dir || '.', name);
    if (existsSync(candidate)) return candidate;
  }
  throw new Error(`no ${name} on PATH: set QUORVALE_CHROMIUM`);
}

// Opens the page from disk in a context of its own, at `hash` if given, and waits for
// it to be ready. Everything that would be a fault wherever the page is opened is
// collected in `watch`: console errors, uncaught errors, the policy's refusals and
// every request but the page's own file and the addresses it makes itself.
//
// With `recordBlobs`, every Blob the page makes an address of is kept by that address,
// for `blobText`: the page's policy rightly lets nothing fetch one back, and the call
// itself goes on as before.
export async function openPage(browser, t, { hash = '', viewport, permissions = [], recordBlobs = false } = {}) {
  const context = await browser.newContext({ viewport: viewport ?? { width: 1280, height: 800 } });
  t.after(() => context.close());
  if (permissions.length) await context.grantPermissions(permissions);
  const watch = { consoleErrors: [], pageErrors: [], violations: [], requests: [] };
  // Before any of the page's scripts, so that a refusal while loading is seen too.
  await context.addInitScript(() => {
    window.__quorvaleViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.__quorvaleViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  if (recordBlobs) {
    await context.addInitScript(() => {
      const made = new Map();
      const createObjectURL = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        const address = createObjectURL.call(URL, blob);
        made.set(address, blob);
        return address;
      };
      window.__quorvaleBlob = (address) => made.get(address)?.text();
    });
  }
  context.on('request', (request) => {
    const url = request.url();
    if (url.split('#')[0] !== pageAddress && !/^(blob|data):/.test(url)) watch.requests.push(url);
  });
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') watch.consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => watch.pageErrors.push(String(error)));
  await page.goto(pageAddress + hash);
  await waitReady(page);
  watch.collect = async () => ({
    consoleErrors: watch.consoleErrors,
    pageErrors: watch.pageErrors,
    violations: await page.evaluate(() => window.__quorvaleViolations),
    requests: watch.requests,
  });
  return { context, page, watch };
}

export async function waitReady(page) {
  await page.waitForSelector('html[data-ready="true"]', { state: 'attached', timeout: 15000 });
}

// The shown position: { number, letters, alt } as the page shows it.
export async function shown(page) {
  return page.evaluate(() => ({
    number: document.getElementById('number').value,
    letters: document.getElementById('letters').value,
    alt: document.getElementById('board').alt,
  }));
}

// Polls `probe` until it returns a truthy value, which it returns; fails after
// `timeout` ms with `what` (or what the function `what` then says).
export async function waitFor(probe, what, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${typeof what === 'function' ? await what() : what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// Shows position `number` by the address, as a link to it does, and waits for it.
export async function showByAddress(page, number) {
  await page.evaluate((n) => { location.hash = `#${n}`; }, number);
  await waitFor(async () => (await page.locator('#number').textContent()) === String(number), `position ${number}`);
}

// The text of the Blob behind a blob: address the page made (see `recordBlobs`).
export async function blobText(page, address) {
  const text = await page.evaluate((at) => window.__quorvaleBlob(at), address);
  if (text === undefined) throw new Error(`no Blob made for ${address}`);
  return text;
}
