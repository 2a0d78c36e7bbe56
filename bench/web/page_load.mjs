// Cold loads of the program's page against two anchors with the same four
// controls: a static page with nothing that runs (static.html), and a page
// written by hand whose short script does the program's job
// (handwritten.html). In headless Chromium, in triples taken in turns so that
// all three see the same moments of a shared machine; each load in a fresh
// context with an empty cache, from a local host that compresses as common
// hosts do. For each page it prints the medians of navigation to the first
// focus on a button, to first contentful paint and, for a click on the sort
// button made as soon as a button has the focus, to the box shown (the frame
// after it opened); and the bytes on the wire. Then the program's medians
// against each anchor's.
// Usage: node page_load.mjs WEB_FOLDER BENCH_FOLDER [TRIPLES]   (15 by default)
import { launchChromium, serve } from './harness.mjs';

const [web, anchors, triples = '15'] = process.argv.slice(2);
const programHost = await serve(web, { compress: true });
const anchorHost = await serve(anchors, { compress: true });
const pages = {
  program: `${programHost.origin}/sortdemo.html`,
  static: `${anchorHost.origin}/static.html`,
  handwritten: `${anchorHost.origin}/handwritten.html`,
};
const browser = await launchChromium();

async function load(address, clicking) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 714, height: 614 });
  // The click is made from within the page, so that it follows the focus
  // at once, with nothing of the driver's own latency in the figure.
  await page.evaluateOnNewDocument((clicking) => {
    document.addEventListener('focusin', (event) => {
      if (event.target instanceof HTMLButtonElement && window.interactive === undefined) {
        window.interactive = performance.now();
        if (clicking) {
          setTimeout(() => document.getElementById('btnSoftArray').click());
        }
      }
    });
    new MutationObserver(() => {
      if (window.boxShown === undefined && document.querySelector('dialog[open]')) {
        requestAnimationFrame(() => { window.boxShown = performance.now(); });
      }
    }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['open'] });
  }, clicking);
  await page.goto(address);
  await page.waitForFunction(() => window.interactive !== undefined);
  if (clicking) {
    await page.waitForFunction(() => window.boxShown !== undefined);
  }
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const figures = await page.evaluate(() => ({
    interactive: window.interactive,
    box: window.boxShown,
    paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    bytes: [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .reduce((sum, entry) => sum + entry.transferSize, 0),
  }));
  await context.close();
  return figures;
}

const names = Object.keys(pages);
const runs = Object.fromEntries(names.map((name) => [name, []]));
for (let triple = 0; triple < Number(triples); ++triple) {
  const order = names.map((_, i) => names[(i + triple) % names.length]);
  for (const name of order) {
    runs[name].push(await load(pages[name], name !== 'static'));
  }
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const keys = ['interactive', 'box', 'paint', 'bytes'];
const medians = Object.fromEntries(names.map((name) => [name,
  Object.fromEntries(keys.map((key) => [key, median(runs[name].map((run) => run[key] ?? NaN))]))]));
const ms = (value) => (Number.isNaN(value) ? '      -' : value.toFixed(1).padStart(7));
for (const [name, figures] of Object.entries(medians)) {
  console.log(`${name.padEnd(11)} first focus ${ms(figures.interactive)} ms   box ${ms(figures.box)} ms   ` +
              `first paint ${ms(figures.paint)} ms   ${String(figures.bytes).padStart(7)} bytes`);
}
for (const anchor of ['static', 'handwritten']) {
  const ratio = (key) => (medians.program[key] / medians[anchor][key]).toFixed(2);
  const box = anchor === 'static' ? '' : `, box ${ratio('box')}x`;
  console.log(`program against ${anchor}: first focus ${ratio('interactive')}x${box}, ` +
              `first paint ${ratio('paint')}x, bytes ${ratio('bytes')}x (${triples} triples)`);
}
await browser.close();
await Promise.all([programHost.stop(), anchorHost.stop()]);
