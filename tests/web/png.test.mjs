// The suite's PNG reader, on which the picture cases stand, against ImageMagick's own
// reading of the same files: the desktop's picture as its writer makes it, and the same
// pixels written again as RGB and RGBA with every row filter and as greyscale, so that
// a reader that got one filter or one colour type wrong fails here, not as a
// difference in a picture case.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { boardPicturePath, positions, temporaryDir } from './support.mjs';

// ImageMagick's PNG quality: tens for zlib's level, units for the filter, where 1 to 4
// give filter 0 on every row and 0 or 5 pick one of filters 1 to 4 for each row.
const kWritings = [
  { name: 'rgb-none', options: ['-define', 'png:color-type=2', '-quality', '91'] },
  { name: 'rgb-adaptive', options: ['-define', 'png:color-type=2', '-quality', '95'] },
  { name: 'rgba-adaptive', options: ['-define', 'png:color-type=6', '-quality', '95'] },
  { name: 'grey-adaptive', options: ['-colorspace', 'gray', '-define', 'png:color-type=0', '-define', 'png:bit-depth=8', '-quality', '95'] },
];

test('the PNG reader reads what ImageMagick reads', async (t) => {
  const dir = temporaryDir(t);
  // Pictures with every kind of edge: the board, drawn by librsvg from our SVG.
  const svg = join(dir, 'board.svg');
  writeFileSync(svg, positions(['--number', '312', '--format', 'svg']));
  const sources = [join(dir, 'board.png')];
  execFileSync('rsvg-convert', ['--background-color', 'white', '--output', sources[0], svg]);
  // And one of smooth colour and noise, where the filters' predictions differ most.
  sources.push(join(dir, 'plasma.png'));
  execFileSync('convert', ['-seed', '7', '-size', '97x61', 'plasma:fractal', '-depth', '8', '-define', 'png:color-type=2', sources.at(-1)]);
  if (existsSync(boardPicturePath)) {
    sources.push(join(dir, 'desktop.png'));
    execFileSync(boardPicturePath, ['312', '96', sources.at(-1)]);
  }
  const filters = new Set();
  for (const source of sources) {
    for (const { name, options } of [{ name: 'as written', options: null }, ...kWritings]) {
      const file = options ? `${source}.${name}.png` : source;
      if (options) execFileSync('convert', [source, ...options, file]);
      const read = decodePng(readFileSync(file));
      const expected = execFileSync('convert', [file, '-depth', '8', 'rgb:-'], { maxBuffer: 64 << 20 });
      assert.equal(read.rgb.length, expected.length, `${file}: size`);
      assert.ok(read.rgb.equals(expected), `${file}: pixels`);
      for (const filter of read.filters) filters.add(filter);
    }
  }
  assert.deepEqual([...filters].sort(), [0, 1, 2, 3, 4], 'every row filter read');
});
