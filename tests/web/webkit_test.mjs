// The web build in WebKit, Safari's engine (Debian's WebKitGTK through its
// WebKitWebDriver, webkit.mjs): the behaviour the page test checks in the
// other browsers, what the user does before the program has arrived, and
// the first-contact cases that apply: the page opened as a file, offline
// after one visit, JavaScript off, and WebAssembly without SIMD.
// Usage: node webkit_test.mjs WEB_FOLDER
import { join } from 'node:path';
import { behaviour, beforeTheProgram } from './behaviour.mjs';
import { check, focused, open, report, seenText, serve, waitForExit } from './harness.mjs';
import { launchWebKit } from './webkit.mjs';

const [folder] = process.argv.slice(2);
const host = await serve(folder);
const webkit = await launchWebKit();
await behaviour(webkit, 'WebKit', host);
await beforeTheProgram(webkit, 'WebKit', host);

// Opened as a file: the form, a box, and Ok.
{
  const page = await open(webkit, `file://${join(folder, 'sortdemo.html')}`);
  check(await focused(page) === 'ButtonCancel', 'from a file: the form, with the focus on Cancel');
  await page.click('#btnSoftArray');
  await page.waitForFunction(() => document.querySelector('dialog')?.open === true);
  check(await seenText(page, 'dialog p') === 'Array is sorted.', 'from a file: the box');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog'));
  await page.click('#ButtonOk');
  const code = await waitForExit(page);
  check(code === '0', `from a file: Ok ends the program with exit code 0, got ${code}`);
  await page.close();
}

// Offline after one visit: the host is gone, and the page still opens and
// sorts.
{
  const visited = await serve(folder);
  const page = await open(webkit, visited.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 })
    .catch(() => {});
  await visited.stop();
  await page.reload();
  const opened = await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON', { timeout: 10000 })
    .then(() => true, () => false);
  check(opened, 'offline, the page opens again with its form');
  if (opened) {
    await page.click('#btnSoftArray');
    await page.waitForFunction(() => document.querySelector('dialog')?.open === true, { timeout: 5000 })
      .catch(() => {});
    check(await seenText(page, 'dialog p') === 'Array is sorted.', 'offline, the sort button still opens the box');
  }
  await page.close();
}
await webkit.close();

// Browsers that cannot run the program: the form goes, and the page says
// why and what to do. JavaScriptCore runs without SIMD when told to.
for (const { way, options, where, says } of [
  { way: 'JavaScript turned off', options: { args: ['--enable-javascript=false'] }, where: 'noscript p',
    says: 'needs JavaScript' },
  { way: 'WebAssembly without SIMD', options: { env: { JSC_useWasmSIMD: 'false' } }, where: '#failed',
    says: "this browser's WebAssembly lacks SIMD" },
]) {
  const browser = await launchWebKit(options);
  const page = await open(browser, host.url, { started: false });
  await page.waitForFunction((where) => document.querySelector(where)?.checkVisibility(), { timeout: 5000 },
                             where).catch(() => {});
  const said = await seenText(page, where);
  check(said?.includes(says), `${way}: the page shows "${says}…", got ${JSON.stringify(said)}`);
  check(await seenText(page, '#form') === null, `${way}: no form is shown`);
  await page.close();
  await browser.close();
}

await host.stop();
report();
