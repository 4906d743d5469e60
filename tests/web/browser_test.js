// The browser build played in the machine's Chromium, headless, as a phone held sideways: the
// main menu comes up, New game is tapped with a finger, the pad is held right while a second
// finger taps Jump, and the hero runs and leaves the ground; the page is reloaded and the menu
// offers Continue with the gold kept. Screenshots of the menu and the Valley are checked as the
// desktop smoke test checks its own. A second page whose browser refuses storage still reaches
// the menu and says so once.
//
//   node tests/web/browser_test.js SITE_FOLDER     (scripts/web --test runs it)
// Exits 0 when all passed, 1 on a failure, 77 when Chromium cannot start here at all.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { launch, serve } = require('./browser.js');

const site = path.resolve(process.argv[2] ?? 'build-web/site');
const shots = path.join(path.dirname(site), 'test');
const viewport = { width: 915, height: 412 };  // a phone held sideways, in CSS pixels
const scale = 2;  // its device pixel ratio

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) {
    passes++;
    console.log(`ok: ${what}`);
  } else {
    failures++;
    console.log(`FAILED: ${what}`);
  }
  return ok;
}

// The game's state through the page's test hook; null before the game has started.
async function state(page) {
  return page.evaluate(() => {
    try {
      return window.saga.state();
    } catch {
      return null;
    }
  });
}

async function waitFor(page, what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

const choice = (s, name) => s.choices.find((c) => c.name === name);
const button = (s, name) => s.buttons.find((c) => c.name === name);

// Fingers on the touchscreen through the browser's own input (several at once, unlike a tap).
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }
  async send(type) {
    const touchPoints = [...this.down].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async press(id, x, y) {
    this.down.set(id, { x, y });
    await this.send('touchStart');
  }
  async move(id, x, y) {
    this.down.set(id, { x, y });
    await this.send('touchMove');
  }
  async lift(id) {
    this.down.delete(id);
    await this.send('touchEnd');
  }
  async tap(id, x, y) {
    await this.press(id, x, y);
    await new Promise((r) => setTimeout(r, 80));
    await this.lift(id);
  }
}

// The page's pixels at device resolution, read back by the browser's own image decoder.
async function screenshot(page, file) {
  const png = await page.screenshot({ path: file, scale: 'device' });
  return {
    async at(points) {
      return page.evaluate(async ({ data, points }) => {
        const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const all = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const colours = new Set();
        for (let i = 0; i < all.length; i += 4 * 7) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
        const at = points.map(([x, y]) => {
          const i = 4 * (Math.round(y) * bitmap.width + Math.round(x));
          return [all[i], all[i + 1], all[i + 2]];
        });
        return { colours: colours.size, at };
      }, { data: png.toString('base64'), points: points.map(([x, y]) => [x * scale, y * scale]) });
    },
  };
}

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 6);

// As the desktop smoke test: not blank, the hero's colour where he stands, ground under his
// feet (not the sky), the health gauge of the HUD filled.
async function checkLevel(page, s, file) {
  const virtual = (x, y) => [s.screen.x + x * s.screen.scale, s.screen.y + y * s.screen.scale];
  const feet = 85 * s.screen.scale;  // virtual pixels from the hero's drawn point to his feet
  const hero = s.hero.page;
  const shot = await screenshot(page, file);
  const { colours, at } = await shot.at([[hero.x, hero.y], [hero.x, hero.y + feet], virtual(200, 30)]);
  check(colours >= 8, `${s.scene}: the picture is not blank (${colours} colours)`);
  check(near(at[0], s.hero.colour), `${s.scene}: the hero's colour ${s.hero.colour} is where he stands (found ${at[0]})`);
  check(!near(at[1], s.background), `${s.scene}: ground under the hero's feet (found ${at[1]}, the sky is ${s.background})`);
  const [r, g, b] = at[2];
  check(r >= 150 && g <= 110 && b <= 110, `${s.scene}: the health gauge shows (found ${at[2]})`);
}

async function play(browser, address) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await context.newCDPSession(page);
  const fingers = new Fingers(cdp);

  await page.goto(address);
  let s = await waitFor(page, 'the main menu', (s) => s.scene === 'MainMenu' && !s.loading && choice(s, 'NewGame'));
  check(!choice(s, 'Continue'), 'a first visit offers no Continue');
  const menu = await (await screenshot(page, path.join(shots, 'menu.png'))).at([]);
  check(menu.colours >= 8, `the menu is drawn (${menu.colours} colours)`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, title: document.title };
  });
  check(canvas.width === viewport.width * scale && canvas.height === viewport.height * scale,
    `the canvas fills the window at the device's pixel ratio (${canvas.width} x ${canvas.height})`);
  check(canvas.title === 'Saga', 'the page is titled Saga');

  const newGame = choice(s, 'NewGame');
  await fingers.tap(1, newGame.x, newGame.y);
  s = await waitFor(page, 'the Valley with the hero and the pad', (s) => s.scene === 'Valley' && !s.loading && s.hero && s.pad && button(s, 'Jump'));
  await page.waitForTimeout(1500);  // the hero lands where the level starts him
  s = await state(page);
  await checkLevel(page, s, path.join(shots, 'valley.png'));

  // The pad held right with one finger; a second finger taps Jump meanwhile.
  const start = s.hero;
  const pad = s.pad;
  await fingers.press(1, pad.x, pad.y);
  await fingers.move(1, pad.x + pad.radius * 0.5, pad.y);
  await fingers.move(1, pad.x + pad.radius * 0.9, pad.y);
  await page.waitForTimeout(400);
  const jump = button(await state(page), 'Jump');
  const beforeJump = (await state(page)).hero;
  await fingers.tap(2, jump.x, jump.y);
  let highest = beforeJump.y;
  for (let i = 0; i < 12; i++) {
    await page.waitForTimeout(50);
    highest = Math.max(highest, (await state(page)).hero.y);
  }
  await page.waitForTimeout(600);
  s = await state(page);
  await fingers.lift(1);
  check(s.hero.x - start.x > 1, `holding the pad right ran the hero right (x ${start.x.toFixed(2)} to ${s.hero.x.toFixed(2)})`);
  check(highest - beforeJump.y > 0.3, `Jump, tapped while the pad was held, lifted the hero (y ${beforeJump.y.toFixed(2)} to ${highest.toFixed(2)})`);
  const gold = s.gold;

  // Saves outlast the page: after a reload the menu offers Continue, and the gold is the same.
  await page.waitForTimeout(500);  // the store's copy to the browser's storage is under way
  await page.reload();
  s = await waitFor(page, 'the main menu after a reload', (s) => s.scene === 'MainMenu' && !s.loading && s.choices.length > 0);
  check(Boolean(choice(s, 'Continue')), 'after a reload the menu offers Continue');
  check(s.gold === gold, `after a reload the gold is kept (${gold}, found ${s.gold})`);
  check(errors.length === 0, `no error on the page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// A browser that refuses storage (as in private browsing): the game still comes up and says so
// once, however many saves it makes.
async function refused(browser, address) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
  });
  const page = await context.newPage();
  const said = [];
  page.on('console', (m) => {
    if (m.text().includes('Saves cannot be kept')) said.push(m.text());
  });
  await page.goto(address);
  let s = await waitFor(page, 'the main menu without storage', (s) => s.scene === 'MainMenu' && !s.loading && choice(s, 'NewGame'));
  const cdp = await context.newCDPSession(page);
  const newGame = choice(s, 'NewGame');
  await new Fingers(cdp).tap(1, newGame.x, newGame.y);
  s = await waitFor(page, 'the Valley without storage', (s) => s.scene === 'Valley' && !s.loading && s.hero);
  await page.waitForTimeout(500);
  const notice = await page.evaluate(() => document.getElementById('notice').textContent);
  check(said.length === 1, `without storage the game plays on and says so once (said ${said.length} times)`);
  check(notice.includes('Saves cannot be kept'), 'without storage the page shows why');
  await context.close();
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const browser = await launch('browser test');
  if (!browser) return 77;
  const server = await serve(site);
  try {
    await play(browser, server.address);
    await refused(browser, server.address);
  } catch (e) {
    check(false, String(e.stack ?? e));
  } finally {
    await browser.close();
    server.stop();
  }
  console.log(`screenshots in ${shots}`);
  console.log(`browser test: ${passes} passed, ${failures} failed`);
  return failures ? 1 : 0;
}

main().then((code) => process.exit(code));
