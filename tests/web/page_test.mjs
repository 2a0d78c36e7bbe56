// The web build in the system's Chromium, driven through its DevTools
// protocol as a user and a screen reader would: the page and its controls at
// the designed CSS pixels, the anchors, focus and keys, the modal box, the
// accessibility tree, the exit code, and screenshots at three densities.
// Usage: node page_test.mjs WEB_FOLDER SCREENSHOT_FOLDER
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const [folder, screenshots] = process.argv.slice(2);
let passed = 0;
let failed = 0;
function check(ok, what) {
  if (ok) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`FAIL: ${what}`);
  }
}

// The folder as a static web host serves it, on a free local port.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const server = createServer(async (request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  try {
    const body = await readFile(join(folder, path));
    response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const url = `${origin}/sortdemo.html`;

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  // Chromium refuses its sandbox to root.
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});

const designed = {
  ButtonOk: { caption: 'Ok', box: [623, 8, 83, 25] },
  ButtonCancel: { caption: 'Cancel', box: [623, 39, 83, 25] },
  btnSoftArray: { caption: 'Fill, sort and check array', box: [529, 129, 177, 25] },
  Label1: { caption: 'Exchange sort of 1000 random integers', box: [397, 593, 309, 13] },
};

// A page with the program started, at `scale` device pixels per CSS pixel.
async function open(scale = 1) {
  const page = await browser.newPage();
  const outside = [];
  page.on('request', (request) => {
    if (!request.url().startsWith(origin)) {
      outside.push(request.url());
    }
  });
  page.outside = outside;
  await page.setViewport({ width: 714, height: 614, deviceScaleFactor: scale });
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
  return page;
}

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const exitCode = (page) => page.evaluate(() => document.body.dataset.exitCode ?? null);
const dialogOpen = (page) => page.evaluate(() => document.querySelector('dialog')?.open === true);
async function boxes(page) {
  return page.evaluate((names) => Object.fromEntries(names.map((name) => {
    const r = document.getElementById(name).getBoundingClientRect();
    return [name, [r.left, r.top, r.width, r.height]];
  })), Object.keys(designed));
}
const same = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);
// Lets the program's loop take what the page queued.
const settle = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
async function waitForExit(page) {
  await page.waitForFunction(() => document.body.dataset.exitCode !== undefined, { timeout: 5000 })
    .catch(() => {});
  return exitCode(page);
}

// The page, its controls and the anchors.
{
  const page = await open();
  check(await page.title() === 'Sort Demo', `the title is "Sort Demo", got "${await page.title()}"`);
  const placed = await boxes(page);
  for (const [name, { caption, box }] of Object.entries(designed)) {
    const text = await page.$eval(`#${name}`, (element) => element.textContent);
    check(text === caption, `${name} says "${caption}", got "${text}"`);
    check(same(placed[name], box), `${name} at ${box}, got ${placed[name]}`);
  }
  const kinds = await page.$$eval('#form > *', (elements) => elements.map((e) => e.tagName));
  check(kinds.filter((kind) => kind === 'BUTTON').length === 3, `three real buttons, got ${kinds}`);
  await page.setViewport({ width: 1000, height: 800 });
  await settle(page);
  const moved = await boxes(page);
  for (const [name, { box }] of Object.entries(designed)) {
    const bottom = name === 'Label1' ? 186 : 0;
    const expected = [box[0] + 286, box[1] + bottom, box[2], box[3]];
    check(same(moved[name], expected), `at 1000x800, ${name} at ${expected}, got ${moved[name]}`);
  }
  check(page.outside.length === 0, `no request outside the folder, got ${page.outside}`);
  await page.close();
}

// Focus and keys.
{
  const page = await open();
  check(await focused(page) === 'ButtonCancel', `the focus starts on Cancel, got ${await focused(page)}`);
  const cycle = [];
  for (const key of ['Tab', 'Tab', 'Tab']) {
    await page.keyboard.press(key);
    cycle.push(await focused(page));
  }
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  cycle.push(await focused(page));
  const expected = ['ButtonOk', 'btnSoftArray', 'ButtonCancel', 'btnSoftArray'];
  check(same(cycle, expected), `Tab and Shift+Tab go round ${expected}, got ${cycle}`);
  await page.keyboard.press('Escape');
  await settle(page);
  check(await exitCode(page) === null && !(await dialogOpen(page)), 'Escape presses nothing');

  // The box, again and again: opened by Enter or Space, closed by each way
  // a desktop OK box closes.
  const text = 'Array is sorted.';
  for (const [opening, closing] of [['Enter', 'Enter'], ['Space', 'click'], ['Enter', 'Space'],
                                    ['Space', 'Escape']]) {
    await page.keyboard.press(opening);
    await page.waitForFunction(() => document.querySelector('dialog')?.open === true);
    const box = await page.$eval('dialog', (dialog) => ({
      role: dialog.getAttribute('role'),
      text: dialog.querySelector('p').textContent,
      buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
      focused: document.activeElement === dialog.querySelector('button'),
      images: dialog.querySelectorAll('img, svg').length,
    }));
    check(box.role === 'alertdialog', `${opening}: the box is an alert dialog`);
    check(box.text === text, `${opening}: the box says "${text}", got "${box.text}"`);
    check(same(box.buttons, ['OK']) && box.focused, `${opening}: one OK button, focused`);
    check(box.images === 0, `${opening}: no icon`);
    const ok = designed.ButtonOk.box;
    await page.mouse.click(ok[0] + ok[2] / 2, ok[1] + ok[3] / 2);
    await settle(page);
    check(await exitCode(page) === null && await dialogOpen(page),
          `${opening}: a click on Ok behind the box does nothing`);
    if (closing === 'click') {
      await page.click('dialog button');
    } else {
      await page.keyboard.press(closing);
    }
    await page.waitForFunction(() => !document.querySelector('dialog'));
    check(await focused(page) === 'btnSoftArray',
          `${closing} closes the box and the focus is back on the sort button, got ${await focused(page)}`);
  }
  await page.keyboard.press('Escape');
  await settle(page);
  check(await exitCode(page) === null, 'Escape still presses nothing');
  await page.close();
}

// The accessibility tree, as a screen reader gets it.
{
  const page = await open();
  const client = await page.createCDPSession();
  const tree = async () => (await client.send('Accessibility.getFullAXTree')).nodes
    .filter((node) => !node.ignored)
    .map((node) => ({ role: node.role?.value, name: node.name?.value,
                      modal: node.properties?.find((p) => p.name === 'modal')?.value.value }));
  const nodes = await tree();
  for (const name of ['Ok', 'Cancel', 'Fill, sort and check array']) {
    check(nodes.some((node) => node.role === 'button' && node.name === name), `a button named "${name}"`);
  }
  check(nodes.some((node) => node.role === 'StaticText' && node.name === designed.Label1.caption),
        "the label's text");
  await page.focus('#btnSoftArray');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('dialog')?.open === true);
  const withBox = await tree();
  check(withBox.some((node) => node.role === 'alertdialog' && node.modal === true &&
                               node.name === 'Array is sorted.'),
        'the box is a modal alert dialog named by its text');
  await page.close();
}

// Ending: Enter and Space on Ok and on Cancel, a click on each.
const pressOn = (button, key) => async (page) => {
  await page.focus(`#${button}`);
  await page.keyboard.press(key);
};
for (const [way, press] of [
  ['Enter on Ok', pressOn('ButtonOk', 'Enter')],
  ['Space on Ok', pressOn('ButtonOk', 'Space')],
  ['Enter on Cancel', pressOn('ButtonCancel', 'Enter')],
  ['Space on Cancel', pressOn('ButtonCancel', 'Space')],
  ['a click on Ok', async (page) => page.click('#ButtonOk')],
  ['a click on Cancel', async (page) => page.click('#ButtonCancel')],
]) {
  const page = await open();
  await press(page);
  const code = await waitForExit(page);
  check(code === '0', `${way} ends the program with exit code 0, got ${code}`);
  const ended = await page.evaluate(() => ({
    form: document.getElementById('form') !== null,
    text: document.getElementById('ended').innerText,
    link: document.querySelector('#ended a')?.href,
  }));
  check(!ended.form && ended.text.includes('Sort Demo has ended') && ended.link === url,
        `${way}: the form goes, and the page says so with a link that starts it again`);
  await page.close();
}

// Densities: the controls keep their CSS boxes, drawn at the device's pixels.
for (const scale of [1, 1.5, 2]) {
  const page = await open(scale);
  const placed = await boxes(page);
  check(Object.entries(designed).every(([name, { box }]) => same(placed[name], box)),
        `at ${scale} device pixels per CSS pixel, the controls are at the designed CSS boxes`);
  await page.screenshot({ path: join(screenshots, `sortdemo-web-${scale}x.png`) });
  await page.close();
}

await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
