// The web build at a user's first contact off the happy path: the published
// zip opened as a file in Chromium and Firefox; every way the program cannot
// start, or stops, shown on the page; the page, and what the user does with
// it, while it loads over a slow connection; the page offline after one
// visit; and the dark colour scheme's contrast.
// Usage: node first_contact_test.mjs WEB_FOLDER UNZIPPED_FOLDER
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { beforeTheProgram, fromAFile, offlineAfterOneVisit } from './behaviour.mjs';
import {
  check, launchChromium, launchFirefox, open, report, seenText, serve, waitForExit,
} from './harness.mjs';

const [folder, unzipped] = process.argv.slice(2);
const host = await serve(folder);
const chromium = await launchChromium();

// The zip, unpacked and opened by a double-click.
{
  const firefox = await launchFirefox();
  for (const [name, browser] of [['Chromium', chromium], ['Firefox', firefox]]) {
    await fromAFile(browser, name, join(unzipped, 'sortdemo.html'));
  }
  await firefox.close();
}

// Every way it cannot start or stops: the form goes, and the page says why
// and what to do, in words a user sees. Each in a context of its own, with
// no service worker from an earlier visit.
const page = await readFile(join(folder, 'sortdemo.html'), 'utf8');
const damaged = page.replace(/(id="module">[A-Za-z0-9+/]{200})[A-Za-z0-9+/]{400}/, '$1' + 'A'.repeat(400));
check(damaged !== page, 'the page has a module to damage');
const jitless = await launchChromium(['--js-flags=--jitless']);
// V8 runs WebAssembly's SIMD on SSE4.1, and goes without it where the
// processor lacks that, as here where it is told to.
const withoutSimd = await launchChromium(['--js-flags=--no-enable-sse4-1']);
const failures = [
  { way: 'JavaScript turned off', where: 'noscript p', says: 'needs JavaScript',
    before: (tab) => tab.setJavaScriptEnabled(false) },
  { way: 'a browser without WebAssembly (jitless)', browser: jitless, where: '#failed',
    says: 'does not run WebAssembly' },
  { way: 'a browser whose WebAssembly lacks SIMD (SSE4.1 off)', browser: withoutSimd,
    where: '#failed', says: "this browser's WebAssembly lacks SIMD" },
  { way: 'WebAssembly removed before the page runs', where: '#failed', says: 'does not run WebAssembly',
    before: (tab) => tab.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; }) },
  { way: 'a damaged module', where: '#failed', says: 'its program could not be loaded',
    before: async (tab) => {
      await tab.setRequestInterception(true);
      tab.on('request', (request) => (request.url() === host.url
        ? request.respond({ status: 200, contentType: 'text/html', body: damaged })
        : request.continue()));
    } },
  { way: 'an abort while it runs', where: '#failed', says: 'stopped because of an internal error',
    code: '1', after: (tab) => tab.evaluate(() => abort('planted')).catch(() => {}) },
  { way: 'a fault in the page while the program waits on it', where: '#failed',
    says: 'stopped because of an internal error', code: '1',
    after: async (tab) => {
      await tab.evaluate(() => { SortDemoPage.showMessageBox = () => { throw new Error('planted'); }; });
      await tab.click('#btnSoftArray');
    } },
];
for (const { way, browser = chromium, where, says, code = null, before, after } of failures) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 714, height: 614 });
  await before?.(tab);
  await tab.goto(host.url);
  if (after) {
    await tab.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
    await after(tab);
  }
  await tab.waitForFunction((where) => document.querySelector(where)?.checkVisibility(), { timeout: 5000 },
                            where).catch(() => {});
  const said = await seenText(tab, where);
  check(said?.includes(says), `${way}: the page shows "${says}…", got ${JSON.stringify(said)}`);
  check(await seenText(tab, '#form') === null, `${way}: no form is shown`);
  const status = await tab.evaluate(() => document.body.dataset.exitCode ?? null);
  check(status === code, `${way}: the exit code is ${code}, got ${status}`);
  await context.close();
}
await jitless.close();
await withoutSimd.close();

await beforeTheProgram(chromium, 'Chromium', host);

await offlineAfterOneVisit(chromium, 'Chromium', folder);

// Colours: in the dark scheme every edge of a button stands 3:1 against
// what is behind it, every text 4.5:1 against its background, and the focus
// is drawn; the light scheme keeps the system's colours.
const luminance = (color) => color.match(/[\d.]+/g).slice(0, 3).map((c) => {
  const s = Number(c) / 255;
  return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
}).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) /
                           (Math.min(luminance(a), luminance(b)) + 0.05);
// What is on the page now, as [what, colour, colour behind it, ratio needed].
const colourPairs = (tab) => tab.evaluate(() => {
  const style = (element) => getComputedStyle(element);
  const pairs = [];
  for (const button of document.querySelectorAll('button')) {
    const behind = style(button.closest('dialog') ?? document.getElementById('form')).backgroundColor;
    pairs.push([`${button.textContent}: edge`, style(button).borderTopColor, behind, 3]);
    pairs.push([`${button.textContent}: text`, style(button).color, style(button).backgroundColor, 4.5]);
  }
  for (const text of document.querySelectorAll('#Label1, dialog p, #ended, #ended a')) {
    const behind = text.closest('dialog, #form') ?? document.body;
    pairs.push([`${text.id || text.tagName}: text`, style(text).color, style(behind).backgroundColor, 4.5]);
  }
  const focus = document.activeElement;
  if (focus instanceof HTMLButtonElement) {
    pairs.push([`${focus.textContent}: focus`, style(focus).outlineStyle === 'none' ? 'rgb(0,0,0,0)'
      : style(focus).outlineColor, style(focus).backgroundColor, 3]);
  }
  return pairs;
});
{
  const context = await chromium.createBrowserContext();
  const tab = await context.newPage();
  await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await tab.setViewport({ width: 714, height: 614 });
  await tab.goto(host.url);
  await tab.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
  await tab.keyboard.press('Tab'); // the focus drawn as after a key
  await tab.keyboard.press('Tab');
  const pairs = await colourPairs(tab);
  await tab.keyboard.press('Enter');
  await tab.waitForFunction(() => document.querySelector('dialog')?.open === true);
  pairs.push(...await colourPairs(tab));
  await tab.keyboard.press('Enter');
  await tab.click('#ButtonOk');
  await waitForExit(tab);
  pairs.push(...await colourPairs(tab));
  check(pairs.length >= 14, `dark: every control, text and focus measured, got ${pairs.length}`);
  for (const [what, colour, behind, needed] of pairs) {
    const ratio = contrast(colour, behind);
    check(ratio >= needed, `dark: ${what} contrasts ${ratio.toFixed(2)}:1, needs ${needed}:1`);
  }
  await context.close();
}
{
  const tab = await open(chromium, host.url);
  const kept = await tab.evaluate(() => {
    const probe = document.createElement('div');
    document.body.append(probe);
    const system = (property, value) => {
      probe.style[property] = value;
      return getComputedStyle(probe)[property];
    };
    const button = getComputedStyle(document.getElementById('ButtonOk'));
    return button.backgroundColor === system('backgroundColor', 'ButtonFace') &&
           button.color === system('color', 'ButtonText') &&
           button.borderTopColor === system('borderTopColor', 'GrayText') &&
           getComputedStyle(document.getElementById('form')).backgroundColor === system('backgroundColor', 'ButtonFace');
  });
  check(kept, "light: the buttons and the form keep the system's colours");
  await tab.close();
}

await chromium.close();
await host.stop();
report();
