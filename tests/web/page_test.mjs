// The web build driven as a user would, in the system's Chromium (DevTools
// protocol) and Firefox ESR (WebDriver BiDi): the page and its controls at
// the designed CSS pixels, the anchors, focus and keys, the modal box, the
// exit code; in Chromium also the accessibility tree, as a screen reader
// gets it, and screenshots at three densities.
// Usage: node page_test.mjs WEB_FOLDER SCREENSHOT_FOLDER
import { join } from 'node:path';
import { behaviour, boxes, same } from './behaviour.mjs';
import { check, designed, launchChromium, launchFirefox, open, report, serve } from './harness.mjs';

const [folder, screenshots] = process.argv.slice(2);
const host = await serve(folder);

const chromium = await launchChromium();
const firefox = await launchFirefox();
await behaviour(chromium, 'Chromium', host);
await behaviour(firefox, 'Firefox', host);
await firefox.close();

// The accessibility tree, as a screen reader gets it.
{
  const page = await open(chromium, host.url);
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

// The web app manifest, as the browser reads it to offer an install: no
// errors, and the name, start page and icons it names are there.
{
  const page = await open(chromium, host.url);
  const client = await page.createCDPSession();
  const { url, errors, data } = await client.send('Page.getAppManifest');
  check(url === `${host.origin}/sortdemo.webmanifest` && errors.length === 0,
        `the manifest is read without errors, got ${url}: ${JSON.stringify(errors)}`);
  const manifest = JSON.parse(data ?? '{}');
  const found = async (path) => (await fetch(new URL(path, url))).ok;
  check(manifest.name === 'Sort Demo' && await found(manifest.start_url),
        `the manifest names the program and its page, got ${manifest.name}, ${manifest.start_url}`);
  for (const icon of manifest.icons ?? []) {
    check(await found(icon.src), `the manifest's icon ${icon.src} is there`);
  }
  check((manifest.icons ?? []).length > 0, 'the manifest names icons');
  await page.close();
}

// Densities: the controls keep their CSS boxes, drawn at the device's pixels.
for (const scale of [1, 1.5, 2]) {
  const page = await open(chromium, host.url, { scale });
  const placed = await boxes(page);
  check(Object.entries(designed).every(([name, { box }]) => same(placed[name], box)),
        `at ${scale} device pixels per CSS pixel, the controls are at the designed CSS boxes`);
  await page.screenshot({ path: join(screenshots, `sortdemo-web-${scale}x.png`) });
  await page.close();
}

await chromium.close();
await host.stop();
report();
