// What a user does and sees on the web build's page, the same in every
// browser: the page test runs it in Chromium and Firefox, the WebKit test in
// WebKit.
import {
  check, designed, dialogOpen, exitCode, focused, open, seenText, serve, settle, shownText, waitForExit,
} from './harness.mjs';

export const same = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);

export async function boxes(page) {
  return page.evaluate((names) => Object.fromEntries(names.map((name) => {
    const r = document.getElementById(name).getBoundingClientRect();
    return [name, [r.left, r.top, r.width, r.height]];
  })), Object.keys(designed));
}

// The controls at their anchored places in a 1000x800 page: the buttons
// keep to the right edge, the label to the bottom right corner.
async function checkAnchoredAt1000x800(page, what) {
  const moved = await boxes(page);
  for (const [control, { box }] of Object.entries(designed)) {
    const bottom = control === 'Label1' ? 186 : 0;
    const expected = [box[0] + 286, box[1] + bottom, box[2], box[3]];
    check(same(moved[control], expected), `${what}: at 1000x800, ${control} at ${expected}, got ${moved[control]}`);
  }
}

// What a user does and sees, the same in every browser (WebKit without what
// WebDriver cannot see: webkit.mjs).
export async function behaviour(browser, name, host) {
  // The page, its controls and the anchors; nothing from elsewhere, nothing
  // the page's policy refuses, from its start where the browser lets a script
  // run before the page's own, else from its load on.
  {
    const page = await browser.newPage();
    const outside = [];
    page.on('request', (request) => {
      if (!request.url().startsWith(host.origin) && !request.url().startsWith('data:')) {
        outside.push(request.url());
      }
    });
    const recordRefusals = () => {
      window.refused = [];
      document.addEventListener('securitypolicyviolation', (event) => {
        window.refused.push(event.violatedDirective);
      });
    };
    const fromStart = typeof page.evaluateOnNewDocument === 'function';
    if (fromStart) {
      await page.evaluateOnNewDocument(recordRefusals);
    }
    await page.setViewport({ width: 714, height: 614 });
    await page.goto(host.url);
    if (!fromStart) {
      await page.evaluate(recordRefusals);
    }
    await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
    check(await page.title() === 'Sort Demo', `${name}: the title is "Sort Demo", got "${await page.title()}"`);
    const placed = await boxes(page);
    for (const [control, { caption, box }] of Object.entries(designed)) {
      const text = await page.$eval(`#${control}`, (element) => element.textContent);
      check(text === caption, `${name}: ${control} says "${caption}", got "${text}"`);
      check(same(placed[control], box), `${name}: ${control} at ${box}, got ${placed[control]}`);
    }
    const kinds = await page.$$eval('#form > *', (elements) => elements.map((e) => e.tagName));
    check(kinds.filter((kind) => kind === 'BUTTON').length === 3, `${name}: three real buttons, got ${kinds}`);
    await page.setViewport({ width: 1000, height: 800 });
    await settle(page);
    await checkAnchoredAt1000x800(page, name);
    outside.push(...await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)
      .filter((url) => !url.startsWith(location.origin) && !url.startsWith('data:'))));
    check(outside.length === 0, `${name}: nothing loaded from outside the folder, got ${outside}`);
    const refused = await page.evaluate(() => window.refused);
    check(refused.length === 0,
          `${name}: the page's policy refuses nothing it does (from ${fromStart ? 'its start' : 'its load'}), got ${refused}`);
    // Its own scripts and styles by their hashes, nothing inline besides:
    // a script put into the page, as an injection would, does not run.
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
    check(!/'unsafe-(inline|eval)'/.test(policy) && /script-src 'sha256-/.test(policy),
          `${name}: the policy allows scripts by their hashes alone: ${policy}`);
    const ran = await page.evaluate(() => new Promise((resolve) => {
      const script = document.createElement('script');
      script.textContent = 'window.injected = true;';
      document.body.append(script);
      setTimeout(() => resolve(window.injected === true), 100);
    }));
    const refusedNow = await page.evaluate(() => window.refused);
    check(!ran && refusedNow.some((directive) => directive.startsWith('script-src')),
          `${name}: an injected inline script is refused (ran: ${ran}, refused: ${refusedNow})`);
    await page.close();
  }

  // Focus and keys.
  {
    const page = await open(browser, host.url);
    check(await focused(page) === 'ButtonCancel', `${name}: the focus starts on Cancel, got ${await focused(page)}`);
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
    check(same(cycle, expected), `${name}: Tab and Shift+Tab go round ${expected}, got ${cycle}`);
    await page.keyboard.press('Escape');
    await settle(page);
    check(await exitCode(page) === null && !(await dialogOpen(page)), `${name}: Escape presses nothing`);

    // The box, again and again: opened by Enter or Space, closed by each way
    // a desktop OK box closes.
    const text = 'Array is sorted.';
    // ' ' is the Space key by its value, which WebDriver BiDi knows it by.
    const key = (name) => (name === 'Space' ? ' ' : name);
    for (const [opening, closing] of [['Enter', 'Enter'], ['Space', 'click'], ['Enter', 'Space'],
                                      ['Space', 'Escape']]) {
      await page.keyboard.press(key(opening));
      await page.waitForFunction(() => document.querySelector('dialog')?.open === true);
      const box = await page.$eval('dialog', (dialog) => ({
        role: dialog.getAttribute('role'),
        text: dialog.querySelector('p').textContent,
        buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
        focused: document.activeElement === dialog.querySelector('button'),
        images: dialog.querySelectorAll('img, svg').length,
      }));
      check(box.role === 'alertdialog', `${name}, ${opening}: the box is an alert dialog`);
      check(box.text === text, `${name}, ${opening}: the box says "${text}", got "${box.text}"`);
      check(same(box.buttons, ['OK']) && box.focused, `${name}, ${opening}: one OK button, focused`);
      check(box.images === 0, `${name}, ${opening}: no icon`);
      const ok = designed.ButtonOk.box;
      await page.mouse.click(ok[0] + ok[2] / 2, ok[1] + ok[3] / 2);
      await settle(page);
      check(await exitCode(page) === null && await dialogOpen(page),
            `${name}, ${opening}: a click on Ok behind the box does nothing`);
      if (closing === 'click') {
        await page.click('dialog button');
      } else {
        await page.keyboard.press(key(closing));
      }
      await page.waitForFunction(() => !document.querySelector('dialog'));
      check(await focused(page) === 'btnSoftArray',
            `${name}, ${closing} closes the box and the focus is back on the sort button, got ${await focused(page)}`);
    }
    await page.keyboard.press('Escape');
    await settle(page);
    check(await exitCode(page) === null, `${name}: Escape still presses nothing`);
    await page.close();
  }

  // A resize while the box is up is applied when the box closes.
  {
    const page = await open(browser, host.url);
    await page.focus('#btnSoftArray');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog')?.open === true);
    await page.setViewport({ width: 1000, height: 800 });
    await settle(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog'));
    await settle(page);
    await checkAnchoredAt1000x800(page, `${name}, resized while the box was up`);
    await page.close();
  }

  // Ending: Enter and Space on Ok and on Cancel, a click on each, and Enter
  // after a click on the form's empty surface, which leaves the focus on
  // Cancel.
  const pressOn = (button, key) => async (page) => {
    await page.focus(`#${button}`);
    await page.keyboard.press(key);
  };
  for (const [way, press] of [
    ['Enter on Ok', pressOn('ButtonOk', 'Enter')],
    ['Space on Ok', pressOn('ButtonOk', ' ')],
    ['Enter on Cancel', pressOn('ButtonCancel', 'Enter')],
    ['Space on Cancel', pressOn('ButtonCancel', ' ')],
    ['a click on Ok', async (page) => page.click('#ButtonOk')],
    ['a click on Cancel', async (page) => page.click('#ButtonCancel')],
    ['Enter after a click on the empty form', async (page) => {
      await page.mouse.click(200, 300);
      await page.keyboard.press('Enter');
    }],
  ]) {
    const page = await open(browser, host.url);
    await press(page);
    const code = await waitForExit(page);
    check(code === '0', `${name}: ${way} ends the program with exit code 0, got ${code}`);
    const form = await page.evaluate(() => document.getElementById('form') !== null);
    // Before seenText, which hides the message for a moment.
    check(await focused(page) === 'ended', `${name}: after ${way} the focus is on the end message, got "${await focused(page)}"`);
    const said = await seenText(page, '#ended');
    const link = await page.evaluate(() => document.querySelector('#ended a')?.href);
    check(!form && said?.includes('Sort Demo has ended') && link === host.url,
          `${name}: after ${way} the form goes, and the page shows that it ended, with a link that starts it again (seen: ${said})`);
    await page.close();
  }
}

// A slow connection, the program's script held back until the user has
// acted: from the first part on, the form is there with the focus on Cancel,
// and after a moment a line says it is starting; what the user does
// meanwhile waits for the program, which then does it exactly once.
export async function beforeTheProgram(browser, name, host) {
  const early = [
    { way: 'a click on the sort button', act: (tab) => tab.click('#btnSoftArray'), box: true },
    { way: 'Shift+Tab to the sort button, then Enter', box: true, act: async (tab) => {
      await tab.keyboard.down('Shift');
      await tab.keyboard.press('Tab');
      await tab.keyboard.up('Shift');
      await tab.keyboard.press('Enter');
    } },
    { way: 'a click on Ok', act: (tab) => tab.click('#ButtonOk'), box: false },
  ];
  for (const { way, act, box } of early) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({ width: 714, height: 614 });
    const arrived = tab.goto(`${host.url}?held`);
    await tab.waitForFunction(() => document.activeElement?.tagName === 'BUTTON', { timeout: 2500 }).catch(() => {});
    const waiting = await tab.evaluate(() => typeof Module === 'object' && Module.ccall === undefined);
    check(waiting && await focused(tab) === 'ButtonCancel',
          `${name}, ${way}: before the program has arrived, the form has the focus on Cancel`);
    const surface = await tab.evaluate(() => JSON.stringify(document.getElementById('ButtonOk').getBoundingClientRect()));
    await act(tab);
    if (box) {
      await tab.waitForFunction(() => document.getElementById('starting')?.checkVisibility(), { timeout: 2500 })
        .catch(() => {});
      // WebKit takes no screenshot of a page that is still arriving.
      const starting = tab.screenshotsWaitForLoad ? (await shownText(tab, '#starting'))?.text
                                                  : await seenText(tab, '#starting');
      check(starting === 'Sort Demo is starting…',
            `${name}, ${way}: while it waits, the page says it is starting, got ${JSON.stringify(starting)}`);
    }
    host.release();
    await arrived;
    if (box) {
      await tab.waitForFunction(() => document.querySelector('dialog')?.open === true, { timeout: 10000 })
        .catch(() => {});
      check(await seenText(tab, 'dialog p') === 'Array is sorted.', `${name}, ${way}: once the program runs, the box opens`);
      await tab.keyboard.press('Enter');
      await tab.waitForFunction(() => !document.querySelector('dialog'));
      await settle(tab);
      check(!(await dialogOpen(tab)) && await exitCode(tab) === null, `${name}, ${way}: and only once`);
      check(await seenText(tab, '#starting') === null, `${name}, ${way}: the line that it is starting has gone`);
      const after = await tab.evaluate(() => JSON.stringify(document.getElementById('ButtonOk').getBoundingClientRect()));
      check(after === surface, `${name}, ${way}: the controls have not moved (${surface}, then ${after})`);
    } else {
      const code = await waitForExit(tab);
      check(code === '0', `${name}, ${way}: once the program runs, it ends with exit code 0, got ${code}`);
    }
    await context.close();
  }
}

// The page opened as a file, as by a double-click: the form, a box, and Ok.
export async function fromAFile(browser, name, page) {
  const tab = await open(browser, `file://${page}`);
  check(await focused(tab) === 'ButtonCancel', `${name}, from a file: the form, with the focus on Cancel`);
  await tab.click('#btnSoftArray');
  await tab.waitForFunction(() => document.querySelector('dialog')?.open === true);
  check(await seenText(tab, 'dialog p') === 'Array is sorted.', `${name}, from a file: the box`);
  await tab.keyboard.press('Enter');
  await tab.waitForFunction(() => !document.querySelector('dialog'));
  await tab.click('#ButtonOk');
  const code = await waitForExit(tab);
  check(code === '0', `${name}, from a file: Ok ends the program with exit code 0, got ${code}`);
  await tab.close();
}

// Offline after one visit: the host is gone, and the page still opens and
// sorts.
export async function offlineAfterOneVisit(browser, name, folder) {
  const visited = await serve(folder);
  const context = await browser.createBrowserContext();
  const tab = await open(context, visited.url);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 })
    .catch(() => {});
  await visited.stop();
  await tab.reload();
  const opened = await tab.waitForFunction(() => document.activeElement?.tagName === 'BUTTON', { timeout: 10000 })
    .then(() => true, () => false);
  check(opened, `${name}, offline: the page opens again with its form`);
  if (opened) {
    await tab.click('#btnSoftArray');
    await tab.waitForFunction(() => document.querySelector('dialog')?.open === true, { timeout: 5000 })
      .catch(() => {});
    check(await seenText(tab, 'dialog p') === 'Array is sorted.', `${name}, offline: the sort button still opens the box`);
  }
  await context.close();
}
