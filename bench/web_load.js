// What the browser build costs a player before the menu: the bytes the page downloads (as the
// server sends them, compressed, and as they are) and the time from the address being opened to
// the first frame drawn with the main menu up, in headless Chromium (WebGL on the CPU), each run
// a fresh browser profile (nothing cached). Prints the median and the spread; never fails on a time.
//
//   node bench/web_load.js SITE_FOLDER [RUNS]     (scripts/web --bench runs it)
// Exits 77 when Chromium cannot start here.
'use strict';
const path = require('node:path');
const { launch, serve } = require('../tests/web/browser.js');

const site = path.resolve(process.argv[2] ?? 'build-web/site');
const runs = Number(process.argv[3] ?? 5);

async function once(browser, address) {
  const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, hasTouch: true });
  const page = await context.newPage();
  const sent = new Map();  // file: [bytes sent, bytes as they are]
  page.on('response', async (response) => {
    const name = new URL(response.url()).pathname.replace(/^\//, '') || 'index.html';
    const headers = await response.allHeaders();
    const body = await response.body().catch(() => null);
    sent.set(name, [Number(headers['content-length'] ?? 0), body ? body.length : 0, headers['content-encoding'] ?? '']);
  });
  await page.goto(address);
  // The first animation frame after the menu came up is the frame that drew it.
  const drawn = await page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      let s = null;
      try {
        s = window.saga.state();
      } catch {}
      if (s && s.scene === 'MainMenu' && !s.loading && s.choices.length) requestAnimationFrame(() => resolve(performance.now()));
      else requestAnimationFrame(look);
    };
    look();
  }));
  await context.close();
  return { ms: drawn, sent };
}

async function main() {
  const browser = await launch('web load benchmark');
  if (!browser) return 77;
  const server = await serve(site);
  const times = [];
  let sent;
  try {
    for (let i = 0; i < runs; i++) {
      const r = await once(browser, server.address);
      times.push(r.ms);
      sent = r.sent;
    }
  } finally {
    await browser.close();
    server.stop();
  }
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  let compressed = 0;
  let plain = 0;
  for (const [name, [bytes, size, encoding]] of [...sent].sort()) {
    compressed += bytes;
    plain += size;
    console.log(`web load: ${name.padEnd(12)} ${mb(bytes).padStart(9)} sent${encoding ? ` (${encoding})` : ''}, ${mb(size).padStart(9)} as it is`);
  }
  console.log(`web load: the page downloads ${mb(compressed)} (${mb(plain)} as it is)`);
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`web load: first menu drawn ${median.toFixed(0)} ms after the address was opened (median of ${runs}; ` +
    `${times[0].toFixed(0)} to ${times[times.length - 1].toFixed(0)} ms; local server, WebGL on the CPU)`);
  return 0;
}

main().then((code) => process.exit(code), (e) => {
  console.log(`web load benchmark failed: ${e.stack ?? e}`);
  process.exit(1);
});
