// Puts the page together as one HTML file that needs nothing else: the style, the
// module's loader and the page's script inline, and the WebAssembly module itself,
// gzip-compressed, as base64 in a data block that no browser runs. The page's
// Content-Security-Policy allows exactly these: each inline script and the style by
// its SHA-256, WebAssembly compiled from bytes, pictures made in the page, and no
// address at all, so the file neither fetches nor sends anything, wherever it is
// opened from. Everything here is fixed by its inputs: the same sources make the same
// bytes.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

function options(argv) {
  const named = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || i + 1 >= argv.length)
      throw new Error(`usage: assemble-page.mjs --template F --style F --script F --loader F --module F --version V --output F (at ${argv[i]})`);
    named[argv[i].slice(2)] = argv[i + 1];
  }
  return named;
}

// An inline text must not end its element early: the browser would run or show what
// follows as markup.
function inline(text, element, what) {
  if (new RegExp(`</${element}`, "i").test(text)) throw new Error(`${what} holds </${element}`);
  return text;
}

const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

const given = options(process.argv.slice(2));
const template = readFileSync(given.template, "utf8");
const style = inline(readFileSync(given.style, "utf8"), "style", given.style);
const loader = inline(readFileSync(given.loader, "utf8"), "script", given.loader);
// The script's comments are for its readers: a line that is a comment alone stays out
// of the page, which keeps it small. No text of the script runs over lines, so no such
// line is in one.
const script = inline(readFileSync(given.script, "utf8").replace(/^[ \t]*\/\/.*\n/gm, ""), "script", given.script);
// Level 9 and no file name or time in the header: the same module, the same bytes.
const module = gzipSync(readFileSync(given.module), { level: 9 }).toString("base64");

const policy = [
  "default-src 'none'",
  `script-src ${hash(loader)} ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  "img-src blob: data:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

const fills = {
  POLICY: policy,
  VERSION: given.version,
  STYLE: style,
  MODULE: module,
  LOADER: loader,
  SCRIPT: script,
};
// One pass, so that no filled text is read for placeholders again.
const page = template.replace(/@([A-Z]+)@/g, (whole, name) => {
  if (!(name in fills)) throw new Error(`${given.template}: no text for ${whole}`);
  return fills[name];
});
writeFileSync(given.output, page);
