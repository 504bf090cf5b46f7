// Draws the web app's icons: three tracks of the yard running to the horizon at dusk, with a coin in
// the middle lane. Written as PNG files with no library (node's zlib does the compression).
import {deflateSync} from 'node:zlib';
import {writeFileSync} from 'node:fs';

const HORIZON = 0.42;

function mix(a, b, t) {
  return a.map((v, i) => v + (b[i] - v) * t);
}

function hex(c) {
  return [(c >> 16) & 255, (c >> 8) & 255, c & 255];
}

const SKY_TOP = hex(0x1d2f55);
const SKY_GLOW = hex(0xf2a65a);
const GRAVEL_NEAR = hex(0x4a403a);
const GRAVEL_FAR = hex(0x8a6f62);
const SLEEPER = hex(0x6b4a2f);
const RAIL = hex(0xd4d8de);
const GOLD = hex(0xf5c518);
const GOLD_RIM = hex(0xc08a12);
const GOLD_LIGHT = hex(0xfff1a8);

// The colour of the picture at (x, y), both 0..1 from the top-left.
function scene(x, y) {
  if (y < HORIZON) return mix(SKY_TOP, SKY_GLOW, Math.pow(y / HORIZON, 2.2));
  // Depth of the ground point: 1 at the bottom edge, growing towards the horizon.
  const z = (1 - HORIZON) / Math.max(y - HORIZON, 1e-4);
  let colour = mix(GRAVEL_NEAR, GRAVEL_FAR, Math.min(1, (z - 1) / 8));
  for (const lane of [-1, 0, 1]) {
    const centre = 0.5 + (lane * 0.36) / z;
    const dx = Math.abs(x - centre) * z;  // distance from the lane's middle in ground units
    if (dx < 0.12 && (z * 3.2) % 1 < 0.3) colour = SLEEPER;
    if (Math.abs(dx - 0.075) < 0.011) colour = RAIL;
  }
  const coin = Math.hypot(x - 0.5, y - 0.665);
  if (coin < 0.125) {
    colour = coin > 0.102 ? GOLD_RIM : GOLD;
    if (Math.abs(coin - 0.07) < 0.009) colour = GOLD_RIM;
    if (Math.hypot(x - 0.465, y - 0.625) < 0.028) colour = GOLD_LIGHT;
  }
  // Haze towards the horizon.
  return mix(colour, SKY_GLOW, Math.min(0.85, Math.pow(1 - 1 / z, 9)));
}

// Coverage of a square with corners rounded by `radius` (0..0.5 of the side).
function inside(x, y, radius) {
  const cx = Math.min(Math.max(x, radius), 1 - radius);
  const cy = Math.min(Math.max(y, radius), 1 - radius);
  return Math.hypot(x - cx, y - cy) <= radius;
}

function draw(size, cornerRadius) {
  const samples = 4;
  const rgba = Buffer.alloc(size * size * 4);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < samples; ++sy) {
        for (let sx = 0; sx < samples; ++sx) {
          const x = (px + (sx + 0.5) / samples) / size;
          const y = (py + (sy + 0.5) / samples) / size;
          if (!inside(x, y, cornerRadius)) continue;
          const c = scene(x, y);
          sum[0] += c[0];
          sum[1] += c[1];
          sum[2] += c[2];
          sum[3] += 255;
        }
      }
      const n = samples * samples;
      const covered = sum[3] / 255;
      const at = (py * size + px) * 4;
      for (let i = 0; i < 3; ++i) rgba[at + i] = covered ? Math.round(sum[i] / covered) : 0;
      rgba[at + 3] = Math.round(sum[3] / n);
    }
  }
  return rgba;
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function png(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// An .ico file holding one PNG picture, which every current browser reads.
function ico(size, picture) {
  const head = Buffer.alloc(22);
  head.writeUInt16LE(1, 2);  // an icon
  head.writeUInt16LE(1, 4);  // one picture
  head[6] = head[7] = size;
  head.writeUInt16LE(1, 10);  // colour planes
  head.writeUInt16LE(32, 12);  // bits per pixel
  head.writeUInt32LE(picture.length, 14);
  head.writeUInt32LE(22, 18);  // where the picture starts
  return Buffer.concat([head, picture]);
}

/// Writes the icons the page and its manifest name into `folder`, and favicon.ico (what a browser
/// asks for when a page names no icon) into `folder`/.., and returns their names below that.
export function drawIcons(folder) {
  const icons = [
    ['icon-192.png', 192, 0.18],
    ['icon-512.png', 512, 0.18],
    ['icon-180.png', 180, 0],  // Apple rounds the corners itself
    ['icon-maskable-512.png', 512, 0],  // launchers cut their own shape from the full square
  ];
  for (const [name, size, corner] of icons) writeFileSync(`${folder}/${name}`, png(size, draw(size, corner)));
  writeFileSync(`${folder}/../favicon.ico`, ico(48, png(48, draw(48, 0.18))));
  return [...icons.map(([name]) => `icons/${name}`), 'favicon.ico'];
}
