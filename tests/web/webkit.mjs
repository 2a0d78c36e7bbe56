// WebKit, Safari's engine, for the page tests: Debian's WebKitGTK driven
// through its WebKitWebDriver over the W3C WebDriver protocol, with Node's
// own fetch. It offers the part of puppeteer's browser and page that the
// tests use, so that they drive WebKit as they drive the other browsers.
// Each page is a session of its own (a MiniBrowser with a fresh, private
// store), as a fresh browser context is. WebKit needs a display: run it on
// Xvfb (browser_test.sh --display).
//
// What WebDriver does not offer, and a page here therefore lacks: requests
// seen as they leave, and a script run before the page's own
// (evaluateOnNewDocument). And WebKit takes a screenshot only once the page
// has loaded (screenshotsWaitForLoad).
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const KEYS = { Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Shift: '\uE008', Space: ' ' };
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const freePort = () => new Promise((resolve, reject) => {
  const server = createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

// A function, or the source of one, as a script that WebDriver runs with
// the arguments after it; its result (awaited, if it is a promise) comes back.
const script = (fn) => `return (${fn}).apply(null, arguments);`;

class Page {
  screenshotsWaitForLoad = true;

  constructor(driver, session) {
    this.driver = driver;
    this.session = session;
    this.keyboard = {
      press: (key) => this.keys([['keyDown', key], ['keyUp', key]]),
      down: (key) => this.keys([['keyDown', key]]),
      up: (key) => this.keys([['keyUp', key]]),
    };
    this.mouse = {
      click: (x, y) => this.command('POST', 'actions', { actions: [{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                  { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
      }] }),
    };
  }

  command(method, path, body) {
    return this.driver.request(method, `/session/${this.session}/${path}`, body);
  }

  keys(steps) {
    return this.command('POST', 'actions', { actions: [{
      type: 'key', id: 'keyboard',
      actions: steps.map(([type, key]) => ({ type, value: KEYS[key] ?? key })),
    }] });
  }

  // Nothing to listen to: WebDriver shows no requests.
  on() {}

  evaluate(fn, ...args) {
    return this.command('POST', 'execute/sync', { script: script(fn), args });
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(selector, ...args) => (${fn})(document.querySelector(selector), ...args)`,
                         selector, ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate(`(selector, ...args) => (${fn})([...document.querySelectorAll(selector)], ...args)`,
                         selector, ...args);
  }

  async waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(fn, ...args).catch(() => false)) {
        return;
      }
      if (Date.now() > until) {
        throw new Error(`timed out waiting for ${fn}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // Sessions do not wait for a page to load (pageLoadStrategy none), so
  // that a test can act on a page while it arrives; this waits, as
  // puppeteer's does, for a new page (the one before is marked) at `url`
  // to have loaded.
  async goto(url) {
    await this.leaving();
    await this.command('POST', 'url', { url });
    await this.loaded(url);
  }

  async reload() {
    const url = await this.command('GET', 'url');
    await this.leaving();
    await this.command('POST', 'refresh', {});
    await this.loaded(url);
  }

  leaving() {
    return this.evaluate(() => { window.leftByTest = true; });
  }

  loaded(url) {
    return this.waitForFunction((url) => !window.leftByTest && location.href === url &&
                                         document.readyState === 'complete', {}, url);
  }

  title() {
    return this.command('GET', 'title');
  }

  // The window's outer size less what the browser takes around the page,
  // once the page has taken the size the window was given.
  async setViewport({ width, height }) {
    let outer = [width, height];
    for (let tries = 0; tries < 50; ++tries) {
      await this.command('POST', 'window/rect', { width: outer[0], height: outer[1] });
      const inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] === width && inner[1] === height) {
        return;
      }
      const [given] = [await this.command('GET', 'window/rect')];
      outer = [width + given.width - inner[0], height + given.height - inner[1]];
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`WebKit: the page did not take the size ${width}x${height}`);
  }

  async element(selector) {
    return (await this.command('POST', 'element', { using: 'css selector', value: selector }))[ELEMENT];
  }

  async click(selector) {
    await this.command('POST', `element/${await this.element(selector)}/click`, {});
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  // The whole page: a clip is not cut out, so compare like with like.
  async screenshot() {
    return Buffer.from(await this.command('GET', 'screenshot'), 'base64');
  }

  close() {
    return this.driver.request('DELETE', `/session/${this.session}`);
  }
}

class Browser {
  constructor(process, origin, args) {
    this.process = process;
    this.origin = origin;
    this.args = args;
  }

  // A command the driver has not answered within a minute fails, naming
  // itself, rather than leaving the test to its time limit.
  async request(method, path, body) {
    const response = await fetch(`${this.origin}${path}`, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(60000),
    }).catch((error) => {
      throw new Error(`WebKit: ${method} ${path}: no answer (${error.message})`);
    });
    const { value } = await response.json();
    if (!response.ok) {
      throw new Error(`WebKit: ${method} ${path}: ${value?.error}: ${value?.message}`);
    }
    return value;
  }

  async newPage() {
    const { sessionId } = await this.request('POST', '/session', { capabilities: { alwaysMatch: {
      pageLoadStrategy: 'none',
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', ...this.args] },
    } } });
    return new Page(this, sessionId);
  }

  // A page is a context of its own already; closing the context closes it.
  createBrowserContext() {
    const pages = [];
    return {
      newPage: async () => {
        pages.push(await this.newPage());
        return pages.at(-1);
      },
      close: () => Promise.all(pages.splice(0).map((page) => page.close())),
    };
  }

  close() {
    if (this.process.exitCode !== null || this.process.signalCode !== null) {
      return Promise.resolve();
    }
    const exited = new Promise((resolve) => this.process.once('exit', resolve));
    this.process.kill();
    return exited;
  }
}

// A driver with MiniBrowser, whose pages run with the given MiniBrowser
// arguments (such as --enable-javascript=false) and environment.
export async function launchWebKit({ args = [], env = {} } = {}) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, ...env }, stdio: 'ignore',
  });
  const origin = `http://127.0.0.1:${port}`;
  for (let tries = 0; tries < 100; ++tries) {
    if (await fetch(`${origin}/status`).then((response) => response.ok, () => false)) {
      return new Browser(driver, origin, args);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  driver.kill();
  throw new Error('WebKitWebDriver did not start');
}
