// A PNG reader of our own over node:zlib, for the pictures the suite compares: the
// clipboard's, the desktop's reference and the browser's screenshots. It reads what
// those writers make, 8-bit greyscale, RGB and RGBA without interlacing, through all
// five row filters, and refuses anything else rather than guess at its pixels.
import { inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Bytes a pixel takes, by colour type: greyscale, RGB, RGBA.
const kChannels = { 0: 1, 2: 3, 6: 4 };

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// { width, height, rgb, filters }: rgb holds 3 bytes a pixel, row after row, alpha
// dropped, as every picture compared here is opaque (and checked so); filters, the
// row filters the file used, tells what a reading has been tried on.
export function decodePng(bytes) {
  const file = Buffer.from(bytes);
  if (!file.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG file');
  let offset = 8;
  let header = null;
  const data = [];
  for (;;) {
    if (offset + 8 > file.length) throw new Error('PNG file cut short');
    const length = file.readUInt32BE(offset);
    const type = file.toString('latin1', offset + 4, offset + 8);
    const body = file.subarray(offset + 8, offset + 8 + length);
    offset += 12 + length;
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlace: body[12],
      };
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
  }
  if (!header) throw new Error('PNG file without IHDR');
  const { width, height, depth, colour, interlace } = header;
  const channels = kChannels[colour];
  if (depth !== 8 || !channels || interlace !== 0)
    throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}: not read here`);
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (raw.length !== height * (stride + 1)) throw new Error('PNG data of the wrong size');
  const rows = Buffer.alloc(height * stride);
  const filters = new Set();
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    filters.add(filter);
    const source = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? row[x - channels] : 0;
      const up = above ? above[x] : 0;
      const upLeft = above && x >= channels ? above[x - channels] : 0;
      let predicted;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = left; break;
        case 2: predicted = up; break;
        case 3: predicted = (left + up) >> 1; break;
        case 4: predicted = paeth(left, up, upLeft); break;
        default: throw new Error(`PNG row filter ${filter}`);
      }
      row[x] = (source[x] + predicted) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < rows.length; i += channels, j += 3) {
    if (channels === 1) {
      rgb[j] = rgb[j + 1] = rgb[j + 2] = rows[i];
    } else {
      rgb[j] = rows[i];
      rgb[j + 1] = rows[i + 1];
      rgb[j + 2] = rows[i + 2];
      if (channels === 4 && rows[i + 3] !== 255) throw new Error('PNG with a transparent pixel');
    }
  }
  return { width, height, rgb, filters };
}
