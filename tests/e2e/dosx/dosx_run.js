// One headless DOSBox-X session (the WebAssembly build of the `emulators` package, run
// under Node) for the DOSBox-X end-to-end tests.
//
//   node dosx_run.js CONF DRIVE_DIR [STEPS]
//
// Every file of DRIVE_DIR is put in the emulator's C: drive; CONF is the dosbox.conf,
// whose autoexec ends by printing END_MARKER on the DOS console. When it does, the files
// of C: are written back to DRIVE_DIR and the runner exits with status 0. A session that
// does not get there within DOSX_SAFETY_SECONDS fails.
//
// STEPS, when given, is a file of mouse steps run one after the other while the program
// runs, one a line, each ended by a description used in the failure message:
//   await-file NAME EXPECTED  until C:\NAME holds exactly the bytes of the file EXPECTED
//   await-cell ROW COL COLOUR until the background of that text cell is that PC colour
//   move ROW COL              the pointer moved onto that text cell
//   click ROW COL             left button pressed and released on that text cell
// Each await fails after DOSX_STEP_SECONDS; a program that ends while steps remain fails.
// What the DOS console printed is kept in the file DOSX_CONSOLE, when that is set.
"use strict";
const fs = require("fs");
const path = require("path");

const END_MARKER = "DOSX-RUN-END";
const SAFETY_MS = 1000 * Number(process.env.DOSX_SAFETY_SECONDS || 60);
const STEP_MS = 1000 * Number(process.env.DOSX_STEP_SECONDS || 20);
const POLL_MS = 100;
// The program polls the mouse's state (int 33h function 3), not its press counts: each
// state is held long enough for several polls.
const HOLD_MS = 200;

// The package renders through the browser's ImageData; Node has none.
globalThis.ImageData = class {
  constructor(data, width, height) {
    Object.assign(this, { data, width, height });
  }
};
require("emulators");
const emulators = globalThis.emulators;
emulators.pathPrefix = path.dirname(require.resolve("emulators")) + "/";

// The 16 colours of the VGA text palette as DOSBox-X shows them.
const PALETTE = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170],
  [170, 85, 0], [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85],
  [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let console_text = "";
function SaveConsole() {
  if (process.env.DOSX_CONSOLE) fs.writeFileSync(process.env.DOSX_CONSOLE, console_text);
}

function Fail(message) {
  console.log("FAIL: " + message);
  SaveConsole();
  process.exit(1);
}

// The background colour of every text cell, one hex digit each: the colour that most
// pixels of the cell have, which is the background for any character but the block
// graphics.
async function ScreenColours(ci) {
  const image = await ci.screenshot();
  const cell_w = image.width / 80;
  const cell_h = image.height / 25;
  const rows = [];
  for (let row = 0; row < 25; ++row) {
    let line = "";
    for (let col = 0; col < 80; ++col) {
      const counts = new Map();
      for (let y = row * cell_h; y < (row + 1) * cell_h; ++y) {
        for (let x = col * cell_w; x < (col + 1) * cell_w; ++x) {
          const i = (y * image.width + x) * 4;
          const rgb = image.data[i] * 65536 + image.data[i + 1] * 256 + image.data[i + 2];
          counts.set(rgb, (counts.get(rgb) || 0) + 1);
        }
      }
      const rgb = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
      const colour = PALETTE.findIndex(([r, g, b]) => r * 65536 + g * 256 + b === rgb);
      line += colour < 0 ? "?" : colour.toString(16);
    }
    rows.push(line);
  }
  return rows;
}

// Read only once the file is there with the expected size: the package cannot read a
// file again after a read of it failed.
async function FileIs(ci, name, expected) {
  const node = (await ci.fsTree()).nodes.find((n) => n.name === name);
  if (!node || node.size !== expected.length) return false;
  return Buffer.from(await ci.fsReadFile(name)).equals(expected);
}

async function Await(ci, what, condition, state) {
  const deadline = Date.now() + STEP_MS;
  while (!(await condition())) {
    const failure = state.ended ? "the program ended while still waiting for" :
                    Date.now() > deadline ? `still waiting after ${STEP_MS / 1000}s for` : "";
    if (failure) {
      const screen = (await ScreenColours(ci)).map((row, i) => `${String(i).padStart(2)} ${row}`);
      Fail(`${failure}: ${what}\nbackground colours of the screen's cells:\n${screen.join("\n")}`);
    }
    await sleep(POLL_MS);
  }
}

// The package takes the pointer's place as a fraction of the screen.
async function Move(ci, row, col) {
  ci.sendMouseMotion((col + 0.5) / 80, (row + 0.5) / 25);
  await sleep(HOLD_MS);
}

async function Click(ci, row, col) {
  await Move(ci, row, col);
  ci.sendMouseButton(0, true);
  await sleep(HOLD_MS);
  ci.sendMouseButton(0, false);
  await sleep(HOLD_MS);
}

async function RunSteps(ci, steps_file, state) {
  const lines = fs.readFileSync(steps_file, "utf8").split("\n").filter((l) => l.trim());
  for (const line of lines) {
    const [op, a, b, c] = line.trim().split(/\s+/);  // the rest describes the step
    if (state.ended) Fail(`the program ended before the step: ${line}`);
    if (op === "await-file") {
      const expected = fs.readFileSync(b);
      await Await(ci, line, () => FileIs(ci, a, expected), state);
    } else if (op === "await-cell") {
      await Await(ci, line, async () => (await ScreenColours(ci))[+a][+b] === (+c).toString(16), state);
    } else if (op === "move") {
      await Move(ci, +a, +b);
    } else if (op === "click") {
      await Click(ci, +a, +b);
    } else {
      Fail(`unknown step: ${line}`);
    }
  }
}

async function Main() {
  const [conf_file, drive_dir, steps_file] = process.argv.slice(2);
  if (!drive_dir) Fail("usage: dosx_run.js CONF DRIVE_DIR [STEPS]");
  setTimeout(() => Fail(`the session did not reach its end within ${SAFETY_MS / 1000}s: ` +
                        "the program waited for more than it was given"), SAFETY_MS);

  const files = fs.readdirSync(drive_dir)
    .filter((name) => fs.statSync(path.join(drive_dir, name)).isFile())
    .map((name) => ({ path: name, contents: new Uint8Array(fs.readFileSync(path.join(drive_dir, name))) }));
  const config = { dosboxConf: fs.readFileSync(conf_file, "utf8"), jsdosConf: { version: "8" } };
  const ci = await emulators.dosboxXNode([config, ...files]);

  const state = { ended: false };
  const ended = new Promise((resolve) => {
    ci.events().onStdout((message) => {
      console_text += message.replace(/\x1b\[[0-9;]*m/g, "");  // less the colours
      if (console_text.split(/\r?\n/).includes(END_MARKER)) {
        state.ended = true;
        resolve();
      }
    });
  });
  // A run without steps must stay alive until the end; a failed step exits at once.
  const keep_alive = setInterval(() => {}, 1000);
  if (steps_file) await RunSteps(ci, steps_file, state);
  await ended;
  clearInterval(keep_alive);

  const tree = await ci.fsTree();
  for (const node of tree.nodes) {
    if (node.nodes !== null) continue;  // the package's own .jsdos folder
    fs.writeFileSync(path.join(drive_dir, node.name), Buffer.from(await ci.fsReadFile(node.name)));
  }
  SaveConsole();
  process.exit(0);
}

// Node would print the whole line of the minified emulator where an error is thrown.
const Brief = (e) => (e && e.stack ? e.stack.split("\n").slice(0, 4).join("\n") : String(e));
process.on("uncaughtException", (e) => Fail("DOSBox-X failed: " + Brief(e)));
Main().catch((e) => Fail(Brief(e)));
