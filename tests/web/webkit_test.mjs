// The web build in WebKit, Safari's engine (Debian's WebKitGTK through its
// WebKitWebDriver, webkit.mjs): the behaviour the page test checks in the
// other browsers, what the user does before the program has arrived, and
// the first-contact cases that apply: the page opened as a file, offline
// after one visit, JavaScript off, and WebAssembly without SIMD.
// Usage: node webkit_test.mjs WEB_FOLDER
import { join } from 'node:path';
import { behaviour, beforeTheProgram, fromAFile, offlineAfterOneVisit } from './behaviour.mjs';
import { check, open, report, seenText, serve } from './harness.mjs';
import { launchWebKit } from './webkit.mjs';

const [folder] = process.argv.slice(2);
const host = await serve(folder);
const webkit = await launchWebKit();
await behaviour(webkit, 'WebKit', host);
await beforeTheProgram(webkit, 'WebKit', host);

await fromAFile(webkit, 'WebKit', join(folder, 'sortdemo.html'));
await offlineAfterOneVisit(webkit, 'WebKit', folder);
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
