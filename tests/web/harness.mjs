// What the page tests share: counted checks, the web folder served as a
// static host serves it, the browsers (the system's Chromium and Firefox
// ESR), and ways to look at the page as a user sees it.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

let passed = 0;
let failed = 0;
export function check(ok, what) {
  if (ok) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`FAIL: ${what}`);
  }
}
export function report() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png',
                '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };

// Serves `folder` on a free local port until stop(), compressed as common
// hosts compress when `compress` is set. A page asked for with ?held arrives
// in two parts, as over a slow connection: everything before its last
// script at once, the rest once release() is called.
export async function serve(folder, { compress = false } = {}) {
  const sockets = new Set();
  const held = [];
  const server = createServer(async (request, response) => {
    const address = new URL(request.url, 'http://x');
    const path = normalize(decodeURIComponent(address.pathname));
    let body;
    try {
      body = await readFile(join(folder, path));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' };
    if (compress && /gzip/.test(request.headers['accept-encoding'] ?? '')) {
      body = gzipSync(body);
      headers['Content-Encoding'] = 'gzip';
    }
    response.writeHead(200, headers);
    if (!address.searchParams.has('held')) {
      response.end(body);
      return;
    }
    const split = body.lastIndexOf('<script');
    response.write(body.subarray(0, split));
    held.push(() => response.end(body.subarray(split)));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: `${origin}/sortdemo.html`,
    release: () => held.splice(0).forEach((end) => end()),
    // Gone as a host that went offline: no connection is answered.
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      sockets.forEach((socket) => socket.destroy());
    }),
  };
}

// Chromium refuses its sandbox to root.
export const launchChromium = (flags = []) => puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), ...flags],
});
export const launchFirefox = () => puppeteer.launch({
  browser: 'firefox',
  executablePath: '/usr/bin/firefox-esr',
  headless: true,
});

export const designed = {
  ButtonOk: { caption: 'Ok', box: [623, 8, 83, 25] },
  ButtonCancel: { caption: 'Cancel', box: [623, 39, 83, 25] },
  btnSoftArray: { caption: 'Fill, sort and check array', box: [529, 129, 177, 25] },
  Label1: { caption: 'Exchange sort of 1000 random integers', box: [397, 593, 309, 13] },
};

// A new page of `context` (a browser or one of its contexts) at the form's
// designed size, at `address`; resolves once the program has its focus on a
// button, unless `started` is false.
export async function open(context, address, { scale = 1, started = true } = {}) {
  const page = await context.newPage();
  await page.setViewport({ width: 714, height: 614, deviceScaleFactor: scale });
  await page.goto(address);
  if (started) {
    await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
  }
  return page;
}

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
export const exitCode = (page) => page.evaluate(() => document.body.dataset.exitCode ?? null);
export const dialogOpen = (page) => page.evaluate(() => document.querySelector('dialog')?.open === true);
export async function waitForExit(page) {
  await page.waitForFunction(() => document.body.dataset.exitCode !== undefined, { timeout: 5000 })
    .catch(() => {});
  return exitCode(page);
}
// Lets the program's loop take what the page queued.
export const settle = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));

// The text of the element and where it is, when it is shown: not hidden,
// not transparent, and inside the window; else null.
export function shownText(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    if (!element?.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) {
      return null;
    }
    const r = element.getBoundingClientRect();
    const inside = r.width > 0 && r.height > 0 && r.right > 0 && r.bottom > 0 &&
                   r.left < innerWidth && r.top < innerHeight;
    return inside ? { text: element.textContent,
                      clip: { x: r.left, y: r.top, width: r.width, height: r.height } } : null;
  }, selector);
}

// The text of the element as a user sees it, or null when it is not to be
// seen: not shown, or drawing nothing (its pixels the same with it made
// invisible). A browser's screenshot may show a frame from before the last
// change (WebKit's, under load): the two pictures are taken again until they
// differ, for up to five seconds.
export async function seenText(page, selector) {
  const until = Date.now() + 5000;
  for (;;) {
    const shown = await shownText(page, selector);
    if (shown === null) {
      return null;
    }
    const drawn = await page.screenshot({ clip: shown.clip });
    await page.$eval(selector, (element) => { element.style.visibility = 'hidden'; });
    const without = await page.screenshot({ clip: shown.clip });
    await page.$eval(selector, (element) => { element.style.visibility = ''; });
    if (Buffer.compare(drawn, without) !== 0) {
      return shown.text;
    }
    if (Date.now() > until) {
      return null;
    }
  }
}
