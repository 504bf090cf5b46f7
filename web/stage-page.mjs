// Puts the web page together in the build folder beside the game's switchyard.js, .wasm and .data:
// our page files, the icons, files.json (the build's version and each file's size, for the loading
// bar), the service worker with this build's version and file list, and a gzip copy of every file
// for servers that send precompressed files. Prints the download's size.
//   node web/stage-page.mjs <web folder> <build folder>
import {createHash} from 'node:crypto';
import {copyFileSync, existsSync, mkdirSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';
import {drawIcons} from './draw-icons.mjs';

const [source, out] = process.argv.slice(2);
if (!source || !out) {
  console.error('usage: node stage-page.mjs <web folder> <build folder>');
  process.exit(2);
}

const pageFiles = ['index.html', 'page.js', 'manifest.webmanifest'];
for (const name of pageFiles) copyFileSync(`${source}/${name}`, `${out}/${name}`);

// Drawing takes seconds: only when the drawing changed.
mkdirSync(`${out}/icons`, {recursive: true});
const drawing = statSync(`${source}/draw-icons.mjs`).mtimeMs;
const stamp = `${out}/icons/drawn`;
let icons = existsSync(stamp) ? JSON.parse(readFileSync(stamp, 'utf8')) : null;
if (!icons || icons.drawing !== drawing) {
  icons = {drawing, names: drawIcons(`${out}/icons`)};
  writeFileSync(stamp, JSON.stringify(icons));
}
const iconFiles = icons.names;

const gameFiles = ['switchyard.js', 'switchyard.wasm', 'switchyard.data'];
const hash = createHash('sha256');
const sizes = {};
for (const name of [...gameFiles, ...pageFiles, ...iconFiles]) {
  const bytes = readFileSync(`${out}/${name}`);
  hash.update(name).update(bytes);
  const packed = gzipSync(bytes, {level: 9});
  if (!iconFiles.includes(name)) writeFileSync(`${out}/${name}.gz`, packed);
  sizes[name] = {size: bytes.length, gzip: packed.length};
}
const version = hash.digest('hex').slice(0, 16);

const files = Object.fromEntries(gameFiles.map((name) => [name, sizes[name]]));
writeFileSync(`${out}/files.json`, JSON.stringify({version, files}, null, 1) + '\n');

const cached = ['./', ...pageFiles, 'files.json', ...gameFiles, ...iconFiles];
const worker = readFileSync(`${source}/service-worker.js`, 'utf8')
                   .replace('@VERSION@', version)
                   .replace('@FILES@', JSON.stringify(cached));
writeFileSync(`${out}/service-worker.js`, worker);

const kb = (n) => (n / 1024).toFixed(0) + ' KB';
const download = gameFiles.reduce((sum, name) => sum + sizes[name].gzip, 0);
console.log('Web page in ' + out + ' (version ' + version + '); download, gzipped: ' +
            gameFiles.map((name) => name + ' ' + kb(sizes[name].gzip)).join(', ') + '; in all ' +
            (download / 1048576).toFixed(2) + ' MB');
