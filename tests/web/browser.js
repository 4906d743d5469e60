// What the browser test and the load benchmark share: the machine's Chromium and the page served
// on a free local port.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

// SAGA_CHROMIUM, or chromium (Debian's) or chromium-browser on PATH.
function findChromium() {
  if (process.env.SAGA_CHROMIUM) return process.env.SAGA_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  return null;
}

// WebGL on the CPU (no GPU is needed), and none of the browser's own calls home.
function launchArguments() {
  return ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run'];
}

// The machine's Chromium, headless; null, with one line saying why, when there is none or it
// cannot start here (`what` names the caller in that line).
async function launch(what) {
  const { chromium } = require('playwright-core');
  const executablePath = findChromium();
  if (!executablePath) {
    console.log(`${what} skipped: no chromium on PATH (Debian package chromium) and SAGA_CHROMIUM unset`);
    return null;
  }
  try {
    return await chromium.launch({ executablePath, args: launchArguments(), timeout: 60000 });
  } catch (e) {
    console.log(`${what} skipped: ${executablePath} cannot start here: ${String(e).split('\n')[0]}`);
    return null;
  }
}

// Starts web/server.mjs on the site folder; resolves to { address, stop }.
function serve(site) {
  const server = spawn(process.execPath, [path.join(__dirname, '../../web/server.mjs'), site, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = /at (http:\/\/\S+)/.exec(out);
      if (m) resolve({ address: m[1], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code}): ${out}`)));
  });
}

module.exports = { launch, serve };
