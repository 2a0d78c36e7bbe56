// Cold loads of the program's page against a plain static page with the same
// four controls (static.html), in headless Chromium, in pairs taken in turns
// so that both see the same moments of a shared machine; each load in a fresh
// context with an empty cache, from a local host that compresses as common
// hosts do. Prints, for each page, the medians of navigation to interactive
// (the first focus on a button), of first contentful paint and of the bytes
// on the wire, and the program's medians against the static page's.
// Usage: node page_load.mjs WEB_FOLDER STATIC_FOLDER [PAIRS]   (15 by default)
import { launchChromium, serve } from './harness.mjs';

const [web, plain, pairs = '15'] = process.argv.slice(2);
const hosts = { program: await serve(web, { compress: true }), static: await serve(plain, { compress: true }) };
const pages = { program: `${hosts.program.origin}/sortdemo.html`, static: `${hosts.static.origin}/static.html` };
const browser = await launchChromium();

async function load(address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 714, height: 614 });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('focusin', (event) => {
      if (event.target instanceof HTMLButtonElement && window.interactive === undefined) {
        window.interactive = performance.now();
      }
    });
  });
  await page.goto(address);
  await page.waitForFunction(() => window.interactive !== undefined &&
    performance.getEntriesByName('first-contentful-paint').length > 0);
  const figures = await page.evaluate(() => ({
    interactive: window.interactive,
    paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    bytes: [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .reduce((sum, entry) => sum + entry.transferSize, 0),
  }));
  await context.close();
  return figures;
}

const runs = { program: [], static: [] };
for (let pair = 0; pair < Number(pairs); ++pair) {
  for (const which of pair % 2 === 0 ? ['program', 'static'] : ['static', 'program']) {
    runs[which].push(await load(pages[which]));
  }
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const medians = Object.fromEntries(Object.entries(runs).map(([which, list]) => [which,
  Object.fromEntries(['interactive', 'paint', 'bytes'].map((key) => [key, median(list.map((run) => run[key]))]))]));
for (const [which, figures] of Object.entries(medians)) {
  console.log(`${which.padEnd(8)} interactive ${figures.interactive.toFixed(1).padStart(7)} ms   ` +
              `first paint ${figures.paint.toFixed(1).padStart(7)} ms   ${String(figures.bytes).padStart(7)} bytes`);
}
const ratio = (key) => (medians.program[key] / medians.static[key]).toFixed(2);
console.log(`program against static: interactive ${ratio('interactive')}x, first paint ${ratio('paint')}x, ` +
            `bytes ${ratio('bytes')}x (${pairs} pairs)`);
await browser.close();
await Promise.all(Object.values(hosts).map((host) => host.stop()));
