// Writes a web program's page: shell.html with the form in it, as the same
// program on the markup backend writes it out; the program's script; and its
// module in base64. Then the page's policy allows exactly its own inline
// scripts and styles, by the SHA-256 of each.
// Usage: node page.mjs SHELL MARKUP_PROGRAM.js PROGRAM.js PAGE
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [shell, markupProgram, program, page] = process.argv.slice(2);
const [formHead, form] = execFileSync(process.execPath, [...process.execArgv, markupProgram],
                                      { encoding: 'utf8' }).trimEnd().split('\n');
const script = readFileSync(program, 'utf8');
if (/<\/script/i.test(script)) {
  throw new Error(`${program} would end its <script> early`);
}
const parts = {
  FORM_HEAD: formHead,
  FORM: form,
  MODULE: readFileSync(program.replace(/\.js$/, '.wasm')).toString('base64'),
  SCRIPT: script,
};
let html = readFileSync(shell, 'utf8').replace(/\{\{(FORM_HEAD|FORM|MODULE|SCRIPT)\}\}/g,
                                                (_, name) => parts[name]);
const hashes = (tag) => [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))]
  .map(([, text]) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`).join(' ');
html = html.replace('{{SCRIPT_HASHES}}', hashes('script')).replace('{{STYLE_HASHES}}', hashes('style'));
const left = html.match(/\{\{\w+\}\}/);
if (left) {
  throw new Error(`${shell} has ${left[0]}, which nothing fills in`);
}
writeFileSync(page, html);
